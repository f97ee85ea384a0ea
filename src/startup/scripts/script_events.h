/*
 * Builds an enum of script events and an array of their names from a single macro list, so that
 * the number of an event is also the index of its name. NameOf gives the name by which the script
 * adaptor looks up a method, and the array's size sets how many lookups it can remember. A new
 * event needs just one entry in the list, spelled exactly like the script's method. The helper
 * macros are undefined at the end, so they do not reach the files that include this one.
 */
#pragma once

#include <array>

namespace starpath {

// The forwarding table: all that can reach a script, each as the name of the method that receives it.
// clang-format off
#define STARPATH_SCRIPT_EVENTS(EVENT)                                                               \
  EVENT(ParamsLoaded) EVENT(OnCreate) EVENT(OnStart) EVENT(OnDisable) EVENT(OnDestroy)              \
  EVENT(OnPhysicsStep) EVENT(OnFrame) EVENT(OnLateFrame)                                            \
  EVENT(OnTriggerBegin) EVENT(OnTriggerStay) EVENT(OnTriggerEnd)                                    \
  EVENT(OnCollisionBegin) EVENT(OnCollisionStay) EVENT(OnCollisionEnd)                              \
  EVENT(OnPointerDown) EVENT(OnPointerDrag) EVENT(OnPointerUp) EVENT(OnPointerClick)                \
  EVENT(OnPointerEnter) EVENT(OnPointerOver) EVENT(OnPointerExit)                                   \
  EVENT(OnAppFocus) EVENT(OnAppPause) EVENT(OnAppQuit)                                              \
  EVENT(OnVisible) EVENT(OnInvisible) EVENT(OnChildrenChanged) EVENT(OnParentChanged)               \
  EVENT(AnimationEvent1) EVENT(AnimationEvent2) EVENT(AnimationEvent3)                              \
  EVENT(AnimationEvent4) EVENT(AnimationEvent5) EVENT(AnimationEvent6)                              \
  EVENT(InvokeMethod1) EVENT(InvokeMethod2) EVENT(InvokeMethod3)                                    \
  EVENT(OnTweenComplete) EVENT(OnTweenUpdate)                                                       \
  /* Our engine never raises the rest. */                                                           \
  EVENT(OnTrigger3DBegin) EVENT(OnTrigger3DStay) EVENT(OnTrigger3DEnd)                              \
  EVENT(OnCollision3DBegin) EVENT(OnCollision3DStay) EVENT(OnCharacterHit)                          \
  EVENT(OnJointBroken) EVENT(OnJoint3DBroken) EVENT(OnParticleHit) EVENT(OnParticleZone)            \
  EVENT(OnAnimatorReach) EVENT(OnAnimatorMotion)                                                    \
  EVENT(OnBeforeCulling) EVENT(OnBeforeDrawing) EVENT(OnAfterDrawing) EVENT(OnDrawObject)           \
  EVENT(OnImmediateUi) EVENT(OnEditorMarks) EVENT(OnEditorMarksSelected)                            \
  EVENT(OnServerConnected) EVENT(OnServerReady)
// clang-format on

#define STARPATH_AS_ENUMERATOR(name) name,
// The # turns the entry into text, so EVENT(OnFrame) yields "OnFrame", with a comma behind it.
#define STARPATH_AS_TEXT(name) #name,

// Numbers follow the list from 0: ParamsLoaded is 0, OnCreate 1, OnStart 2. A new order changes
// the numbers, but the names move along with them.
enum class ScriptEvent { STARPATH_SCRIPT_EVENTS(STARPATH_AS_ENUMERATOR) };
// The comma after the last entry is allowed here and in the enum.
inline constexpr std::array kScriptEventNames = {STARPATH_SCRIPT_EVENTS(STARPATH_AS_TEXT)};

#undef STARPATH_AS_TEXT
#undef STARPATH_AS_ENUMERATOR
#undef STARPATH_SCRIPT_EVENTS

// There is no range check, so the event must be a declared enumerator.
inline const char* NameOf(ScriptEvent event) {
  return kScriptEventNames[static_cast<size_t>(event)];
}

}  // namespace starpath
