/*
 * Offers the tween starters to scripts and builds the calls by name that report a tween's progress
 * and end. The starters differ only in their template arguments, so one helper describes them all;
 * ValueTo has its own parameters and is described apart. In C++ and in scripts alike, the end of a
 * tween is reported through Report.
 */
#include "core/tween/tween_util.h"

#include "engine/scene/conversions.h"

namespace starpath {
namespace {

template <class Goal, TweenKind<Goal> Kind>
void DescribeStarter(Class<TweenUtil>& c, std::string name, TweenUtil::Starter<Goal, Kind>) {
  // Kind is part of the starter's type, so the lambda can make a fresh Starter and needs no
  // capture. That is what lets the plus sign below turn it into a plain function pointer.
  const auto start = [](const ObjectRef& go, const ObjectRef& target, Goal goal, float time, float speed,
                        const std::string& text, EaseType ease, LoopType loop) {
    TweenUtil::Starter<Goal, Kind>()(go, target, std::move(goal), time, speed, text, ease, loop);
  };
  // A function pointer carries no default arguments, so they are repeated here for the last five
  // parameters, from time to loop. They must match those of Starter.
  c.Operation(std::move(name), +start,
              {TweenUtil::kDefaultTime, 0, "", ToValue(EaseType::linear), ToValue(LoopType::none)});
}

}  // namespace

STARPATH_REGISTER(TweenUtil);

void TweenUtil::Describe(Class<TweenUtil>& c) {
  DescribeStarter(c, "MoveTo", MoveTo);
  DescribeStarter(c, "MoveFrom", MoveFrom);
  DescribeStarter(c, "MoveToPath", MoveToPath);
  DescribeStarter(c, "ScaleTo", ScaleTo);
  DescribeStarter(c, "ScaleFrom", ScaleFrom);
  DescribeStarter(c, "ScaleAdd", ScaleAdd);
  DescribeStarter(c, "ScaleBy", ScaleBy);
  DescribeStarter(c, "RotateTo", RotateTo);
  DescribeStarter(c, "RotateFrom", RotateFrom);
  DescribeStarter(c, "RotateAdd", RotateAdd);
  DescribeStarter(c, "RotateBy", RotateBy);
  DescribeStarter(c, "FadeTo", FadeTo);
  DescribeStarter(c, "FadeToCludechildre", FadeToCludechildre);
  DescribeStarter(c, "FadeFrom", FadeFrom);
  DescribeStarter(c, "FadeFromCludechildre", FadeFromCludechildre);
  // Four defaults, not five, since ValueTo has no speed.
  c.Operation("ValueTo", &ValueTo, {kDefaultTime, "", ToValue(EaseType::linear), ToValue(LoopType::none)});
}

void TweenUtil::ValueTo(const ObjectRef& go, const ObjectRef& target, float from, float to, float time,
                        const std::string& completeparams, EaseType easeType, LoopType loopType) {
  Tween::ValueTo(
      go, from, to, NamedCall{target, "OnTweenUpdate", {}},
      {.time = time, .ease = easeType, .loop = loopType, .onComplete = Report(target, completeparams)});
}

std::function<void()> TweenUtil::Report(const ObjectRef& target, const std::string& completeparams) {
  return NamedCall{target, "OnTweenComplete", completeparams};
}

}  // namespace starpath
