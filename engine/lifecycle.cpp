// Behaviour lifecycle: awake, enable and disable as objects activate and deactivate, the run
// order, start, and contact and trigger callbacks.
#include "engine/engine.h"

#include <algorithm>

#include "engine/internal/routines.h"
#include "engine/log.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Activation

void Engine::registerComponent(Component& c) {
  // Serials rise in registration order and break ties between behaviours with equal execution
  // order.
  c.serial_ = nextSerial_++;
  GameObject& o = *c.object_;
  c.attached();
  // While building, or on an inactive object, nothing wakes yet; activateTree picks the component
  // up when the object becomes active.
  if (building() || !o.activeInHierarchy_) return;
  c.activated();
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (!b) return;
  b->awoken_ = true;
  insertBehaviour(*b);
  guarded(*b, "awake", [&] { b->awake(); });
  // Tested again because awake may have disabled the behaviour or deactivated its object.
  if (b->enabled_ && o.activeInHierarchy_) {
    guarded(*b, "onEnable", [&] { b->onEnable(); });
    // start is queued rather than called, so it runs from flushStarts in run order. The two flags
    // keep a behaviour from being queued twice or started again.
    if (!b->started_ && !b->startQueued_) {
      b->startQueued_ = true;
      startQueue_.push_back(b);
    }
  }
}

// Pre-order over the newly active part of the tree: physics first, so that an enable callback can
// push the body; then creation (once) and enable of each behaviour.
void Engine::activateTree(GameObject& root) {
  if (unloading_) return;
  auto activateOne = [this](GameObject& o, auto& self) -> void {
    // An object switched off itself ends the descent, so its whole subtree stays inactive even if
    // the children are switched on.
    if (o.activeInHierarchy_ || !o.activeSelf_ || o.destroyPending_) return;
    o.activeInHierarchy_ = true;
    // Every component is activated before the first behaviour callback on this object. The index
    // and the size are read afresh on each pass, so components added on the way are reached and a
    // growing vector does no harm.
    for (size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->activated();
    bool firstTime = !o.awoken_;
    o.awoken_ = true;
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
      auto* b = componentCast<Behaviour>(o.components_[i].get());
      if (!b) continue;
      // The second test catches a behaviour added while an already woken object was inactive:
      // registerComponent returned early, so its awake is still due.
      if (firstTime || !b->awoken_) {
        b->awoken_ = true;
        insertBehaviour(*b);
        guarded(*b, "awake", [&] { b->awake(); });
      }
      if (b->enabled_ && o.activeInHierarchy_ && !o.destroyPending_) {
        guarded(*b, "onEnable", [&] { b->onEnable(); });
        if (!b->started_ && !b->startQueued_) {
          b->startQueued_ = true;
          startQueue_.push_back(b);
        }
      }
    }
    // A callback above may have deactivated the object, in which case its children must not be
    // activated.
    if (!o.activeInHierarchy_) return;
    // Walks a copy because callbacks may change the child list; a child that has moved to another
    // parent is skipped.
    std::vector<GameObject*> children = o.children_;
    for (GameObject* c : children)
      if (c->parent_ == &o) self(*c, self);
  };
  activateOne(root, activateOne);
}

