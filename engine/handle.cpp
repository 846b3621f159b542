#include "engine/handle.h"

namespace qv::detail {

uint32_t SlotTable::acquire(Handled* target) {
  uint32_t index;
  if (!free_.empty()) {
    index = free_.back();
    free_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back({});
  }
  slots_[index].target = target;
  return index;
}

void SlotTable::release(uint32_t index) {
  Slot& slot = slots_[index];
  slot.target = nullptr;
  // Generation 0 is what a null Ref holds, so skip it when wrapping.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(index);
}

void throwNullReference(const char* what) {
  throw NullReference(std::string("null reference to ") + what);
}

}  // namespace qv::detail
