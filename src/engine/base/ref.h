#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>

namespace starpath {

// The root of everything whose fields and operations the registry can describe.
class Reflected {
 public:
  Reflected() = default;
  Reflected(const Reflected&) = delete;
  Reflected& operator=(const Reflected&) = delete;
  virtual ~Reflected() = default;
};

// Something that has one owner, and that all others point to with a Ref.
class Referable : public Reflected {
 public:
  ~Referable() override { Vanish(); }

 protected:
  // Makes every Ref test false, ahead of the destructors.
  void Vanish() { *alive_ = false; }

 private:
  template <class>
  friend class Ref;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

struct MissingReference : std::logic_error {
  MissingReference() : logic_error("An object or component is missing, or was used after its destruction") {}
};

// A handle that tests false once its target is gone. Following it then throws MissingReference, which
// ends the running hook or routine with an error in the log rather than with a crash.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), alive_(target ? target->Referable::alive_ : nullptr) {}
  template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
  Ref(const Ref<U>& other) : Ref(other.Get()) {}

  // Null when the target is gone.
  T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
  T* operator->() const { return Get() ? target_ : throw MissingReference(); }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* target_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace starpath
