/*
 * Turns what a document writes into live objects and handlers, and back into values. ResolveObject
 * finds objects by handle or path; NamedCall::From uses it for both target and argument, and
 * checks that a handler exists while the scene is being read.
 */
#include "engine/scene/conversions.h"

#include <fmt/core.h>

#include "engine/scene/component.h"

namespace starpath {

ObjectRef ResolveObject(const Value& value, const ReadContext& context) {
  if (value.IsNothing()) return {};
  if (const Value::Handle* handle = value.If<Value::Handle>()) {
    if (const auto* component = dynamic_cast<Component*>(handle->Get())) return component->Object();
    return dynamic_cast<SceneObject*>(handle->Get());
  }
  const std::string* path = value.If<std::string>();
  if (!path || !context.owner) value.Reject("an object");
  if (*path == ".") return context.owner;
  // The nearest scope wins: a match below the owner hides one of the same name below its parent.
  for (ObjectRef scope = context.owner; scope; scope = scope->Parent()) {
    if (ObjectRef found = scope->Descendant(*path)) return found;
  }
  // An owner outside the world, then, never gets tied to an object in it.
  if (context.owner->IsWithin(&SceneObject::World())) {
    if (ObjectRef found = SceneObject::Find(*path)) return found;
  }
  throw ValueError(fmt::format("there is no object '{}'", *path));
}

NamedCall NamedCall::From(const Value& value, const ReadContext& context, size_t callbackArguments) {
  if (!value["call"].If<std::string>()) value.Reject("a function or a call");
  // An argument written {object = "path"} is that object, found as the scene is read.
  Value argument = value["argument"];
  if (argument["object"].If<std::string>())
    argument = starpath::ToValue(ResolveObject(argument["object"], context));
  NamedCall call{ResolveObject(value["target"], context), *value["call"].If<std::string>(), argument};
  // A written argument replaces those of the callback, so a callback with two arguments then needs
  // a handler that takes one.
  const size_t arguments = call.argument.IsNothing() ? callbackArguments : 1;
  if (!call.target) {
    call.target = context.owner;
    while (call.target && !call.target->Answers(call.operation, arguments))
      call.target = call.target->Parent();
  }
  // Also checks a target that was given; for that one there is no search upwards.
  if (!call.target || !call.target->Answers(call.operation, arguments)) {
    throw ValueError(fmt::format("unknown handler '{}'", call.operation));
  }
  return call;
}

Value NamedCall::ToValue() const {
  if (!target) return {};
  return Value::Map{{"call", operation}, {"argument", argument}, {"target", starpath::ToValue(target)}};
}

}  // namespace starpath
