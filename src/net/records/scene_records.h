#pragma once

#include <string>

#include "engine/scene/component.h"

namespace starpath {

// A named text or object that a scene hands to its level script.
template <class T>
struct NamedParam {
  static void Describe(Record<NamedParam>& r) {
    r.Field("name", &NamedParam::name).Field("value", &NamedParam::value);
  }

  std::string name;
  T value;
};

using ValueParam = NamedParam<std::string>;
using ObjectParam = NamedParam<ObjectRef>;

// Markers: each only carries the number that its scene gives it.
struct BridgeInfo : Component {
  static void Describe(Class<BridgeInfo>& c) { c.Field("BridgeNum", &BridgeInfo::BridgeNum); }

  int BridgeNum = 0;
};

struct DianChiInfo : Component {
  static void Describe(Class<DianChiInfo>& c) { c.Field("DianChiNum", &DianChiInfo::DianChiNum); }

  int DianChiNum = 0;
};

}  // namespace starpath
