/*
 * Builds trees of scene objects, either from a document or from live objects, in two passes. The
 * first pass makes the objects and components and notes what still has to be filled. The second
 * sets the noted fields, when every target of a reference already exists. Builder does this for
 * Template::Build, Copier for Duplicate. Instantiate and Duplicate then both end in PlaceCopy,
 * which renames the finished tree and adopts it into the scene.
 */
#include "engine/scene/template.h"

#include "engine/log/log.h"
#include "engine/scene/component.h"

namespace starpath {
namespace {

constexpr std::string_view kCopySuffix = "(Clone)";

// Returns a reference, so the empty list is static and outlives the call. An object without
// "components" or "children" thus simply has none.
const Value::List& ListOrEmpty(const Value& value) {
  static const Value::List empty;
  return value.IsNothing() ? empty : value.AsList();
}

// Fields are set only once all objects and components exist, so that they can refer to one another.
class Builder {
 public:
  std::unique_ptr<SceneObject> Make(const Value& description) {
    auto object = std::make_unique<SceneObject>("");
    // The object's own fields are read at once, since AddComponent already needs the name for its
    // error text. The two listed keys are left to the loops below.
    Class<SceneObject>::Info().Fill(*object, description, {}, {"components", "children"});
    for (const Value& entry : ListOrEmpty(description["components"])) AddComponent(*object, entry);
    for (const Value& entry : ListOrEmpty(description["children"])) object->Adopt(Make(entry));
    return object;
  }

  void SetFields(bool strict) const {
    for (const auto& [component, description] : unfilled_) {
      const ReadContext context{.owner = component->Object().Get(), .strict = strict};
      ReadingPartOf(description, context.owner->name,
                    [&] { Registry::Of(*component)->Fill(*component, description, context, {"class"}); });
    }
  }

 private:
  void AddComponent(SceneObject& object, const Value& description) {
    ReadingPartOf(description, object.name, [&] {
      const auto name = FromValue<std::string>(description["class"]);
      const ClassInfo* info = Registry::Find(name);
      std::unique_ptr<Component> component = info ? CreateComponent(*info) : nullptr;
      if (!component) throw ValueError(fmt::format("unknown class '{}'", name));
      unfilled_.emplace_back(object.Attach(std::move(component)), description);
    });
  }

  std::vector<std::pair<Ref<Component>, Value>> unfilled_;
};

// `pairs_` serves twice: as the list of what SetFields has to fill, and as the table in which
// Redirect looks up the copy of an original.
class Copier {
 public:
  std::unique_ptr<SceneObject> Make(SceneObject& original) {
    auto copy = std::make_unique<SceneObject>("");
    pairs_.push_back({&original, copy.get(), copy.get()});
    for (const auto& component : original.OwnedComponents()) {
      const ClassInfo* info = Registry::Of(*component);
      // A component whose class cannot be created gets no twin and no pair, so references to it go
      // on leading to the original.
      if (auto twin = info ? CreateComponent(*info) : nullptr) {
        pairs_.push_back({component.get(), copy->Attach(std::move(twin)).Get(), copy.get()});
      }
    }
    for (const auto& child : original.OwnedChildren()) copy->Adopt(Make(*child));
    return copy;
  }

  // Call this after the outermost Make has returned. Earlier, Redirect would miss the pairs still
  // to come and leave references to those originals.
  void SetFields() const {
    for (const auto& [original, copy, owner] : pairs_) {
      for (const FieldInfo& field : Registry::Of(*original)->fields) {
        if (field.set && field.isCopied && !field.isStatic) {
          field.set(copy, Redirect(field.get(original)), {.owner = owner});
        }
      }
    }
  }

 private:
  struct Pair {
    Referable* original;
    Referable* copy;
    SceneObject* owner;
  };

  // Example: in a list of A and B, where only A lies in the copied tree, A becomes its copy and B
  // stays. A null handle matches no pair and is returned as it is.
  Value Redirect(const Value& value) const {
    if (const Value::Handle* handle = value.If<Value::Handle>()) {
      const auto pair = std::ranges::find(pairs_, handle->Get(), &Pair::original);
      return pair == pairs_.end() ? value : Value(Value::Handle(pair->copy));
    }
    if (value.If<Value::List>()) {
      Value::List list = value.AsList();
      for (Value& element : list) element = Redirect(element);
      return list;
    }
    if (value.If<Value::Map>()) {
      Value::Map map = value.AsMap();
      for (auto& [key, element] : map) element = Redirect(element);
      return map;
    }
    return value;
  }

  std::vector<Pair> pairs_;
};

// The suffix is added each time, so a copy of "Ship(Clone)" is called "Ship(Clone)(Clone)".
// Without a parent the copy goes to the world's root object.
ObjectRef PlaceCopy(std::unique_ptr<SceneObject> copy, const ObjectRef& parent) {
  copy->name += kCopySuffix;
  return (parent ? *parent : SceneObject::World()).Adopt(std::move(copy));
}

}  // namespace

STARPATH_REGISTER(Template);

std::string Template::RootName() const {
  if (Empty()) return {};
  const Value& objects = document_["objects"];
  if (objects.IsNothing() || objects.AsList().empty()) return {};
  // A name that is missing or no string also gives an empty result.
  const std::string* name = objects.AsList().front()["name"].If<std::string>();
  return name ? *name : std::string();
}

std::vector<std::unique_ptr<SceneObject>> Template::Build(bool strict) const {
  // A common parent, for names to be looked up in.
  SceneObject top("");
  Builder builder;
  for (const Value& description : document_["objects"].AsList()) top.Adopt(builder.Make(description));
  builder.SetFields(strict);
  // Releases the objects before `top` is destroyed, so they pass to the caller without a parent.
  return top.ReleaseChildren();
}

ObjectRef Instantiate(const TemplatePtr& source, const ObjectRef& parent) {
  if (!source || source->Empty()) return {};
  try {
    auto objects = source->Build();
    // Checked after building; with none or several, the objects built so far are destroyed along
    // with the vector.
    if (objects.size() != 1) throw ValueError("a template has exactly one top-level object");
    return PlaceCopy(std::move(objects.front()), parent);
  } catch (const ValueError& error) {
    Assets::ReportDamage(source->Path(), error);
    return {};
  }
}

ObjectRef Instantiate(std::string_view templatePath, const ObjectRef& parent) {
  return Instantiate(Assets::Load<Template>(templatePath), parent);
}

// `original` is dereferenced at once, so it must refer to an existing object. SetFields has to
// come before PlaceCopy, because it writes the copied name to which the suffix is then added.
ObjectRef Duplicate(const ObjectRef& original, const ObjectRef& parent) {
  Copier copier;
  std::unique_ptr<SceneObject> copy = copier.Make(*original);
  copier.SetFields();
  return PlaceCopy(std::move(copy), parent);
}

}  // namespace starpath
