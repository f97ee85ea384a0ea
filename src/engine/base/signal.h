#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/base/ref.h"

namespace starpath {

// An event with any number of listeners, which are called in the order in which they were added.
// A listener may change the signal, or destroy it, while it is being raised.
template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  void Add(Listener listener) { entries_.push_back({std::move(listener), std::nullopt}); }
  // This listener is called only for as long as its owner exists.
  void Add(Referable* owner, Listener listener) {
    std::erase_if(entries_, [](const Entry& entry) { return entry.Orphaned(); });
    entries_.push_back({std::move(listener), owner});
  }
  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }

  void operator()(Args... args) const {
    for (const Entry& entry : std::vector(entries_)) {
      if (!entry.Orphaned()) entry.listener(args...);
    }
  }

  // Those without an owner, which is what a copy of the signal's component takes over.
  std::vector<Listener> Listeners() const {
    std::vector<Listener> listeners;
    for (const Entry& entry : entries_) {
      if (!entry.owner) listeners.push_back(entry.listener);
    }
    return listeners;
  }

 private:
  struct Entry {
    Listener listener;
    std::optional<Ref<Referable>> owner;

    bool Orphaned() const { return owner && !*owner; }
  };
  std::vector<Entry> entries_;
};

}  // namespace starpath
