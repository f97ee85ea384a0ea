#pragma once

namespace starpath::Random {

// For play only, never for secrets. Main thread only.

void Seed(unsigned seed);
// Both ends are included.
int Int(int lowest, int highest);
float Float(float lowest, float highest);

}  // namespace starpath::Random
