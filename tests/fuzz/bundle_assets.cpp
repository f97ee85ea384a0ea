// What is inside an asset bundle: each input is one of its files, given to every loader that could be asked
// for it (pictures with their layouts, sounds, scenes and templates, skeletons, animators and level
// scripts), as Assets::Load and the scene loader call them, and then used as a scene would use it.

#include "core/app/build_settings.h"
#include "engine/animator/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/base/json.h"
#include "engine/scene/template.h"
#include "engine/script/script_domain.h"
#include "engine/script/signature.h"
#include "engine/skeleton/skeleton.h"
#include "fuzzing.h"

using namespace starpath;

namespace {

// A bundle of one file under several names: a picture's layout lies beside it.
class OneFile : public AssetSource {
 public:
  explicit OneFile(std::string content) : content_(std::move(content)) {}

  bool Has(const std::string& name) const override { return name == "a.png.json" ? hasLayout : true; }
  Bytes Read(const std::string& name) const override {
    return name == "a.png.json" ? Bytes(kLayout) : content_;
  }

  bool hasLayout = false;

 private:
  static constexpr std::string_view kLayout = R"({"density": 2, "pivot": [0.5, 0], "border": [1, 2, 3, 4]})";
  std::string content_;
};

// Assets::Fetch reports whatever a loader throws, and gives the empty asset instead.
template <class T>
std::shared_ptr<T> Load(const std::shared_ptr<OneFile>& bundle, const std::string& name) {
  try {
    return std::make_shared<T>(AssetFile{bundle, name});
  } catch (const std::exception&) {
    return nullptr;
  }
}

void Play(const Timeline& timeline, std::vector<Channel> channels) {
  for (const float time : {-1.0f, 0.0f, timeline.Length() / 3, timeline.Length(), timeline.Length() * 2}) {
    timeline.Apply(time, channels);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto bundle = std::make_shared<OneFile>(fuzzing::Text(data, size));

  for (const bool hasLayout : {false, true}) {
    bundle->hasLayout = hasLayout;
    if (auto picture = Load<Picture>(bundle, "a.png")) {
      picture->Texels();
      picture->Bounds();
    }
  }
  try {
    FromValue<PictureLayout>(Value::FromJson(bundle->Read("a.png")));
  } catch (const ValueError&) {
  }

  if (const auto clip = Load<AudioClip>(bundle, "a.ogg")) {
    try {
      SoundFile::Decode(bundle->Read("a.ogg"));
    } catch (const std::runtime_error&) {
      // The clip is then silent.
    }
  }

  // Scenes::Load builds a scene's document, and reports a ValueError as damage.
  if (const auto document = Load<Template>(bundle, "Scenes/a.json")) {
    document->RootName();
    try {
      document->Build();
    } catch (const ValueError&) {
    }
  }
  if (const auto skeleton = Load<Skeleton>(bundle, "a.json")) {
    // The armatures ask for their animations by the names that the document gives.
    const Json document = Json::parse(bundle->Read("a.json"), nullptr, /*allow_exceptions=*/false);
    const Json& animations =
        document.is_object() && document.contains("animations") ? document["animations"] : Json::array();
    for (const Json& animation : animations.is_array() ? animations : Json::array()) {
      if (!animation.is_object() || !animation.contains("name") || !animation["name"].is_string()) continue;
      if (const auto* found = skeleton->FindAnimation(animation["name"].get<std::string>())) {
        Play(found->timeline, skeleton->RestPose());
      }
    }
  }
  if (const auto animator = Load<AnimatorController>(bundle, "a.json")) {
    for (const auto& state : animator->States()) {
      Play(state.timeline, std::vector<Channel>(animator->Targets().size()));
    }
  }

  // A level script runs only with our signature.
  try {
    VerifiedSource(bundle->Read("dll/Level.dll"), BuildSettings::kScriptPublicKey);
  } catch (const ScriptError&) {
  }
  return 0;
}
