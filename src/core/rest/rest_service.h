#pragma once

#include <string>

#include "core/app/singleton.h"
#include "engine/base/time.h"

namespace starpath {

// Counts the day's play across runs of the app, and sends the child to the scene "Rest" for five
// minutes once the limit that the parents chose has passed. The total is stored whenever the app is
// paused and when a rest begins; a rest that is under way survives a restart. Main thread only.
//
// Play counts only between BeginPlay and PausePlay, which the global UI service calls when the app gains
// its focus and when it is paused, so that time in the background is neither counted nor lost.
class RestService : public Singleton<RestService> {
 public:
  static constexpr int kRestSeconds = 300;
  static constexpr auto kRestScene = "Rest";

  // Reads the stored state, and picks up a rest that is not yet over.
  RestService();

  // 0 switches the limit off. The stretch of play starts again from now.
  void SetRestMinute(int minute);
  void BeginPlay();
  void PausePlay();
  // Ends the rest: back to the scene that it interrupted, or to the map after a restart.
  void ResetPlayTime();
  // Once a second.
  void CheckPlayTime();

  bool InRest() const { return inRest == 1; }
  // Today's play so far, in whole seconds.
  int PlayedSeconds() const;
  // Until the rest ends by itself; 0 when there is none.
  int RestSecondsLeft() const;

 private:
  // Whether the active scene may give way to a rest.
  static bool CheckCanRestScene();
  void SetInRest(int resting);
  void StartRest();
  int SecondsOfThisStretch() const;

  int lastPlayDay = 0;
  int totalPlayTime = 0;
  Calendar::Moment beginTime;
  int inRest = 0;
  Calendar::Moment beginRestTime;
  std::string preSceneName;  // Empty when the rest was picked up after a restart.
  bool catchUpRest = false;
  int restMinute = 0;
  // Between BeginPlay and PausePlay, whether or not a rest runs, so that a second pause adds nothing.
  bool playing_ = false;
};

}  // namespace starpath
