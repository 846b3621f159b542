// Delayed and repeating calls of bound methods by name, run between steps in due order.
#include "engine/engine.h"

#include <algorithm>

#include "engine/internal/loop_time.h"
#include "engine/log.h"

namespace qv {

namespace {
bool callLater(const auto& a, const auto& b) {
  return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}
}  // namespace

void Engine::schedule(Behaviour& b, std::string_view method, double delay, double period) {
  if (!b.hasMethod(method)) {
    logWarning(b.object().path() + ": cannot schedule unknown method " + std::string(method));
    return;
  }
  if (period >= 0 && period < fixedDeltaTime()) period = fixedDeltaTime();
  calls_.push_back({Ref<Behaviour>(&b), std::string(method), time_ + std::max(0.0, delay), period, nextCallSequence_++});
  std::push_heap(calls_.begin(), calls_.end(), [](auto& a, auto& c) { return callLater(a, c); });
}

void Engine::cancelScheduled(const Behaviour& b, std::string_view method) {
  auto matches = [&](const ScheduledCall& c) { return c.target.get() == &b && (method.empty() || c.method == method); };
  for (auto& c : calls_)
    if (matches(c)) c.cancelled = true;
  if (runningCall_ && matches(*runningCall_)) runningCall_->cancelled = true;
}

bool Engine::isScheduled(const Behaviour& b, std::string_view method) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.target.get() == &b && (method.empty() || c.method == method)) return true;
  return false;
}

void Engine::runScheduled() {
  auto later = [](auto& a, auto& c) { return callLater(a, c); };
  while (!calls_.empty() && calls_.front().due <= time_ + kTimeEpsilon) {
    std::pop_heap(calls_.begin(), calls_.end(), later);
    ScheduledCall call = std::move(calls_.back());
    calls_.pop_back();
    Behaviour* b = call.target.get();
    if (call.cancelled || !b || b->object_->destroyPending_) continue;
    runningCall_ = &call;
    b->call(call.method);
    runningCall_ = nullptr;
    if (call.period >= 0 && !call.cancelled && call.target) {
      call.due += call.period;
      calls_.push_back(std::move(call));
      std::push_heap(calls_.begin(), calls_.end(), later);
    }
  }
}
}  // namespace qv
