#pragma once

#include <typeindex>

#include "engine/assets/source.h"
#include "engine/registry/convert.h"

namespace starpath {

// Something loaded by path and shared by all who use it. It goes when the last of them does, which is
// how a scene's pictures and sounds go with the scene.
//
// A kind of asset has `kExtension`, a constructor from an AssetFile, which throws for a damaged file and
// may run on any thread, and a default constructor, which makes the empty asset.
class Asset : public Reflected {
 public:
  // Empty for one that was made in code.
  const std::string& Path() const { return path_; }

 private:
  friend struct Assets;
  std::string path_;
};

// A path gets its kind's extension unless it has one. Any thread may load.
struct Assets {
  // Assets are looked for in the mounted sources, the latest first.
  static void Mount(SourcePtr source);
  static void Unmount(const SourcePtr& source);
  static void UnmountAll();

  // Never null: a missing or damaged asset gives an error in the log, and an empty one.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    if (auto asset = TryLoad<T>(path)) return asset;
    ReportMissing(path);
    return std::make_shared<T>();
  }

  // For assets that may well be absent: null then, and no error. With `only`, looks nowhere else.
  template <class T>
  static std::shared_ptr<T> TryLoad(std::string_view path, const SourcePtr& only = {}) {
    const Kind kind{typeid(T), T::kExtension, [](const AssetFile* file) -> std::shared_ptr<Asset> {
                      return file ? std::make_shared<T>(*file) : std::make_shared<T>();
                    }};
    return std::static_pointer_cast<T>(Fetch(kind, path, only));
  }

  // Work that gets an asset ready ahead of its use, such as decoding, on the worker pool. It is skipped
  // until PrepareAhead(true), since a run that draws and plays next to nothing has no use for it.
  static void Prepare(std::function<void()> work);
  static void PrepareAhead(bool on);
  static bool IsPreparing();

  static void ReportMissing(std::string_view path);
  static void ReportDamage(std::string_view path, const std::exception& error);

 private:
  struct Kind {
    std::type_index type;
    std::string_view extension;
    std::shared_ptr<Asset> (*make)(const AssetFile*);
  };
  static std::shared_ptr<Asset> Fetch(const Kind& kind, std::string_view path, const SourcePtr& only);
};

// An asset is read from its path.
template <std::derived_from<Asset> T>
struct Convert<std::shared_ptr<T>> {
  static std::shared_ptr<T> From(const Value& value, const ReadContext& context) {
    if (value.IsNothing()) return nullptr;
    if (const std::string* path = value.If<std::string>()) {
      if (!context.strict) return Assets::Load<T>(*path);
      if (auto asset = Assets::TryLoad<T>(*path)) return asset;
      throw ValueError("unknown asset '" + *path + "'");
    }
    const Value::Shared* shared = value.If<Value::Shared>();
    if (auto asset = shared ? std::dynamic_pointer_cast<T>(*shared) : nullptr) return asset;
    value.Reject("an asset of the right kind");
  }
  static Value To(const std::shared_ptr<T>& asset) { return asset ? Value(Value::Shared(asset)) : Value(); }
};

}  // namespace starpath
