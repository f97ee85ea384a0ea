/*
 * Steps a Box2D world that mirrors the running rigid bodies and colliders, then lists which
 * colliders touch. Simulate owns the one Simulation and discards it once the scene has neither.
 * Within a step, MirrorScene first brings the copies in line with the scene, then the solver runs,
 * then the results go back to the objects. The touching pairs come from two sources: the solver's
 * own contacts, and a separate search around each trigger.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <list>
#include <unordered_map>

#include "engine/physics/solver_body.h"

namespace starpath {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// The fixtures whose bounds meet those of one.
struct Neighbours : b2QueryCallback {
  explicit Neighbours(b2Fixture& fixture) {
    fixture.GetBody()->GetWorld()->QueryAABB(this, fixture.GetAABB(0));
  }

  bool ReportFixture(b2Fixture* fixture) override {
    found.push_back(fixture);
    return true;
  }

  std::vector<b2Fixture*> found;
};

bool Overlap(b2Fixture& a, b2Fixture& b) {
  return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(),
                       b.GetBody()->GetTransform());
}

class Simulation {
 public:
  // Bodies stay awake, so the solver refreshes the contacts of moving ones in every step.
  Simulation() { world_.SetAllowSleeping(false); }

  const std::vector<TouchingPair>& Step() {
    std::vector<SolverBody*> moving;
    // MirrorScene must run even when the result is thrown away, since it fills `moving`. With
    // nothing changed and nothing that moves, the pairs of the last step still hold.
    if (!MirrorScene(moving) && moving.empty()) return touching_;

    for (SolverBody* body : moving) body->ReadSettings();
    world_.Step(Time::kStep, kVelocityIterations, kPositionIterations);
    for (SolverBody* body : moving) body->MoveObject();

    touching_.clear();
    FindCollisions();
    FindOverlaps();
    return touching_;
  }

 private:
  struct Entry {
    Entry(b2World& world, Component& owner) : body(world, owner), key(&owner) {}

    SolverBody body;
    const Component* key;
    bool wanted = false;
  };

  // Returns whether anything changed since the last step.
  bool MirrorScene(std::vector<SolverBody*>& moving) {
    // First, since a new component may have the address of one that is gone.
    bool changed = DropIf([](Entry& entry) { return entry.body.IsOrphan(); });
    // Rigid bodies come before colliders, because Carry places a collider by the pose that
    // FollowObject has just read. Their own moves need not count as changes: a non-empty `moving`
    // already forces the step.
    for (const Ref<RigidBody>& rigid : RigidBody::Running()) {
      if (!rigid->TakesPart()) continue;
      moving.push_back(&Keep(*rigid));
      moving.back()->FollowObject();
    }
    for (const Ref<Collider>& collider : Collider::Running()) {
      if (!collider->Counts()) continue;
      const Ref<RigidBody> rigid = collider->Body();
      SolverBody& body = rigid ? Keep(*rigid) : Keep(*collider);
      if (!rigid) changed |= body.FollowObject();
      changed |= body.Carry(*collider);
    }
    // The exchange also clears the mark, ready for the next step.
    changed |= DropIf([](Entry& entry) { return !std::exchange(entry.wanted, false); });
    for (Entry& entry : entries_) changed |= entry.body.DropOthers();
    return changed;
  }

  SolverBody& Keep(Component& owner) {
    // A new owner gets a null slot here. The stored pointers stay good because a list never moves
    // its entries.
    Entry*& entry = byOwner_[&owner];
    if (!entry) entry = &entries_.emplace_back(world_, owner);
    entry->wanted = true;
    return entry->body;
  }

  bool DropIf(bool (*unwanted)(Entry&)) {
    // The entry leaves the map before the list frees it. The raw key is needed because an orphan's
    // reference no longer leads to its owner.
    return entries_.remove_if([&](Entry& entry) { return unwanted(entry) && byOwner_.erase(entry.key); }) > 0;
  }

  void FindCollisions() {
    for (b2Contact* contact = world_.GetContactList(); contact; contact = contact->GetNext()) {
      if (contact->IsTouching()) Note(*contact->GetFixtureA(), *contact->GetFixtureB());
    }
  }

  void FindOverlaps() {
    for (Entry& entry : entries_) {
      for (b2Fixture* own = entry.body.Body().GetFixtureList(); own; own = own->GetNext()) {
        if (!own->IsSensor()) continue;
        // The query compares bounding boxes only, so Overlap then tests the real shapes.
        for (const Neighbours near(*own); b2Fixture * other : near.found) {
          if (other->GetBody() != own->GetBody() && Overlap(*own, *other)) Note(*own, *other);
        }
      }
    }
  }

  // Two colliders touch once, however many of their pieces do.
  void Note(b2Fixture& a, b2Fixture& b) {
    TouchingPair pair{SolverBody::ColliderOf(a), SolverBody::ColliderOf(b), a.IsSensor() || b.IsSensor()};
    if (pair.a->Object() == pair.b->Object() || std::ranges::count(touching_, pair)) return;
    touching_.push_back(std::move(pair));
  }

  // Declared before entries_, so that it is destroyed after them: each SolverBody destroys its
  // body in this world.
  b2World world_{{0, RigidBody::kGravity}};
  std::list<Entry> entries_;  // In the order of their coming, so that every run is the same.
  std::unordered_map<const Component*, Entry*> byOwner_;
  std::vector<TouchingPair> touching_;
};

}  // namespace

const std::vector<TouchingPair>& Simulate() {
  static const std::vector<TouchingPair> kNothing;
  static std::unique_ptr<Simulation> simulation;
  if (Collider::Running().empty() && RigidBody::Running().empty()) {
    simulation.reset();
    return kNothing;
  }
  if (!simulation) simulation = std::make_unique<Simulation>();
  return simulation->Step();
}

}  // namespace starpath
