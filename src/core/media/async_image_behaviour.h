#pragma once

#include "engine/ui/image.h"

namespace starpath {

// Shows pictures from the network, each of which is downloaded once. It outlives the scenes.
class AsyncImageBehaviour : public Component {
 public:
  using Receiver = std::function<void(PicturePtr)>;

  static void Describe(Class<AsyncImageBehaviour>& c);

  static AsyncImageBehaviour& Instance();
  static AsyncImageBehaviour& GetInstance() { return Instance(); }

  // Creates the cache folder. Always true.
  bool Init();
  // The cache folder.
  std::string path() const;
  static std::string GetFileName(const std::string& url);

  // The placeholder is a built-in picture. It shows at once, and stays if the other cannot be had.
  void SetImage(const std::string& url, const Ref<Image>& image, const std::string& placeholderName = {});
  // Gives null at once for an empty address or without the cache folder, and nothing for a failed request.
  Routine SetImageBlock(std::string url, Receiver callback);

 private:
  bool HasFolder();

  static inline Ref<AsyncImageBehaviour> _instance;
};

}  // namespace starpath
