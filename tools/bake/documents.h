#pragma once

#include "bake/recipe.h"

namespace starpath::bake {

// Documents are the assets written as JSON: scenes, templates, skeletons, animators and plain data.
// Their recipes hold the document under "data".

// The file's content, without the notes on where each piece was described.
Bytes WriteDocument(const Recipe& recipe);

// Reads the document with the engine's own loader, and throws for whatever that rejects: an unknown
// class, field, handler, object or asset. Assets are those that are mounted.
// Does nothing for a recipe that is no document.
void CheckDocument(const Recipe& recipe);

}  // namespace starpath::bake
