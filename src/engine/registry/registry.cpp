/*
 * Keeps the tables that lead from a name or a C++ type to a class's description, and uses such
 * descriptions to fill objects and call operations. Registry::Add enters a class in both tables,
 * which hold plain pointers, so a ClassInfo must outlive them; Register passes a static one.
 */
#include "engine/registry/registry.h"

#include <fmt/core.h>

#include <algorithm>
#include <unordered_map>

namespace starpath {
namespace {

struct Tables {
  std::map<std::string, const ClassInfo*, std::less<>> byName;
  std::unordered_map<std::type_index, const ClassInfo*> byType;
};

Tables& TheTables() {
  static Tables tables;
  return tables;
}

// The last match, so that a class's own description wins over its base's.
template <class Member, class Test>
const Member* FindLast(const std::vector<Member>& members, Test matches) {
  const auto found = std::find_if(members.rbegin(), members.rend(), matches);
  return found == members.rend() ? nullptr : &*found;
}

}  // namespace

Value OperationInfo::Call(Reflected* self, std::span<const Value> arguments) const {
  if (!Takes(arguments.size())) {
    throw ValueError(fmt::format("{} does not take {} arguments", name, arguments.size()));
  }
  Value::List all(arguments.begin(), arguments.end());
  // Pads with nothing up to the full count, and the loop then puts in the defaults. With three
  // parameters, one default and two arguments, all[2] becomes defaults[0].
  all.resize(parameters);
  const std::span optional = std::span(all).last(defaults.size());
  for (size_t i = 0; i < optional.size(); ++i) {
    if (optional[i].IsNothing()) optional[i] = defaults[i];
  }
  Value result;
  ReadingPartOf({}, name, [&] { result = invoke(self, all); });
  return result;
}

bool ClassInfo::IsA(const ClassInfo& other) const {
  // One flat search is enough: Extends copies the base's own list before adding the base.
  return this == &other || std::ranges::count(bases, &other) > 0;
}

const FieldInfo* ClassInfo::FindField(std::string_view field) const {
  return FindLast(fields, [&](const FieldInfo& info) { return info.name == field; });
}

const OperationInfo* ClassInfo::FindOperation(std::string_view operation, size_t arguments) const {
  return FindLast(operations,
                  [&](const OperationInfo& info) { return info.name == operation && info.Takes(arguments); });
}

void ClassInfo::Fill(Reflected& self, const Value& description, const ReadContext& context,
                     std::initializer_list<std::string_view> otherKeys) const {
  // All keys are checked before any field is set, so an unknown one leaves the object untouched.
  // Read-only and static fields count as unknown here.
  for (const auto& [key, value] : description.AsMap()) {
    const FieldInfo* field = FindField(key);
    if ((field && field->set && !field->isStatic) || key == kPlaceKey || std::ranges::count(otherKeys, key))
      continue;
    ReadingPartOf(description, name, [&] { throw ValueError(fmt::format("unknown field '{}'", key)); });
  }
  // Goes by the fields rather than the keys, which gives setters a fixed order. Where a class
  // describes an inherited name again, both setters run, its own last.
  for (const FieldInfo& field : fields) {
    const Value& value = description[field.name];
    if (value.IsNothing() || !field.set) continue;
    ReadingPartOf(description, name + "." + field.name, [&] { field.set(&self, value, context); });
  }
}

const ClassInfo* Registry::Find(std::string_view name) {
  const auto found = TheTables().byName.find(name);
  return found == TheTables().byName.end() ? nullptr : found->second;
}

const ClassInfo* Registry::Of(const Reflected& thing) {
  // The type must match exactly: an unregistered class is not found through a registered base.
  const auto found = TheTables().byType.find(typeid(thing));
  return found == TheTables().byType.end() ? nullptr : found->second;
}

void Registry::Add(ClassInfo& info, std::string name, std::type_index type) {
  info.name = name;
  TheTables().byType[type] = &info;
  // The first class keeps the name. Under STARPATH_REGISTER this runs during static
  // initialization, where the exception ends the program.
  if (!TheTables().byName.emplace(std::move(name), &info).second) {
    throw std::logic_error("Two classes are registered as " + info.name);
  }
}

}  // namespace starpath
