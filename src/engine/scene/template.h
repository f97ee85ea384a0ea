#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace starpath {

// A document of objects: {"objects": [{fields..., "components": [{"class": ..., fields...}], "children":
// [...]}]}. A scene has any number of top-level objects, a template that is instantiated has one.
class Template : public Asset {
 public:
  static constexpr std::string_view kExtension = ".json";

  Template() = default;
  explicit Template(const AssetFile& file) : Template(Value::FromJson(file.Read())) {}
  explicit Template(Value document) : document_(std::move(document)) {}

  bool Empty() const { return document_.IsNothing(); }
  // The name of its first object; empty when it has none.
  std::string RootName() const;

  // The top-level objects, outside the scene. Throws ValueError for a fault in the document.
  std::vector<std::unique_ptr<SceneObject>> Build(bool strict = false) const;

 private:
  Value document_;
};

using TemplatePtr = std::shared_ptr<Template>;

// Puts a new copy into the running scene, with "(Clone)" after its name. It keeps its local values below
// the parent. A missing or damaged template gives an error in the log, and none.
ObjectRef Instantiate(const TemplatePtr& source, const ObjectRef& parent = {});
ObjectRef Instantiate(std::string_view templatePath, const ObjectRef& parent = {});

// The same for an object of the scene: the copy gets all that the registry knows of the original and its
// descendants, with the references among them leading to their copies.
ObjectRef Duplicate(const ObjectRef& original, const ObjectRef& parent = {});

}  // namespace starpath
