#pragma once

#include "engine/routine/routine.h"
#include "startup/loading/pipeline/load_asset_queue.h"

namespace starpath {

// An item that hears of its outcome on the event bus. When it is destroyed it ceases to listen, and what it
// has started is stopped.
class LoadItem : public ILoad {
 public:
  ~LoadItem() override;

  bool CanSkinException() const override { return canSkinException; }

 protected:
  explicit LoadItem(bool canSkinException) : canSkinException(canSkinException) {}

  template <class... Args>
  void Listen(const char* message, std::type_identity_t<std::function<void(Args...)>> listener);
  // Completes on the message, when that comes with this path.
  void CompleteOn(const char* message, const std::string& path);
  void FailOn(const char* message, const std::string& path, const char* text);

  void Run(Routine work);
  void Complete() { OnComplete(*this, {}); }
  void Fail(const std::string& text) { OnException(*this, {text}); }

 private:
  bool canSkinException;
  Signal<> onDestroy_;
};

class LoadAssembly : public LoadItem {
 public:
  LoadAssembly(bool canSkinException, std::string dllPath);

  void Begin() override;
  void Stop() {}

 private:
  std::string dllPath;
};

class LoadAssetBundle : public LoadItem {
 public:
  LoadAssetBundle(bool canSkinException, std::string assetPath);

  void Begin() override;

 private:
  std::string assetPath;
};

class LoadSceneBundle : public LoadItem {
 public:
  LoadSceneBundle(bool canSkinException, std::string assetPath);

  void Begin() override;

 private:
  std::string assetPath;
};

class LoadSkeletonCache : public LoadItem {
 public:
  LoadSkeletonCache(std::string moduleName, int levleId, bool canSkinException, std::string cacheFilePath);

  void Begin() override;

 private:
  std::string moduleName;
  int levleId;
  std::string cacheFilePath;
};

}  // namespace starpath
