// Delayed and repeating calls of behaviours' bound methods, by name, kept in due order. The engine
// runs the due ones after each step.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"

namespace qv {

class Scheduler {
 public:
  // Calls `method` `delay` seconds after `now`, then every `period` seconds (below 0: once). Periods
  // shorter than `shortestPeriod` are stretched to it; an unknown method is logged and dropped.
  void schedule(Behaviour& behaviour, std::string_view method, double now, double delay, double period,
                double shortestPeriod);
  // Also a call that is running right now: a repeating one then ends there.
  void cancel(const Behaviour& behaviour, std::string_view method);  // empty = all
  bool isScheduled(const Behaviour& behaviour, std::string_view method) const;
  // Runs every call due by `now`, in due order, then creation order.
  void runDue(double now);
  void clear() { calls_.clear(); }

 private:
  struct Call {
    Ref<Behaviour> target;
    std::string method;
    double due;
    double period;  // < 0: once
    uint64_t sequence;
    bool cancelled = false;
  };

  std::vector<Call> calls_;  // heap on (due, sequence)
  Call* running_ = nullptr;
  uint64_t nextSequence_ = 1;
};

}  // namespace qv
