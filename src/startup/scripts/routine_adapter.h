#pragma once

#include <utility>

#include "engine/routine/routine.h"
#include "engine/script/script_domain.h"

namespace starpath::ScriptRoutineAdapter {

// A script's enumerator, which is an object with the methods MoveNext, Current, Reset and Dispose, as the
// host sees it. Any of them may be missing.
class Adaptor {
 public:
  explicit Adaptor(std::shared_ptr<ScriptObject> enumerator);
  Adaptor(Adaptor&&) = default;
  ~Adaptor() { Dispose(); }

  bool MoveNext();
  Value Current() { return current_(); }
  void Reset() { reset_(); }
  void Dispose() { std::exchange(dispose_, {})(); }
  std::string ToString() const { return instance->ToString(); }

 private:
  std::shared_ptr<ScriptObject> instance;
  ScriptMethod moveNext_, current_, reset_, dispose_;
};

// Steps the enumerator to its end. After each step it waits for what Current gives: a number of seconds,
// a function until that returns true, another enumerator, or else the next frame.
Routine Run(Adaptor enumerator);

}  // namespace starpath::ScriptRoutineAdapter
