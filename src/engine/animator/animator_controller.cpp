/*
 * Reads a controller from its document and replaces the names in it with indices. Parameters and
 * the names of all the states are listed first, because a transition may lead to a state that is
 * read later. ReadState then fills in one state at a time, and on the way adds to the lists of
 * targets and pictures that the states share. The records further up mirror the document and are
 * gone once the constructor returns.
 */
#include "engine/animator/animator_controller.h"

#include "engine/registry/registry.h"

namespace starpath {
namespace {

// The index of the element, which is added if it is new.
template <class T>
int Enlist(std::vector<T>& all, const T& element) {
  // A search that finds nothing gives the size of the list, which is just the index that the new
  // element then gets. Equal targets in two states therefore come out as the same channel.
  const int index = std::ranges::find(all, element) - all.begin();
  if (index == std::ssize(all)) all.push_back(element);
  return index;
}

}  // namespace

struct AnimatorController::TransitionRecord {
  static void Describe(Record<TransitionRecord>& r) {
    using Self = TransitionRecord;
    r.Field("to", &Self::to).Field("exitTime", &Self::exitTime);
    r.Field("when", &Self::when).Field("unless", &Self::unless);
  }

  std::string to;
  std::optional<float> exitTime;  // Without any condition, the transition waits for the state's end.
  std::optional<std::string> when;
  std::optional<std::string> unless;
};

struct AnimatorController::StateRecord : TimelineRecord {
  static void Describe(Record<StateRecord>& r) {
    DescribeTimeline(r).Field("loop", &StateRecord::loop).Field("events", &StateRecord::events);
    r.Field("transitions", &StateRecord::transitions);
  }

  bool loop = false;
  std::vector<Event> events;
  std::vector<TransitionRecord> transitions;
};

struct AnimatorController::Document {
  static void Describe(Record<Document>& r) {
    r.Field("states", &Document::states).Field("default", &Document::defaultState);
    r.Field("booleans", &Document::booleans).Field("triggers", &Document::triggers);
    r.Field("fromAnyState", &Document::fromAnyState);
  }

  std::map<std::string, StateRecord> states;
  std::optional<std::string> defaultState;
  std::vector<std::string> booleans;
  std::vector<std::string> triggers;
  std::vector<TransitionRecord> fromAnyState;
};

STARPATH_REGISTER(AnimatorController);

void AnimatorController::Event::Describe(Record<Event>& r) {
  r.Field("time", &Event::time).Field("call", &Event::call).Field("argument", &Event::argument);
}

AnimatorController::AnimatorController(const Value& value, const ReadContext& context) {
  const auto document = FromValue<Document>(value, context);
  // Booleans and triggers share one list, so a transition needs only one index to name either.
  for (const std::string& name : document.booleans) parameters_.push_back({name, false});
  for (const std::string& name : document.triggers) parameters_.push_back({name, true});
  // The map hands out the states sorted by name, so their indices follow that order and not the
  // one in the document.
  for (const auto& [name, state] : document.states) states_.emplace_back().name = name;
  // The list of states no longer grows from here on, so the reference that ReadState keeps into it
  // stays valid.
  for (int i = 0; i < std::ssize(states_); ++i) {
    ReadingPartOf({}, "state " + states_[i].name, [&] { ReadState(i, document, context); });
  }
  if (document.defaultState) defaultState_ = RequireName(states_, *document.defaultState, "state");
}

AnimatorController::Transition AnimatorController::Resolve(const TransitionRecord& record) const {
  const auto parameter = [this](const std::optional<std::string>& name) {
    return name ? RequireName(parameters_, *name, "parameter") : -1;
  };
  // With a condition and no exit time this gives 0, so the condition alone decides; with neither
  // it gives 1, one full pass. A written exit time such as 0.5 counts in both cases. A condition
  // that is left out becomes -1.
  return {RequireName(states_, record.to, "state"),
          record.exitTime.value_or(record.when || record.unless ? 0 : 1), parameter(record.when),
          parameter(record.unless)};
}

void AnimatorController::ReadState(int index, const Document& document, const ReadContext& context) {
  State& state = states_[index];
  const StateRecord& record = document.states.at(state.name);
  const auto channel = [&](const TimelineRecord::Track& track) {
    return Enlist(targets_, {track.target, track.property});
  };
  const auto picture = [&](int, const std::string& path) {
    return Enlist(pictures_, FromValue<PicturePtr>(path, context));
  };
  state.loop = record.loop;
  state.timeline = Timeline(record, {channel, picture});
  state.events = record.events;
  // Events at the same time stay in the order of the document. The check below relies on the last
  // event being the latest.
  std::ranges::stable_sort(state.events, {}, &Event::time);
  if (!state.events.empty() && state.events.back().time > record.length + Timeline::kInstant) {
    throw ValueError("an event comes after the end");
  }

  // These go in before the state's own transitions, since the first that can be taken wins.
  for (const TransitionRecord& entry : document.fromAnyState) {
    // A boolean would start its state over and over.
    const Transition transition = Resolve(entry);
    // A transition back into its own state is kept only if a trigger sets it off, as taking it
    // clears the trigger. `when` may be -1, so it is tested before it serves as an index.
    const bool triggered = transition.when >= 0 && parameters_[transition.when].isTrigger;
    if (transition.to != index || triggered) state.transitions.push_back(transition);
  }
  for (const TransitionRecord& entry : record.transitions) state.transitions.push_back(Resolve(entry));
}

}  // namespace starpath
