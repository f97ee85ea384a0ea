#pragma once

#include <string>
#include <vector>

#include "engine/registry/registry.h"

namespace starpath {

class Component;
class SceneObject;
using ObjectRef = Ref<SceneObject>;

// A widget's passing look. It changes how an object and all below it are drawn, but neither where they
// are nor what the pointer hits.
struct Accent {
  Vec2 scale{1};  // About the middle of the rectangle.
  Color tint;
};

// A node of the scene: a name, a transform, a rectangle, components and children.
//
// Its parent owns it. It is active when it and all above it are switched on; only then do its
// components run and draw. Destroy() removes it at the end of the frame.
class SceneObject final : public Referable {
 public:
  static void Describe(Class<SceneObject>& c);

  // An empty object in the running scene.
  static ObjectRef Create(std::string name, const ObjectRef& parent = {});
  // The first object of that name or path ("panel/button") anywhere; an active one if there is one.
  static ObjectRef Find(std::string_view path);
  // The invisible parent of the top-level objects.
  static SceneObject& World();

  // An object outside the scene, on which nothing runs until it is adopted.
  explicit SceneObject(std::string name);
  ~SceneObject() override;

  std::string name;
  std::string layer = "Default";  // Cameras and physics queries choose by it.
  std::string tag;
  float opacity = 1;  // Multiplies that of everything drawn on and below this object.
  Accent accent;

  bool IsSwitchedOn() const { return switchedOn_; }
  bool IsActive() const { return active_; }
  void SetActive(bool on);
  void Destroy();
  bool IsDoomed() const { return doomed_; }
  // Lets a top-level object outlive the scene.
  void KeepAcrossScenes() { kept_ = true; }
  bool IsKept() const { return kept_; }

  // ---- Family

  // None for a top-level object.
  ObjectRef Parent() const;
  // Keeps the place in the world, unless `keepWorldPlace` is false; then it keeps the local values.
  void SetParent(const ObjectRef& parent, bool keepWorldPlace = true);
  bool IsWithin(const ObjectRef& ancestor) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  ObjectRef ChildAt(int index) const;
  // Moves whenever a child comes, goes, is doomed, changes places, or is switched on or off.
  int ChildrenVersion() const { return childrenVersion_; }
  // A snapshot, so the loop over it may add, move and destroy.
  std::vector<ObjectRef> Children() const;
  // The object at this path of names, starting with a direct child.
  ObjectRef Child(std::string_view path) const;
  // As Find, below this object.
  ObjectRef Descendant(std::string_view path) const;
  // Takes objects from outside the scene. All are in place before the first of them runs.
  void Adopt(std::vector<std::unique_ptr<SceneObject>> children);
  ObjectRef Adopt(std::unique_ptr<SceneObject> child);
  // The reverse, for an object that is itself outside the scene.
  std::vector<std::unique_ptr<SceneObject>> ReleaseChildren();

  // ---- Transform. Without "Local", values are those of the world.

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Vec3 LocalPosition() const;
  void SetLocalPosition(Vec3 position);
  Vec3 Angles() const;
  void SetAngles(Vec3 degrees);
  Vec3 LocalAngles() const { return angles_; }
  void SetLocalAngles(Vec3 degrees);
  // Turns about the screen's axis.
  void Rotate(float degrees) { SetLocalAngles(angles_ + Vec3(0, 0, degrees)); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  Vec3 Scale() const;
  const Mat4& WorldMatrix() const;
  Vec3 ToWorld(Vec3 local) const { return WorldMatrix() * glm::vec4(local, 1); }
  Vec3 ToLocal(Vec3 world) const;

  // ---- Rectangle, which is what images, texts and buttons fill.
  // Its corners hang on two anchors, given as fractions of the parent's rectangle. It is larger than the
  // span between them by the margin size; with both anchors in one place that is simply its size.

  // In the object's own space, where the pivot is the origin.
  const Rect& LocalRect() const;
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);
  Vec2 MarginSize() const { return marginSize_; }
  void SetMarginSize(Vec2 size);
  Vec2 AnchorMin() const { return anchors_.min; }
  Vec2 AnchorMax() const { return anchors_.max; }
  void SetAnchors(Vec2 min, Vec2 max);
  Vec2 Pivot() const { return pivot_; }
  void SetPivot(Vec2 pivot);
  // The pivot's distance from its place between the anchors.
  Vec2 AnchoredPosition() const { return offset_; }
  void SetAnchoredPosition(Vec2 position);
  // Places the lower left and the upper right corner by their distances from their anchors.
  void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);

  // ---- Components

  // `prepare` sets the component's fields before its OnCreate runs.
  template <class T, class Prepare = void (*)(T&)>
  Ref<T> Add(Prepare prepare = [](T&) {}) {
    auto component = std::make_unique<T>();
    prepare(*component);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }
  Ref<Component> Attach(std::unique_ptr<Component> component);

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : components_) {
      if (T* found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  // On this object or the nearest one above it.
  template <class T>
  Ref<T> GetAbove() const {
    const Ref<T> found = Get<T>();
    return found || !parent_ ? found : parent_->GetAbove<T>();
  }

  // On this object and all below it, active or not, parents first.
  template <class T>
  std::vector<Ref<T>> GetAllBelow() const {
    std::vector<Ref<T>> all;
    VisitComponents([&](Component& component) {
      if (T* found = dynamic_cast<T*>(&component)) all.emplace_back(found);
    });
    return all;
  }

  // Calls `visit` on each running component that implements the interface; logs what it throws.
  template <class Interface, class Visit>
  void Tell(Visit visit) const {
    VisitRunning([&](Component& component) {
      if (auto* listener = dynamic_cast<Interface*>(&component)) visit(*listener);
    });
  }

  // Calls the operation of that name on each component that has one; false when none has. An operation
  // without parameters is called without the arguments.
  bool Send(std::string_view operation, std::span<const Value> arguments = {});
  bool Send(std::string_view operation, const Value& argument) { return Send(operation, {&argument, 1}); }
  bool Answers(std::string_view operation, size_t arguments) const;

  // For walks that change nothing, and that are too frequent for snapshots.
  const std::vector<std::unique_ptr<SceneObject>>& OwnedChildren() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components_; }

 private:
  friend class Lifecycle;

  void VisitComponents(const std::function<void(Component&)>& visit) const;
  void VisitRunning(const std::function<void(Component&)>& visit) const;
  SceneObject* Search(std::string_view path, bool activeOnly) const;
  std::unique_ptr<SceneObject> Detach();
  void Link(std::unique_ptr<SceneObject> child);
  void RefreshActivity();
  void MarkActivity(std::vector<Ref<Component>>& changed);
  void Moved();
  void UpdatePlace() const;
  Rect AnchorSpan() const;

  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  bool switchedOn_ = true;
  bool active_ = false;
  bool kept_ = false;
  bool doomed_ = false;
  int childrenVersion_ = 0;

  Vec3 offset_;
  Vec3 angles_;
  Vec3 scale_{1};
  Rect anchors_{Vec2(0.5f), Vec2(0.5f)};
  Vec2 pivot_{0.5f};
  Vec2 marginSize_;

  mutable bool moved_ = true;  // The two below are out of date, and so are those of all descendants.
  mutable Mat4 worldMatrix_;
  mutable Rect rect_;
};

}  // namespace starpath
