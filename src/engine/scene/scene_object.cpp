/*
 * Keeps the tree of scene objects: ownership, lookup by path, activity and the calls made to
 * components. Structural changes go through Detach and Link, which handle ownership, the parent
 * pointer and the version, but not activity; callers refresh that afterwards. Activity is settled
 * in two steps, MarkActivity setting flags down the tree and Lifecycle::Sync then running hooks.
 * Because hooks and handlers may change the tree, code that calls them works from lists of
 * references.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include "engine/log/log.h"
#include "engine/scene/component.h"
#include "engine/scene/lifecycle.h"

namespace starpath {
namespace {

const OperationInfo* FindHandler(const Component& component, std::string_view name, size_t arguments) {
  const ClassInfo* info = Registry::Of(component);
  if (!info) return nullptr;
  const OperationInfo* exact = info->FindOperation(name, arguments);
  // An exact match on the argument count wins; otherwise a handler without parameters will do.
  return exact ? exact : info->FindOperation(name, 0);
}

// Calls made during a loop may add components and reallocate the owning vector, which would break
// iteration over it.
std::vector<Ref<Component>> Snapshot(const std::vector<std::unique_ptr<Component>>& components) {
  std::vector<Ref<Component>> snapshot;
  snapshot.reserve(components.size());
  for (const auto& component : components) snapshot.emplace_back(component.get());
  return snapshot;
}

}  // namespace

STARPATH_REGISTER(SceneObject);

void SceneObject::Describe(Class<SceneObject>& c) {
  using Self = SceneObject;
  c.Field("name", &Self::name).Field("layer", &Self::layer).Field("tag", &Self::tag);
  c.Field("opacity", &Self::opacity).Property("active", &Self::IsSwitchedOn, &Self::SetActive);

  c.Property("anchorMin", &Self::AnchorMin,
             [](Self& self, Vec2 min) { self.SetAnchors(min, self.AnchorMax()); });
  c.Property("anchorMax", &Self::AnchorMax,
             [](Self& self, Vec2 max) { self.SetAnchors(self.AnchorMin(), max); });
  c.Property("anchor", &Self::AnchorMin, [](Self& self, Vec2 both) {
     self.SetAnchors(both, both);
   }).Derived();
  c.Property("pivot", &Self::Pivot, &Self::SetPivot)
      .Property("size", &Self::MarginSize, &Self::SetMarginSize);
  // From the anchors, which for an object outside any canvas is the parent's origin.
  c.Property(
      "position", [](Self& self) { return self.offset_; },
      [](Self& self, Vec3 offset) {
        // Sets all three axes, whereas SetAnchoredPosition keeps z.
        self.offset_ = offset;
        self.Moved();
      });
  c.Property("angles", &Self::LocalAngles, &Self::SetLocalAngles);
  c.Property("scale", &Self::LocalScale, &Self::SetLocalScale);
  c.Property(
       "angle", [](Self& self) { return self.angles_.z; },
       [](Self& self, float angle) { self.Rotate(angle - self.angles_.z); })
      .Derived();
  c.Property("worldPosition", &Self::Position, &Self::SetPosition).Derived();
  c.Property("parent", &Self::Parent).Property("children", &Self::Children);

  c.Operation("Find", &Self::Find).Operation("Create", &Self::Create, {Value()});
  c.Operation("SetActive", &Self::SetActive).Operation("Destroy", &Self::Destroy);
  c.Operation("SetParent", &Self::SetParent, {true}).Operation("SetSiblingIndex", &Self::SetSiblingIndex);
  c.Operation("ToWorld", &Self::ToWorld).Operation("ToLocal", &Self::ToLocal);
  c.Operation(
      "Send", +[](Self& self, std::string_view operation) { return self.Send(operation); });
  c.Operation(
      "Send",
      +[](Self& self, std::string_view operation, Value argument) { return self.Send(operation, argument); });
  c.Operation("Child", &Self::Child).Operation("Descendant", &Self::Descendant);
}

ObjectRef SceneObject::Create(std::string name, const ObjectRef& parent) {
  return (parent ? *parent : World()).Adopt(std::make_unique<SceneObject>(std::move(name)));
}

ObjectRef SceneObject::Find(std::string_view path) {
  return World().Descendant(path);
}

SceneObject& SceneObject::World() {
  static SceneObject world("");
  // The root has no parent, so MarkActivity would work it out as inactive. Everything below
  // derives its activity from this flag.
  world.active_ = true;
  return world;
}

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
  Vanish();
}

void SceneObject::SetActive(bool on) {
  if (std::exchange(switchedOn_, on) == on) return;
  // The version moves even if activity does not, as when a child is switched on below an inactive
  // parent.
  if (parent_) ++parent_->childrenVersion_;
  RefreshActivity();
}

// The object stays linked and keeps its parent until Lifecycle::DestroyDoomed runs.
void SceneObject::Destroy() {
  doomed_ = true;
  if (parent_) ++parent_->childrenVersion_;
  Lifecycle::Doom(*this);
}

// All flags are right before the first hook runs, so that hooks find the whole tree as it will be.
void SceneObject::RefreshActivity() {
  std::vector<Ref<Component>> changed;
  MarkActivity(changed);
  // Sync reads the current flags, so a component that an earlier hook has switched back is brought
  // to its latest state.
  for (const Ref<Component>& component : changed) Lifecycle::Sync(*component);
}

void SceneObject::MarkActivity(std::vector<Ref<Component>>& changed) {
  const bool active = switchedOn_ && parent_ && parent_->active_;
  // Descendants depend on this flag alone, so if it stays the same, nothing below can change. A
  // child switched on under an inactive parent stops here, and is reached when the parent becomes
  // active.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) changed.emplace_back(component.get());
  for (const auto& child : children_) child->MarkActivity(changed);
}

ObjectRef SceneObject::Parent() const {
  // The root is hidden from callers, so a top-level object looks the same as one outside the
  // scene.
  return parent_ == &World() ? nullptr : parent_;
}

void SceneObject::SetParent(const ObjectRef& parent, bool keepWorldPlace) {
  // IsWithin also counts the object itself. Linking it below itself would form a ring that owns
  // itself and hangs from nothing.
  if (parent && parent->IsWithin(this)) throw std::logic_error(name + " cannot become a child of itself");
  // Read before the move, while the old parent still determines them.
  const Vec3 position = Position();
  const Vec3 angles = Angles();
  const Vec3 scale = Scale();
  (parent ? *parent : World()).Link(Detach());
  if (keepWorldPlace) {
    SetPosition(position);
    SetAngles(angles);
    const Vec3 inherited = parent_->Scale();
    // Scale 2 under an inherited 4 becomes 0.5 locally. Where the inherited scale is 0 there is
    // nothing to divide by, so that axis keeps its local value.
    SetLocalScale(glm::mix(scale / inherited, scale_, glm::equal(inherited, Vec3(0))));
  }
  // Comes last, so that hooks find the object in its final place.
  RefreshActivity();
}

bool SceneObject::IsWithin(const ObjectRef& ancestor) const {
  return this == ancestor.Get() || (parent_ && parent_->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
  // Needs a parent, as do SetSiblingIndex and Detach.
  const auto& siblings = parent_->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) - siblings.begin();
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = parent_->children_;
  std::unique_ptr<SceneObject> self = Detach();
  // The index counts the siblings without this object: moving A to 1 in A, B, C gives B, A, C.
  // Detach has left parent_ in place and raised the version, so no Link is needed.
  siblings.insert(siblings.begin() + std::clamp<int>(index, 0, siblings.size()), std::move(self));
}

ObjectRef SceneObject::ChildAt(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<ObjectRef> SceneObject::Children() const {
  std::vector<ObjectRef> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

ObjectRef SceneObject::Child(std::string_view path) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    if (slash == path.npos) return child.get();
    // Siblings may share a name. If the first "panel" has no "button", the next "panel" is tried.
    if (ObjectRef found = child->Child(path.substr(slash + 1))) return found;
  }
  return {};
}

ObjectRef SceneObject::Descendant(std::string_view path) const {
  // Two full passes, so an active match deep in the tree beats an inactive one near the top.
  SceneObject* active = Search(path, true);
  return active ? active : Search(path, false);
}

SceneObject* SceneObject::Search(std::string_view path, bool activeOnly) const {
  const size_t slash = path.find('/');
  for (const auto& child : children_) {
    if (child->name != path.substr(0, slash)) continue;
    SceneObject* found = slash == path.npos ? child.get() : child->Child(path.substr(slash + 1)).Get();
    // Only the object at the end of the path is tested; being active implies that all above it
    // are.
    if (found && (found->active_ || !activeOnly)) return found;
  }
  // The whole path is tried again inside each child, so its first name may lie at any depth.
  // Direct children were tested first, then each subtree is searched in turn.
  for (const auto& child : children_) {
    if (SceneObject* found = child->Search(path, activeOnly)) return found;
  }
  return nullptr;
}

void SceneObject::Adopt(std::vector<std::unique_ptr<SceneObject>> children) {
  std::vector<Ref<Component>> changed;
  for (auto& child : children) {
    Link(std::move(child));
    // The pointer in `child` has been moved away, so the object is reached through its new slot.
    children_.back()->MarkActivity(changed);
  }
  // Hooks wait until every child is linked and marked, so the first OnCreate can already find the
  // last sibling.
  for (const Ref<Component>& component : changed) Lifecycle::Sync(*component);
}

ObjectRef SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
  ObjectRef adopted = child.get();
  Link(std::move(child));
  adopted->RefreshActivity();
  return adopted;
}

std::vector<std::unique_ptr<SceneObject>> SceneObject::ReleaseChildren() {
  // Runs no hooks and leaves the activity flags alone, which suits objects that were never active.
  for (const auto& child : children_) child->parent_ = nullptr;
  return std::exchange(children_, {});
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
  const auto slot = parent_->children_.begin() + SiblingIndex();
  std::unique_ptr<SceneObject> self = std::move(*slot);
  parent_->children_.erase(slot);
  ++parent_->childrenVersion_;
  // parent_ still points to the old parent. The caller must link the object, put it back or let it
  // be destroyed.
  return self;
}

void SceneObject::Link(std::unique_ptr<SceneObject> child) {
  child->parent_ = this;
  // The place is relative to the parent, so the cached matrix and rectangle no longer hold.
  child->Moved();
  children_.push_back(std::move(child));
  ++childrenVersion_;
}

Ref<Component> SceneObject::Attach(std::unique_ptr<Component> component) {
  // Refers to the component itself, not its slot, so it stays valid if OnCreate adds components
  // and the vector grows.
  Component& attached = *components_.emplace_back(std::move(component));
  Lifecycle::Attach(attached, *this);
  return &attached;
}

void SceneObject::VisitComponents(const std::function<void(Component&)>& visit) const {
  // Walks the live vectors, so `visit` must not add or remove components or children;
  // DestroyDoomed only collects here.
  for (const auto& component : components_) visit(*component);
  for (const auto& child : children_) child->VisitComponents(visit);
}

void SceneObject::VisitRunning(const std::function<void(Component&)>& visit) const {
  for (const Ref<Component>& component : Snapshot(components_)) {
    // Tested at each turn, so a component switched off by an earlier visit is passed over. The
    // guard is per component, so one failure does not keep the rest from their turn.
    if (component->IsRunning()) Log::Guard([&] { visit(*component); });
  }
}

bool SceneObject::Send(std::string_view operation, std::span<const Value> arguments) {
  bool answered = false;
  // Components that are not running are asked too.
  for (const Ref<Component>& component : Snapshot(components_)) {
    const OperationInfo* handler = FindHandler(*component, operation, arguments.size());
    if (!handler) continue;
    // Set before the call, so a handler that throws still counts as an answer.
    answered = true;
    // A handler found by the fallback to no parameters gets an empty span.
    const auto taken = handler->Takes(arguments.size()) ? arguments : arguments.first(0);
    Log::Guard([&] { handler->Call(component.Get(), taken); });
  }
  return answered;
}

bool SceneObject::Answers(std::string_view operation, size_t arguments) const {
  return std::ranges::any_of(
      components_, [&](const auto& component) { return FindHandler(*component, operation, arguments); });
}

}  // namespace starpath
