// Waiting routines: coroutines resumed when their seconds, steps or frame have come.
#include "engine/engine.h"

#include <algorithm>

#include "engine/internal/loop_time.h"
#include "engine/log.h"

namespace qv {

void Engine::addRoutine(Behaviour& b, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  if (!b.isActiveAndEnabled()) {
    logWarning(b.object().path() + ": routine not started, the behaviour is inactive");
    h.destroy();
    return;
  }
  routines_.push_back({Ref<Behaviour>(&b), h});
  resumeRoutine(routines_.back());
}

void Engine::resumeRoutine(RunningRoutine& r) {
  // The vector may grow while the routine runs, so work on the handle, not the reference.
  Routine::Handle h = r.handle;
  Ref<Behaviour> owner = r.owner;
  size_t index = static_cast<size_t>(&r - routines_.data());
  h.resume();
  RunningRoutine& after = routines_[index];
  if (h.done()) {
    if (auto error = h.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        if (Behaviour* b = owner.get()) reportException(*b, "routine", e);
      }
    }
    after.stopped = true;
    return;
  }
  WaitRequest w = h.promise().wait;
  after.waiting = w.kind;
  after.wakeTime = time_ + w.amount;
  after.wakeStep = stepCount_ + static_cast<uint64_t>(std::max(1.0, w.amount));
  // The next frame update: this one's successor if we are inside a frame update already.
  if (w.kind == WaitKind::Frame) after.wakeStep = frameCount_ + (inFrame_ ? 1 : 0);
}

void Engine::resumeRoutines(WaitKind phase) {
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    if (r.stopped) continue;
    if (!r.owner) {
      r.stopped = true;
      continue;
    }
    bool due = false;
    if (phase == WaitKind::Frame)
      due = r.waiting == WaitKind::Frame && r.wakeStep <= frameCount_;
    else if (r.waiting == WaitKind::Seconds)
      due = time_ + kTimeEpsilon >= r.wakeTime;
    else if (r.waiting == WaitKind::Steps)
      due = stepCount_ >= r.wakeStep;
    if (due) resumeRoutine(r);
  }
  for (auto& r : routines_)
    if (r.stopped && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

void Engine::stopRoutines(const Behaviour& b) {
  for (auto& r : routines_)
    if (r.owner.get() == &b) r.stopped = true;
}
}  // namespace qv
