#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace starpath {

namespace DataHelper {

// The numbers from 1 to `Number`, shuffled so that none keeps its place.
std::vector<int> GetRandomArray(int Number);

}  // namespace DataHelper

namespace RangeExtension {

struct Range {
  int from = 0;
  int count = 0;
};

// Throws std::logic_error for an empty range.
int Last(Range range);
bool Contains(Range range, int num);

}  // namespace RangeExtension

namespace ObjectHelper {

// Has the main thread destroy the object, if it still exists by then. Any thread may call this.
void DesotryObject(ObjectRef obj);

}  // namespace ObjectHelper
}  // namespace starpath
