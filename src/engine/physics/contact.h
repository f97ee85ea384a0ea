#pragma once

#include "engine/physics/collider.h"

namespace starpath {

// Two colliders that touch, as one of them sees it.
struct Contact {
  static void Describe(Record<Contact>& r) { r.Field("own", &Contact::own).Field("other", &Contact::other); }

  Ref<Collider> own;
  Ref<Collider> other;
};

// For components on a collider's object, or on that of its rigid body. Both sides are told, after the
// step, so a listener may change anything.
//
// A trigger contact is an overlap of two colliders of which at least one is a trigger; it needs no rigid
// body. A collision is between two solid ones, of which at least one has a dynamic body. Colliders of one
// object or one body never touch. Stay comes in each step between Begin and End. End also comes when a
// side ceases to count or is destroyed, while both still exist.
class ContactListener {
 public:
  virtual void OnTriggerBegin(const Contact&) {}
  virtual void OnTriggerStay(const Contact&) {}
  virtual void OnTriggerEnd(const Contact&) {}
  virtual void OnCollisionBegin(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionEnd(const Contact&) {}

 protected:
  ~ContactListener() = default;
};

}  // namespace starpath
