/*
 * Runs a script's enumerator as a host routine. Adaptor looks up its methods once, and Run steps
 * it, waits for what each step gives, and calls itself for an enumerator within another.
 */
#include "startup/scripts/routine_adapter.h"

#include "engine/registry/convert.h"
#include "engine/routine/waits.h"

namespace starpath::ScriptRoutineAdapter {
namespace {

// Only a boolean true counts, so a MoveNext that returns the number 1 ends the routine.
bool IsTrue(const Value& value) {
  return value.If<bool>() && *value.If<bool>();
}

}  // namespace

// The lookups use the member instance, which is initialized first, because the parameter has been
// moved from.
Adaptor::Adaptor(std::shared_ptr<ScriptObject> enumerator)
    : instance(std::move(enumerator)),
      moveNext_(instance->FindMethod("MoveNext")),
      current_(instance->FindMethod("Current")),
      reset_(instance->FindMethod("Reset")),
      dispose_(instance->FindMethod("Dispose")) {}

bool Adaptor::MoveNext() {
  return IsTrue(moveNext_());
}

Routine Run(Adaptor enumerator) {
  // Each step takes at least a frame, so that no script can hold one by stepping for ever.
  while (enumerator.MoveNext()) {
    const Value awaited = enumerator.Current();
    // A 1.5 waits 1.5 seconds; a value that is no number waits 0.
    co_await Seconds(awaited.If<int64_t>() || awaited.If<double>() ? FromValue<float>(awaited) : 0);
    // The pointer leads into awaited, which lives in the routine until the wait is over.
    if (const Value::Function* condition = awaited.If<Value::Function>()) {
      co_await Until([condition] { return IsTrue((*condition)({})); });
    } else if (auto inner = ScriptObject::In(awaited)) {
      co_await Run(Adaptor(std::move(inner)));
    }
  }
}

}  // namespace starpath::ScriptRoutineAdapter
