#include "engine/component.h"

#include "engine/engine.h"
#include "engine/log.h"

namespace qv {

Engine& Component::engine() const { return object_->engine(); }

void Behaviour::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  object().engine().behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && object().activeInHierarchy() && !object().destroyed();
}

void Behaviour::bind(std::string name, std::function<void()> method) {
  for (auto& m : methods_)
    if (m.name == name) {
      m.fn = std::move(method);
      return;
    }
  methods_.push_back({std::move(name), std::move(method)});
}

bool Behaviour::hasMethod(std::string_view name) const {
  for (auto& m : methods_)
    if (m.name == name) return true;
  return false;
}

bool Behaviour::call(std::string_view name) {
  for (auto& m : methods_)
    if (m.name == name) {
      auto fn = m.fn;  // the method may rebind itself
      object().engine().guarded(*this, m.name.c_str(), fn);
      return true;
    }
  logWarning(object().path() + ": no method named " + std::string(name));
  return false;
}

void Behaviour::invoke(std::string_view method, double delay) { object().engine().schedule(*this, method, delay, -1); }

void Behaviour::invokeRepeating(std::string_view method, double firstDelay, double period) {
  object().engine().schedule(*this, method, firstDelay, period);
}

void Behaviour::cancelInvoke(std::string_view method) { object().engine().cancelScheduled(*this, method); }
void Behaviour::cancelInvoke() { object().engine().cancelScheduled(*this, {}); }
bool Behaviour::isInvoking(std::string_view method) const { return object().engine().isScheduled(*this, method); }

void Behaviour::startRoutine(Routine routine) { object().engine().addRoutine(*this, std::move(routine)); }
void Behaviour::stopAllRoutines() { object().engine().stopRoutines(*this); }

}  // namespace qv
