// Waiting routines: the coroutines behaviours start, resumed by the engine when the seconds, steps
// or frame they wait for have come.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/routine.h"

namespace qv {

class Engine;

class Routines {
 public:
  explicit Routines(Engine& engine) : engine_(engine) {}

  // Runs the routine to its first wait at once; an inactive behaviour's is logged and dropped.
  void start(Behaviour& behaviour, Routine routine);
  // Resumes the routines due in this phase: Steps after a step (seconds and steps), Frame in a frame.
  void resumeDue(WaitKind phase);
  // Marks the behaviour's routines stopped; their frames go at the next dropStopped.
  void stop(const Behaviour& behaviour);
  void dropStopped();
  // Destroys every routine's frame, without resuming any.
  void destroyAll();

 private:
  struct Running {
    Ref<Behaviour> owner;
    Routine::Handle handle;
    double wakeTime = 0;
    uint64_t wakeStep = 0;
    WaitKind waiting = WaitKind::None;
    bool stopped = false;
  };

  void resume(Running& routine);

  Engine& engine_;
  std::vector<Running> running_;
};

}  // namespace qv
