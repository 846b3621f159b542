// The loop: frames, the fixed steps inside them, and the time scale and frame rate.
#include "engine/engine.h"

#include <cmath>

#include "engine/input/device_input.h"
#include "engine/input/touch_input.h"
#include "engine/internal/loop_time.h"
#include "engine/internal/routines.h"
#include "engine/internal/scheduler.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/ui/event_system.h"

namespace qv {

#define QV_FOR_EACH_RUNNING(CALL, WHAT)                                                   \
  do {                                                                                    \
    ++iterating_;                                                                         \
    for (size_t i = 0; i < behaviours_.size(); ++i) {                                     \
      Behaviour* b = behaviours_[i];                                                      \
      if (!b || !b->started_ || !b->enabled_ || !b->object_->activeInHierarchy_ ||        \
          b->object_->destroyPending_)                                                    \
        continue;                                                                         \
      try {                                                                               \
        b->CALL();                                                                        \
      } catch (const std::exception& e) {                                                 \
        reportException(*b, WHAT, e);                                                     \
      }                                                                                   \
    }                                                                                     \
    --iterating_;                                                                         \
    compactBehaviours();                                                                  \
  } while (0)
void Engine::setTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    logError("refused time scale " + std::to_string(scale));
    return;
  }
  // The game starts again after standing still: the touches made meanwhile were made on what held it
  // (the tutorial, the pause, an ad card), so no step sees them and the tap that closed it starts no stick.
  if (timeScale_ == 0 && scale > 0) input_->forgetUnseenInSteps();
  timeScale_ = scale;
}

void Engine::setTargetFrameRate(int fps) {
  if (fps < 1 || fps > 1000) {
    logError("refused target frame rate " + std::to_string(fps));
    return;
  }
  targetFrameRate_ = fps;
}

void Engine::endOfStep() {
  flushDestroys();
  if (pendingScene_ >= 0) doLoadScene(pendingScene_);
}

void Engine::step() {
  if (beforeStep) beforeStep(stepCount_);
  input_->beginStep();
  flushStarts();
  QV_FOR_EACH_RUNNING(fixedUpdate, "fixedUpdate");
  physics_->step(fixedDeltaTime());
  ++stepCount_;
  time_ = static_cast<double>(stepCount_) * config_.fixedDeltaTime;
  scheduler_->runDue(time_);
  routines_->resumeDue(WaitKind::Steps);
  endOfStep();
  if (afterStep) afterStep(stepCount_);
}

void Engine::frameUpdate() {
  inFrame_ = true;
  flushStarts();
  QV_FOR_EACH_RUNNING(update, "update");
  routines_->resumeDue(WaitKind::Frame);
  QV_FOR_EACH_RUNNING(lateUpdate, "lateUpdate");
  endOfStep();
  inFrame_ = false;
  ++frameCount_;
}

void Engine::runFrame(double frameSeconds) {
  frameSeconds_ = frameSeconds;
  if (pendingScene_ >= 0) doLoadScene(pendingScene_);
  // Pointer events first, so the steps of this frame read what the UI made of them.
  input_->beginFrame();
  devices_->beginFrame();
  flushStarts();
  events_->process(*input_);
  double dt = config_.fixedDeltaTime;
  accumulator_ += frameSeconds * timeScale_;
  int steps = 0;
  while (accumulator_ + kTimeEpsilon >= dt) {
    if (stopRequested_) {
      accumulator_ = 0;
      break;
    }
    if (steps == config_.maxStepsPerFrame) {
      accumulator_ = 0;  // too far behind: drop the backlog rather than spiral
      break;
    }
    accumulator_ -= dt;
    step();
    ++steps;
  }
  // A stop still finishes the frame, so the host can draw the state after the last step.
  frameUpdate();
}

}  // namespace qv
