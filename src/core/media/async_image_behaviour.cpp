/*
 * Loads pictures by address through MediaCache and hands them to an image or a callback. SetImage
 * shows the placeholder and then runs SetImageBlock, which checks the folder, derives the file
 * name and lets the cache read or download. The routines that SetImage starts belong to the one
 * shared component, not to the image's scene.
 */
#include "core/media/async_image_behaviour.h"

#include "core/files/path_helper.h"
#include "core/media/media_cache.h"

namespace starpath {
namespace {

// The download is decoded once for display and again for the file, which is stored as PNG whatever
// format arrived, to agree with the ".png" names from GetFileName.
constexpr MediaCache::Format kPicture{
    .decode = [](const Bytes& encoded) -> MediaCache::Media {
      return std::make_shared<Picture>(Bitmap::Decode(encoded), PictureLayout{.pivot = Vec2(0)});
    },
    .toKeep = [](Bytes downloaded) { return Bitmap::Decode(downloaded).EncodePng(); },
};

}  // namespace

STARPATH_REGISTER(AsyncImageBehaviour);

void AsyncImageBehaviour::Describe(Class<AsyncImageBehaviour>& c) {
  const auto instance = +[] { return Ref(&Instance()); };
  const auto startBlock = +[](AsyncImageBehaviour& self, const std::string& url, Receiver callback) {
    // Starts the routine on the component, so that a script only has to pass a callback.
    self.Start(self.SetImageBlock(url, std::move(callback)));
  };
  c.Property("Instance", instance)
      .Property("path", &AsyncImageBehaviour::path)
      .Operation("GetInstance", instance)
      .Operation("Init", &AsyncImageBehaviour::Init)
      .Operation("GetFileName", &GetFileName)
      .Operation("SetImage", &AsyncImageBehaviour::SetImage, {""})
      .Operation("SetImageBlock", startBlock);
}

AsyncImageBehaviour& AsyncImageBehaviour::Instance() {
  if (!_instance) {
    const ObjectRef object = SceneObject::Create("AsyncImageBehaviour");
    object->KeepAcrossScenes();
    _instance = object->Add<AsyncImageBehaviour>();
    _instance->Init();
  }
  return *_instance;
}

bool AsyncImageBehaviour::Init() {
  std::error_code ignored;
  // The error can be dropped, because HasFolder checks afterwards whether the folder is there.
  fs::create_directories(path(), ignored);
  return true;
}

std::string AsyncImageBehaviour::path() const {
  return PathHelper::GetSaveDirectory() + "ImageCache/";
}

std::string AsyncImageBehaviour::GetFileName(const std::string& url) {
  return MediaCache::FileName(url, ".png");
}

bool AsyncImageBehaviour::HasFolder() {
  std::error_code ignored;
  // Creating the folder on each request brings it back if it was deleted while the app ran.
  return Init() && fs::is_directory(path(), ignored);
}

void AsyncImageBehaviour::SetImage(const std::string& url, const Ref<Image>& image,
                                   const std::string& placeholderName) {
  if (!HasFolder()) return;
  const auto show = [image](PicturePtr picture) {
    // The image may be destroyed during the download, and a null picture must not replace what is
    // showing.
    if (image && picture) image->sprite = std::move(picture);
  };
  if (!placeholderName.empty()) show(Assets::TryLoad<Picture>(placeholderName));
  Start(SetImageBlock(url, show));
}

Routine AsyncImageBehaviour::SetImageBlock(std::string url, Receiver callback) {
  const auto deliver = [callback](const MediaCache::Media& picture) {
    // The cast holds because kPicture's decode makes nothing but Picture objects.
    if (callback) callback(std::static_pointer_cast<Picture>(picture));
  };
  if (url.empty() || !HasFolder()) co_return deliver(nullptr);
  co_await MediaCache::Fetch(url, path() + GetFileName(url), kPicture, deliver);
}

}  // namespace starpath
