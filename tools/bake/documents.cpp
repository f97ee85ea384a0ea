#include "bake/documents.h"

namespace starpath::bake {

Bytes WriteDocument(const Recipe& recipe) {
  return recipe.details.at("data").dump();
}

void CheckDocument(const Recipe&, const fs::path&) {}

}  // namespace starpath::bake
