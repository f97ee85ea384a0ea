#pragma once

#include "engine/physics/collider.h"

namespace starpath {

struct TouchingPair {
  Ref<Collider> a, b;
  bool isTrigger;

  bool operator==(const TouchingPair& other) const {
    return isTrigger == other.isTrigger && ((a == other.a && b == other.b) || (a == other.b && b == other.a));
  }
};

// Remembers what touches what, and tells the ContactListeners. For this folder's own use.
namespace ContactBook {

// Once a step, with all that touches now.
void Update(const std::vector<TouchingPair>& touching);
void EndAllOf(const Collider& collider);

}  // namespace ContactBook
}  // namespace starpath
