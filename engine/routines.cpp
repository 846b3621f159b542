/*
 * Runs coroutines on behalf of behaviours and owns their handles from start() on. Each resume runs
 * a routine to its next wait, then stores that wait as a wake time or count, which resumeDue()
 * later compares with the engine's clocks. Stopping only marks an entry; dropStopped() destroys
 * the marked ones at the end of a pass.
 */
#include "engine/internal/routines.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/internal/loop_time.h"
#include "engine/log.h"

namespace qv {

void Routines::start(Behaviour& b, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  if (!b.isActiveAndEnabled()) {
    logWarning(b.object().path() + ": routine not started, the behaviour is inactive");
    h.destroy();
    return;
  }
  running_.push_back({Ref<Behaviour>(&b), h});
  // The coroutine is created suspended, so this runs its body up to the first wait before start()
  // returns.
  resume(running_.back());
}

void Routines::resume(Running& r) {
  // The vector may grow while the routine runs, so work on the handle, not the reference.
  Routine::Handle h = r.handle;
  Ref<Behaviour> owner = r.owner;
  // start() appends and stop() only marks, so the index still finds this entry after the vector
  // has moved.
  size_t index = static_cast<size_t>(&r - running_.data());
  h.resume();
  Running& after = running_[index];
  if (h.done()) {
    if (auto error = h.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        if (Behaviour* b = owner.get()) engine_.reportException(*b, "routine", e);
      }
    }
    after.stopped = true;
    return;
  }
  WaitRequest w = h.promise().wait;
  after.waiting = w.kind;
  after.wakeTime = engine_.time_ + w.amount;
  // At least one step: waitSteps(0) asked at step 10 wakes at step 11.
  after.wakeStep = engine_.stepCount_ + static_cast<uint64_t>(std::max(1.0, w.amount));
  // The next frame update: this one's successor if we are inside a frame update already.
  if (w.kind == WaitKind::Frame) after.wakeStep = engine_.frameCount_ + (engine_.inFrame_ ? 1 : 0);
}

void Routines::resumeDue(WaitKind phase) {
  // Routines started during this pass have already run to their first wait, so they are left for
  // the next pass.
  size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    Running& r = running_[i];
    if (r.stopped) continue;
    if (!r.owner) {
      r.stopped = true;
      continue;
    }
    bool due = false;
    if (phase == WaitKind::Frame)
      due = r.waiting == WaitKind::Frame && r.wakeStep <= engine_.frameCount_;
    else if (r.waiting == WaitKind::Seconds)
      due = engine_.time_ + kTimeEpsilon >= r.wakeTime;
    else if (r.waiting == WaitKind::Steps)
      due = engine_.stepCount_ >= r.wakeStep;
    if (due) resume(r);
  }
  dropStopped();
}

// A routine may stop its own behaviour while running, and a coroutine must not be destroyed until
// it is suspended.
void Routines::stop(const Behaviour& b) {
  for (auto& r : running_)
    if (r.owner.get() == &b) r.stopped = true;
}

void Routines::dropStopped() {
  for (auto& r : running_)
    if (r.stopped && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(running_, [](const Running& r) { return !r.handle; });
}

void Routines::destroyAll() {
  for (auto& r : running_)
    if (r.handle) r.handle.destroy();
  running_.clear();
}

}  // namespace qv
