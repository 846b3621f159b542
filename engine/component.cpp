/*
 * Keeps a behaviour's named methods and hands its timing to the engine: delayed calls go to the
 * scheduler, routines to the routine runner. Calls that need the engine reach it through the
 * owning object, so the component must be attached first.
 */
#include "engine/component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/engine.h"
#include "engine/internal/routines.h"
#include "engine/internal/scheduler.h"
#include "engine/log.h"

namespace qv {

Engine& Component::engine() const { return object_->engine(); }

uint32_t detail::componentClassNumber(const std::type_info& type) {
  static std::unordered_map<std::type_index, uint32_t> numbers;
  // Numbers follow the order in which classes are first asked for, so they are unfit for saved
  // data. Starting at 1 leaves 0 for components not yet attached, whose answers componentCast does
  // not store.
  auto [at, added] = numbers.try_emplace(type, static_cast<uint32_t>(numbers.size() + 1));
  (void)added;
  return at->second;
}

void Behaviour::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  // Set before the engine is told, so code it runs in response already sees the new state.
  enabled_ = enabled;
  object().engine().behaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && object().activeInHierarchy() && !object().destroyed();
}

void Behaviour::bind(std::string name, std::function<void()> method) {
  // Binding a name again replaces its method, so each name has one entry.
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

void Behaviour::invoke(std::string_view method, double delay) {
  Engine& e = object().engine();
  // The -1 stands where invokeRepeating passes its period: this call does not repeat.
  e.scheduler().schedule(*this, method, e.time(), delay, -1, e.fixedDeltaTime());
}

void Behaviour::invokeRepeating(std::string_view method, double firstDelay, double period) {
  Engine& e = object().engine();
  e.scheduler().schedule(*this, method, e.time(), firstDelay, period, e.fixedDeltaTime());
}

void Behaviour::cancelInvoke(std::string_view method) { object().engine().scheduler().cancel(*this, method); }
void Behaviour::cancelInvoke() { object().engine().scheduler().cancel(*this, {}); }
bool Behaviour::isInvoking(std::string_view method) const { return object().engine().scheduler().isScheduled(*this, method); }

void Behaviour::startRoutine(Routine routine) { object().engine().routines().start(*this, std::move(routine)); }
void Behaviour::stopAllRoutines() { object().engine().routines().stop(*this); }

}  // namespace qv
