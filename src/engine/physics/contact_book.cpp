/*
 * Compares the pairs that touch now with those remembered in begun, and turns the difference into
 * Begin, Stay and End. Ends are told first, then each present pair is announced, and the new list
 * replaces the old. EndAllOf ends pairs outside this rhythm, through the same list.
 */
#include "engine/physics/contact_book.h"

#include <algorithm>

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"

namespace starpath {
namespace {

using Hook = void (ContactListener::*)(const Contact&);

struct Phase {
  Hook trigger, collision;
};
constexpr Phase kBegin{&ContactListener::OnTriggerBegin, &ContactListener::OnCollisionBegin};
constexpr Phase kStay{&ContactListener::OnTriggerStay, &ContactListener::OnCollisionStay};
constexpr Phase kEnd{&ContactListener::OnTriggerEnd, &ContactListener::OnCollisionEnd};

std::vector<TouchingPair> begun;

void Announce(const TouchingPair& pair, Phase phase) {
  const Hook hook = pair.isTrigger ? phase.trigger : phase.collision;
  for (const Contact& contact : {Contact{pair.a, pair.b}, Contact{pair.b, pair.a}}) {
    const auto tell = [&](ContactListener& listener) { (listener.*hook)(contact); };
    const ObjectRef& object = contact.own->Object();
    const Ref<RigidBody> body = contact.own->Body();
    object->Tell<ContactListener>(tell);
    // The body's object hears of it as well, unless it is the collider's own, which would then be
    // told twice.
    if (body && body->Object() != object) body->Object()->Tell<ContactListener>(tell);
  }
}

void EndIf(const std::function<bool(const TouchingPair&)>& isOver) {
  const auto over = std::stable_partition(begun.begin(), begun.end(), std::not_fn(isOver));
  // Ended pairs are copied out and removed before anyone is told, because a listener may destroy a
  // collider and so get back here through EndAllOf.
  const std::vector<TouchingPair> ended(over, begun.end());
  begun.erase(over, begun.end());
  for (const TouchingPair& pair : ended) Announce(pair, kEnd);
}

bool Has(const std::vector<TouchingPair>& pairs, const TouchingPair& pair) {
  return std::ranges::find(pairs, pair) != pairs.end();
}

}  // namespace

void ContactBook::Update(const std::vector<TouchingPair>& touching) {
  // The same pairs in the same order mean that none has ended and all are known, which saves the
  // searches.
  const bool same = touching == begun;
  if (!same) EndIf([&](const TouchingPair& pair) { return !Has(touching, pair); });

  std::vector<TouchingPair> told;
  for (const TouchingPair& pair : touching) {
    // An earlier listener may have switched a side off.
    const bool alive = pair.a->Counts() && pair.b->Counts();
    const bool known = same || Has(begun, pair);
    // A known pair with a side switched off stays on the list without a Stay, so that its End can
    // still be told once it is no longer touching. A new one is dropped, as no Begin was told.
    if (alive || known) told.push_back(pair);
    if (alive) Announce(pair, known ? kStay : kBegin);
  }
  begun = std::move(told);
}

void ContactBook::EndAllOf(const Collider& collider) {
  EndIf([&](const TouchingPair& pair) { return pair.a.Get() == &collider || pair.b.Get() == &collider; });
}

}  // namespace starpath
