#pragma once

#include <tuple>

#include "engine/routine/routine.h"
#include "support/stage.h"

namespace starpath {

// Runs requests to their end.
class ApiFixture : public ::testing::Test {
 protected:
  void Finish(Routine routine) {
    const RoutineHandle handle = host.Start(std::move(routine));
    stage.WaitUntil([&] { return !handle.IsRunning(); });
  }

  // Calls an endpoint with all its arguments but the callback, and returns what that was given, as a tuple.
  template <class... Params, class... Args>
  auto Ask(Routine (*endpoint)(Params...), Args... args) {
    using Callback = std::tuple_element_t<sizeof...(Args), std::tuple<Params...>>;
    decltype(ArgumentsOf(Callback())) answer;
    int calls = 0;
    Finish(endpoint(args..., [&](const auto&... given) {
      answer = std::tuple(given...);
      ++calls;
    }));
    EXPECT_EQ(calls, 1);
    return answer;
  }

  Stage stage;
  RoutineHost host;

 private:
  template <class... Args>
  static std::tuple<std::decay_t<Args>...> ArgumentsOf(std::function<void(Args...)>);
};

}  // namespace starpath
