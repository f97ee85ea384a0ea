#include "engine/render/picture.h"

#include <atomic>
#include <mutex>

#include "engine/jobs/jobs.h"

#include "engine/registry/registry.h"

namespace starpath {

namespace {

// What a picture decoded at its loading holds waits in memory until it goes to the graphics card. A scene
// of many pictures, such as the long map, would hold them all at once: past this much waiting, pictures
// are decoded when they come near the screen instead.
constexpr size_t kMostWaitingBytes = size_t{24} << 20;
std::atomic<size_t> waitingBytes = 0;

}  // namespace

// Done by a worker ahead of time, or else by whoever needs the result first.
struct Picture::Decoding {
  Bytes encoded;
  std::once_flag once;
  Bitmap result;
  std::atomic<bool> done = false;
  bool handedOut = false;  // To a worker.
  size_t waiting = 0;      // Of the bytes counted as waiting, those of this result.

  ~Decoding() { waitingBytes -= waiting; }

  // At the picture's loading, while the pictures that wait come to little enough.
  void FinishAhead(size_t bytes) {
    size_t held = waitingBytes;
    do {
      if (held + bytes > kMostWaitingBytes) return;
    } while (!waitingBytes.compare_exchange_weak(held, held + bytes));
    waiting = bytes;
    Finish();
  }

  void Finish() {
    std::call_once(once, [this] {
      try {
        result = Bitmap::Decode(std::exchange(encoded, {}));
      } catch (const std::runtime_error&) {
        // The result stays empty, which is reported when the picture is used.
      }
      done = true;
    });
  }

  static void FinishOnWorker(const std::shared_ptr<Decoding>& decoding) {
    decoding->handedOut = true;
    Jobs::Run([wanted = std::weak_ptr(decoding)] {
      if (const auto held = wanted.lock()) held->Finish();
    });
  }
};

STARPATH_REGISTER(Picture);

void PictureLayout::Describe(Record<PictureLayout>& r) {
  r.Field("density", &PictureLayout::density).Field("pivot", &PictureLayout::pivot);
  r.Field("border", &PictureLayout::border);
}

Picture::Picture(const AssetFile& file) : file_(file), decoding_(std::make_shared<Decoding>()) {
  decoding_->encoded = file.Read();
  const Bitmap measured = Bitmap::Measure(decoding_->encoded);
  texelSize_ = {measured.width, measured.height};
  if (const std::string side = file.name + ".json"; file.source->Has(side)) {
    layout_ = FromValue<PictureLayout>(Value::FromJson(file.source->Read(side)));
    if (layout_.density <= 0 || layout_.border.size() != 4) throw ValueError("its layout is impossible");
  }
  const size_t bytes = static_cast<size_t>(measured.width) * measured.height * sizeof(Texel);
  Assets::Prepare([wanted = std::weak_ptr(decoding_), bytes] {
    if (const auto decoding = wanted.lock()) decoding->FinishAhead(bytes);
  });
}

Picture::Picture(Bitmap bitmap, PictureLayout layout)
    : texelSize_(bitmap.width, bitmap.height), layout_(std::move(layout)), texels_(std::move(bitmap)) {}

PicturePtr Picture::OnGraphicsCard(unsigned texture, Vec2 texelSize) {
  auto picture = std::make_shared<Picture>();
  picture->texelSize_ = texelSize;
  picture->graphicsCardTexture_ = texture;
  return picture;
}

const PicturePtr& Picture::White() {
  static const auto white = std::make_shared<Picture>(Bitmap(1, 1, {255, 255, 255, 255}));
  return white;
}

Bitmap Picture::Decode() {
  if (!file_) return {};
  try {
    const std::shared_ptr<Decoding> decoding = std::exchange(decoding_, nullptr);
    if (decoding) decoding->Finish();
    return decoding && !decoding->result.texels.empty() ? std::move(decoding->result)
                                                        : Bitmap::Decode(file_->Read());
  } catch (const std::runtime_error& error) {
    Assets::ReportDamage(Path(), error);
    file_.reset();
    texelSize_ = {};
    return {};
  }
}

const Bitmap& Picture::Texels() {
  if (!texels_) texels_ = Decode();
  return *texels_;
}

Bitmap& Picture::EditTexels() {
  Texels();
  ++version_;
  editedAreas_.clear();
  return *texels_;
}

Bitmap& Picture::EditTexels(TexelArea area) {
  Texels();
  ++version_;
  if (editedAreas_.size() == kAreasKept) editedAreas_.erase(editedAreas_.begin());
  editedAreas_.emplace_back(version_,
                            area.Within(static_cast<int>(texelSize_.x), static_cast<int>(texelSize_.y)));
  return *texels_;
}

std::optional<TexelArea> Picture::ChangedSince(int version) const {
  if (editedAreas_.empty() || editedAreas_.front().first > version + 1) return std::nullopt;
  TexelArea changed;
  for (const auto& [edit, area] : editedAreas_) {
    if (edit > version) changed = changed.Joined(area);
  }
  return changed;
}

void Picture::UploadTexels(const std::function<void(const Bitmap&)>& upload) {
  if (texels_) return upload(*texels_);
  upload(Decode());
}

void Picture::DecodeAhead() {
  if (!file_ || texels_) return;
  // Decoded once already, and since let go on the graphics card: from the file again.
  if (!decoding_) {
    decoding_ = std::make_shared<Decoding>();
    decoding_->encoded = file_->Read();
  }
  if (!decoding_->handedOut) Decoding::FinishOnWorker(decoding_);
}

bool Picture::IsReadyToUpload() const {
  return texels_ || !file_ || (decoding_ && decoding_->done);
}

}  // namespace starpath