void Engine::deactivateTree(GameObject& root, bool unloading) {
  (void)unloading;
  auto deactivateOne = [this](GameObject& o, auto& self) -> void {
    if (!o.activeInHierarchy_) return;
    // Cleared before the callbacks, so they see the object as inactive and a nested deactivation
    // returns at once.
    o.activeInHierarchy_ = false;
    for (size_t i = 0; i < o.components_.size(); ++i) {
      auto* b = componentCast<Behaviour>(o.components_[i].get());
      if (!b || !b->awoken_) continue;
      routines_->stop(*b);
      // A disabled behaviour is passed over, since its onDisable was already due when it was
      // switched off.
      if (b->enabled_) guarded(*b, "onDisable", [&] { b->onDisable(); });
    }
    // The reverse of activation: components are deactivated only after the object's behaviours
    // have had onDisable.
    for (size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->deactivated();
    std::vector<GameObject*> children = o.children_;
    for (GameObject* c : children)
      if (c->parent_ == &o) self(*c, self);
  };
  deactivateOne(root, deactivateOne);
}

void Engine::behaviourEnabledChanged(Behaviour& b) {
  // enabled_ already holds the new value here. If the behaviour is not awake or its object is
  // inactive, no callback is due now, and activation reads the flag later.
  if (!b.awoken_ || !b.object_->activeInHierarchy_ || b.object_->destroyPending_) return;
  if (b.enabled_) {
    guarded(b, "onEnable", [&] { b.onEnable(); });
    if (!b.started_ && !b.startQueued_) {
      b.startQueued_ = true;
      startQueue_.push_back(&b);
    }
  } else {
    guarded(b, "onDisable", [&] { b.onDisable(); });
  }
}

// ---------------------------------------------------------------------------------------------
// Behaviour order and lifecycle dispatch

bool Engine::runsBefore(const Behaviour* a, const Behaviour* b) {
  // The lower execution order runs first, then the lower serial: order -1 with serial 9 comes
  // before order 0 with serial 3.
  int oa = a->executionOrder(), ob = b->executionOrder();
  return oa != ob ? oa < ob : a->serial() < b->serial();
}

void Engine::insertBehaviour(Behaviour& b) {
  if (b.listed_) return;
  b.listed_ = true;
  // Inserting during a walk would shift the entries under it, so the newcomer waits for
  // compactBehaviours.
  if (iterating_ > 0) {
    pendingBehaviours_.push_back(&b);
    return;
  }
  behaviours_.insert(std::upper_bound(behaviours_.begin(), behaviours_.end(), &b, runsBefore), &b);
}

void Engine::compactBehaviours() {
  if (iterating_ > 0) return;
  // Empty entries go before the merge below, because runsBefore dereferences the pointers it
  // compares.
  if (behavioursDirty_) {
    std::erase_if(behaviours_, [](Behaviour* b) { return b == nullptr; });
    behavioursDirty_ = false;
  }
  // A behaviour whose listed_ flag was cleared while it waited is left out.
  for (Behaviour* b : pendingBehaviours_)
    if (b->listed_) behaviours_.insert(std::upper_bound(behaviours_.begin(), behaviours_.end(), b, runsBefore), b);
  pendingBehaviours_.clear();
}

void Engine::flushStarts() {
  // A start may enable or create other behaviours, which join the emptied queue and run in a
  // further round. Sorting therefore holds within a round, not across rounds.
  while (!startQueue_.empty()) {
    std::vector<Behaviour*> queue;
    queue.swap(startQueue_);
    std::stable_sort(queue.begin(), queue.end(), runsBefore);
    for (Behaviour* b : queue) {
      // Cleared before the checks, so a behaviour skipped as inactive can be queued again the next
      // time it is enabled.
      b->startQueued_ = false;
      if (b->started_ || !b->isActiveAndEnabled()) continue;
      // Set before the call, so start is not repeated if it throws or toggles its own behaviour.
      b->started_ = true;
      guarded(*b, "start", [&] { b->start(); });
    }
  }
}

void Engine::reportException(const Behaviour& b, const char* what, const std::exception& e) {
  logError(b.object().path() + " " + b.typeName() + "." + what + ": " + e.what());
}
void Engine::deliverCollision(GameObject& receiver, bool enter, const Collision& collision) {
  if (!receiver.activeInHierarchy_ || receiver.destroyPending_) return;
  for (size_t i = 0; i < receiver.components_.size(); ++i) {
    auto* b = componentCast<Behaviour>(receiver.components_[i].get());
    if (!b || !b->awoken_) continue;
    // Repeated for each behaviour, since the previous callback may have deactivated or destroyed
    // the receiver.
    if (!receiver.activeInHierarchy_ || receiver.destroyPending_) return;
    if (enter)
      guarded(*b, "onCollisionEnter", [&] { b->onCollisionEnter(collision); });
    else
      guarded(*b, "onCollisionExit", [&] { b->onCollisionExit(collision); });
  }
}

void Engine::deliverTrigger(GameObject& receiver, int kind, Collider2D& other) {
  if (!receiver.activeInHierarchy_ || receiver.destroyPending_) return;
  for (size_t i = 0; i < receiver.components_.size(); ++i) {
    auto* b = componentCast<Behaviour>(receiver.components_[i].get());
    if (!b || !b->awoken_) continue;
    if (!receiver.activeInHierarchy_ || receiver.destroyPending_) return;
    // 0 is enter, 1 is stay and any other value is exit.
    switch (kind) {
      case 0: guarded(*b, "onTriggerEnter", [&] { b->onTriggerEnter(other); }); break;
      case 1: guarded(*b, "onTriggerStay", [&] { b->onTriggerStay(other); }); break;
      default: guarded(*b, "onTriggerExit", [&] { b->onTriggerExit(other); }); break;
    }
  }
}

}  // namespace qv
