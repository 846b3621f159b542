// Generation-checked references. Everything game code keeps a reference to (scene objects and the
// components on them) owns a slot in one table; a Ref holds the slot index and the generation it saw.
// Destroying the target bumps the generation, so every Ref to it reads as null from then on and no
// dangling pointer can be reached.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <string>
#include <vector>

namespace qv {

// Thrown when game code follows a null Ref. The engine catches it around every callback, logs it and
// goes on, so a missing object costs one message, not the game.
struct NullReference : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Handled;

namespace detail {
struct Slot {
  Handled* target = nullptr;
  uint32_t generation = 1;
};

class SlotTable {
 public:
  uint32_t acquire(Handled* target);
  void release(uint32_t index);
  const Slot& operator[](uint32_t index) const { return slots_[index]; }
  size_t live() const { return slots_.size() - free_.size(); }

 private:
  std::vector<Slot> slots_;
  std::vector<uint32_t> free_;
};

// Inline: every Ref read goes through it.
inline SlotTable& slotTable() {
  static SlotTable table;
  return table;
}
[[noreturn]] void throwNullReference(const char* what);
}  // namespace detail

// Base of everything a Ref can point to.
class Handled {
 public:
  Handled() : index_(detail::slotTable().acquire(this)), generation_(detail::slotTable()[index_].generation) {}
  Handled(const Handled&) = delete;
  Handled& operator=(const Handled&) = delete;
  virtual ~Handled() { detail::slotTable().release(index_); }
  uint32_t handleIndex() const { return index_; }
  uint32_t handleGeneration() const { return generation_; }

 private:
  uint32_t index_;
  uint32_t generation_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {
    if (target) {
      index_ = target->handleIndex();
      generation_ = target->handleGeneration();
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

  T* get() const {
    if (generation_ == 0) return nullptr;
    const detail::Slot& slot = detail::slotTable()[index_];
    return slot.generation == generation_ ? static_cast<T*>(slot.target) : nullptr;
  }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const {
    T* target = get();
    if (!target) detail::throwNullReference(typeid(T).name());
    return target;
  }
  T& operator*() const { return *operator->(); }
  bool operator==(const Ref& other) const { return get() == other.get(); }
  bool operator==(const T* other) const { return get() == other; }
  void reset() { index_ = 0, generation_ = 0; }

 private:
  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace qv
