/*
 * Small helpers for shuffling, integer ranges and handing the destruction of an object to the job
 * queue.
 */
#include "core/app/helpers.h"

#include <numeric>

#include "engine/base/random.h"
#include "engine/jobs/jobs.h"

namespace starpath {

std::vector<int> DataHelper::GetRandomArray(int Number) {
  std::vector<int> numbers(std::max(Number, 0));
  std::iota(numbers.begin(), numbers.end(), 1);
  // Each place swaps with a lower one, never itself, which leaves one single cycle; an array of
  // one stays {1}.
  for (int n = Number - 1; n > 0; --n) std::swap(numbers[n], numbers[Random::Int(0, n - 1)]);
  return numbers;
}

int RangeExtension::Last(Range range) {
  if (range.count <= 0) throw std::logic_error("Range is invalid");
  return range.from + range.count - 1;
}

bool RangeExtension::Contains(Range range, int num) {
  return range.from <= num && num < range.from + range.count;
}

void ObjectHelper::DesotryObject(ObjectRef obj) {
  Jobs::Post([obj = std::move(obj)] {
    if (obj) obj->Destroy();
  });
}

}  // namespace starpath
