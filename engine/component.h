// Components attach to scene objects. Behaviour is the component the game writes: it receives the
// lifecycle callbacks, named methods for messages and scheduled calls, and runs waiting routines.
//
// Callback order (see docs/engine.md):
//   first activation: awake, onEnable, then start before the behaviour's first step or frame;
//   each physics step: fixedUpdate of every behaviour (by executionOrder, then creation order), the
//   simulation, contact and trigger callbacks, delayed calls and routines, deferred destroys and loads;
//   each frame: update, routines waiting for the frame, lateUpdate;
//   deactivation: onDisable; destruction: onDisable (if enabled), then onDestroy.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"

namespace qv {

class Engine;
class GameObject;
class Collider2D;
class Rigidbody2D;
class Tinted;

// What a contact callback learns about the other party.
struct Collision {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* ownCollider = nullptr;    // ours
  Rigidbody2D* body = nullptr;          // the other collider's body (may be null for static colliders without one)
  GameObject* object = nullptr;         // the other collider's object
  GameObject* bodyObject = nullptr;     // the object of the other body (the "transform" of the contact)
  std::vector<Vec2> points;             // world contact points, stable order
  Vec2 relativeVelocity;                // other minus own at the first point, before the solver
  float relativeSpeed() const { return relativeVelocity.length(); }
};

class Component : public Handled {
 public:
  GameObject& object() const { return *object_; }
  Engine& engine() const;
  uint64_t serial() const { return serial_; }
  // A number for the component's class, given when it is attached to an object (0 before).
  uint32_t classNumber() const { return classNumber_; }
  // Its colour, for those that have one (sprites, labels, UI images and texts); null otherwise. Fades
  // and bars recolour every step: cheaper than a cross cast each time.
  virtual Tinted* tinted() { return nullptr; }

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class Engine;
  // Engine-internal hooks for components that mirror state elsewhere (bodies, colliders, renderers).
  virtual void attached() {}
  virtual void activated() {}
  virtual void deactivated() {}
  virtual void destroying() {}
  virtual void layerChanged() {}
  virtual void poseWritten() {}

  GameObject* object_ = nullptr;
  uint64_t serial_ = 0;
  uint32_t classNumber_ = 0;
};

namespace detail {
// The class number of `type`, the same for every component of that class; 1 and up.
uint32_t componentClassNumber(const std::type_info& type);
}  // namespace detail

// dynamic_cast<T*> of a component, with the answer kept per class: it is the same for every component
// of one class, and contact delivery and the lookups by type ask it for every component they pass.
template <class T>
T* componentCast(Component* c) {
  if (!c) return nullptr;
  static std::vector<int8_t> known;  // by class number: 0 not asked yet, 1 a T, -1 not a T
  uint32_t number = c->classNumber();
  int8_t answer = number < known.size() ? known[number] : 0;
  if (answer < 0) return nullptr;
  if constexpr (std::is_base_of_v<Component, T>) {
    if (answer > 0) return static_cast<T*>(c);
  }
  T* t = dynamic_cast<T*>(c);
  if (number != 0 && answer == 0) {
    if (known.size() <= number) known.resize(number + 1, 0);
    known[number] = t ? 1 : -1;
  }
  return t;
}

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lower runs first in every step and at start. See qv::order.
  virtual int executionOrder() const { return 0; }
  virtual const char* typeName() const { return "Behaviour"; }

  // Lifecycle.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  // Contacts reach every behaviour of an active object, enabled or not.
  virtual void onCollisionEnter(const Collision&) {}
  virtual void onCollisionExit(const Collision&) {}
  virtual void onTriggerEnter(Collider2D&) {}
  virtual void onTriggerStay(Collider2D&) {}
  virtual void onTriggerExit(Collider2D&) {}

  // Named methods, for messages and scheduled calls.
  void bind(std::string name, std::function<void()> method);
  bool hasMethod(std::string_view name) const;
  bool call(std::string_view name);

  // Delayed and repeating calls on the game clock, by method name. They go on while the object is
  // inactive and end when cancelled or when the behaviour is destroyed.
  void invoke(std::string_view method, double delay);
  void invokeRepeating(std::string_view method, double firstDelay, double period);
  void cancelInvoke(std::string_view method);
  void cancelInvoke();
  bool isInvoking(std::string_view method) const;

  void startRoutine(Routine routine);
  void stopAllRoutines();

 private:
  friend class Engine;
  struct Method {
    std::string name;
    std::function<void()> fn;
  };
  std::vector<Method> methods_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool startQueued_ = false;
  bool listed_ = false;
};

}  // namespace qv
