/*
 * Keeps delayed and repeating method calls on behaviours in a heap with the earliest due on top,
 * ties in scheduling order. runDue pops what has come due, runs it and pushes repeating calls
 * back, while cancel only sets a flag that runDue checks.
 */
#include "engine/internal/scheduler.h"

#include <algorithm>

#include "engine/internal/loop_time.h"
#include "engine/log.h"
#include "engine/object.h"

namespace qv {

namespace {
bool callLater(const auto& a, const auto& b) {
  return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}
}  // namespace

void Scheduler::schedule(Behaviour& b, std::string_view method, double now, double delay, double period,
                         double shortestPeriod) {
  if (!b.hasMethod(method)) {
    logWarning(b.object().path() + ": cannot schedule unknown method " + std::string(method));
    return;
  }
  // A negative period means a single call. A period of zero would leave the call due again at
  // once, and runDue would never finish.
  if (period >= 0 && period < shortestPeriod) period = shortestPeriod;
  calls_.push_back({Ref<Behaviour>(&b), std::string(method), now + std::max(0.0, delay), period, nextSequence_++});
  std::push_heap(calls_.begin(), calls_.end(), [](auto& a, auto& c) { return callLater(a, c); });
}

void Scheduler::cancel(const Behaviour& b, std::string_view method) {
  auto matches = [&](const Call& c) { return c.target.get() == &b && (method.empty() || c.method == method); };
  // Flagging instead of erasing leaves the heap order intact. The call being run is off the heap,
  // so running_ is checked separately.
  for (auto& c : calls_)
    if (matches(c)) c.cancelled = true;
  if (running_ && matches(*running_)) running_->cancelled = true;
}

bool Scheduler::isScheduled(const Behaviour& b, std::string_view method) const {
  for (auto& c : calls_)
    if (!c.cancelled && c.target.get() == &b && (method.empty() || c.method == method)) return true;
  return false;
}

void Scheduler::runDue(double now) {
  auto later = [](auto& a, auto& c) { return callLater(a, c); };
  while (!calls_.empty() && calls_.front().due <= now + kTimeEpsilon) {
    std::pop_heap(calls_.begin(), calls_.end(), later);
    Call call = std::move(calls_.back());
    calls_.pop_back();
    Behaviour* b = call.target.get();
    if (call.cancelled || !b || b->object().destroyed()) continue;
    running_ = &call;
    b->call(call.method);
    running_ = nullptr;
    if (call.period >= 0 && !call.cancelled && call.target) {
      // Counting from the due time, not from now, avoids drift: due 1.0 with period 0.5 at now 2.1
      // runs for 1.0, 1.5 and 2.0, then waits for 2.5.
      call.due += call.period;
      calls_.push_back(std::move(call));
      std::push_heap(calls_.begin(), calls_.end(), later);
    }
  }
}

}  // namespace qv
