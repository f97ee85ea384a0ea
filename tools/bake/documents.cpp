/*
 * Writes JSON documents for the output and checks them with the engine's loaders. The table of
 * checks also decides which kinds count as documents. Writing and checking are separate steps
 * because a check looks up other assets, which must be mounted by then.
 */
#include "bake/documents.h"

#include <fmt/core.h>

#include <map>

#include "engine/animator/animator_controller.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"

namespace starpath::bake {
namespace {

// Reads a document as the app would, but strictly. Throws ValueError.
using Check = void (*)(const Value& document);

void CheckObjects(const Value& document) {
  Template(document).Build(/*strict=*/true);
}

// Plain data has a check that accepts everything, so that WriteDocument knows the kind.
const std::map<std::string, Check> kChecks = {
    {"animator", [](const Value& document) { AnimatorController(document, {.strict = true}); }},
    {"data", [](const Value&) {}},
    {"scene", CheckObjects},
    {"skeleton", [](const Value& document) { Skeleton(document, {.strict = true}); }},
    {"template", CheckObjects},
};

void RemovePlaces(Json& json) {
  if (!json.is_structured()) return;
  const auto place = json.find(kPlaceKey);
  // Only a string is taken for a note; a value of another type under the same key stays in the
  // document. On an array find gives end, so just the elements are walked.
  if (place != json.end() && place->is_string()) json.erase(place);
  for (Json& element : json) RemovePlaces(element);
}

}  // namespace

Bytes WriteDocument(const Recipe& recipe) {
  if (!kChecks.contains(recipe.kind)) throw std::runtime_error("unknown kind '" + recipe.kind + "'");
  Json document = recipe.details.at("data");
  RemovePlaces(document);
  return document.dump();
}

void CheckDocument(const Recipe& recipe) {
  const auto check = kChecks.find(recipe.kind);
  if (check == kChecks.end()) return;
  try {
    // The notes on places stay in this text, unlike in WriteDocument. An error without a place of
    // its own gets the recipe's.
    check->second(Value::FromJson(recipe.details.at("data").dump()));
  } catch (const ValueError& error) {
    throw BakeError(fmt::format("{}: {}", error.at.empty() ? recipe.at : error.at, error.what()));
  }
}

}  // namespace starpath::bake
