/*
 * Draws all numbers from one shared generator, so seeding it makes the sequence repeatable.
 */
#include "engine/base/random.h"

#include <random>

namespace starpath::Random {
namespace {

std::mt19937 generator{std::random_device()()};

}  // namespace

void Seed(unsigned seed) {
  generator.seed(seed);
}

int Int(int lowest, int highest) {
  // The distribution requires ordered bounds, so an empty or reversed range gives `lowest`.
  return highest <= lowest ? lowest : std::uniform_int_distribution(lowest, highest)(generator);
}

float Float(float lowest, float highest) {
  return lowest + (highest - lowest) * std::uniform_real_distribution<float>()(generator);
}

}  // namespace starpath::Random
