#pragma once

#include "engine/keyframes/timeline.h"
#include "engine/render/picture.h"

namespace starpath {

// The states of an animator and the ways between them. It never changes, and animators share it.
class AnimatorController : public Asset {
 public:
  static constexpr std::string_view kExtension = ".json";

  // What one channel moves. The empty path is the animator's own object.
  struct Target {
    std::string path;
    Animated property;

    bool operator==(const Target&) const = default;
  };

  // A trigger is a boolean that is cleared by the transition that it lets through.
  struct Parameter {
    std::string name;
    bool isTrigger;
  };

  // Is taken once all of its conditions hold.
  struct Transition {
    int to;
    float exitTime;  // A normalised time.
    int when;        // A parameter that is set, or -1.
    int unless;      // One that is not, or -1.
  };

  // Calls a handler on the animator's object, in every pass.
  struct Event {
    static void Describe(Record<Event>& r);

    float time = 0;
    std::string call;
    Value argument;
  };

  struct State {
    std::string name;
    bool loop = false;
    Timeline timeline;
    std::vector<Event> events;            // By time.
    std::vector<Transition> transitions;  // The first that can be taken is; those from any state lead.
  };

  AnimatorController() = default;
  explicit AnimatorController(const AssetFile& file) : AnimatorController(Value::FromJson(file.Read())) {}
  // Throws ValueError for a fault in the document.
  explicit AnimatorController(const Value& document, const ReadContext& context = {});

  const std::vector<State>& States() const { return states_; }
  // -1 when the animator rests until it is told to play.
  int DefaultState() const { return defaultState_; }
  const std::vector<Parameter>& Parameters() const { return parameters_; }
  // One for each channel.
  const std::vector<Target>& Targets() const { return targets_; }
  // What the value of a picture channel is an index into.
  const std::vector<PicturePtr>& Pictures() const { return pictures_; }

 private:
  struct TransitionRecord;
  struct StateRecord;
  struct Document;

  Transition Resolve(const TransitionRecord& record) const;
  void ReadState(int index, const Document& document, const ReadContext& context);

  std::vector<State> states_;
  int defaultState_ = -1;
  std::vector<Parameter> parameters_;
  std::vector<Target> targets_;
  std::vector<PicturePtr> pictures_;
};

using AnimatorControllerPtr = std::shared_ptr<AnimatorController>;

}  // namespace starpath
