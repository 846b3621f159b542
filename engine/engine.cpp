#include "engine/engine.h"

#include <algorithm>
#include <cmath>

#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/physics/physics_world.h"
#include "engine/settings.h"
#include "engine/ui/event_system.h"

namespace qv {

namespace {
Engine* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;

std::vector<std::function<void()>>& staticResets() {
  static std::vector<std::function<void()>> resets;
  return resets;
}

bool callLater(const auto& a, const auto& b) {
  return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
}
}  // namespace

Engine::Engine(EngineConfig config) : config_(config) {
  if (g_current) logWarning("a second engine was created; the newest one is current");
  g_current = this;
  physics_ = std::make_unique<PhysicsWorld>(*this);
  settings_ = Settings::inMemory();
  input_ = std::make_unique<TouchInput>();
  events_ = std::make_unique<EventSystem>(*this);
}

void Engine::setSettings(std::unique_ptr<Settings> settings) {
  if (settings) settings_ = std::move(settings);
}

Engine::~Engine() {
  // Tear down like a scene unload, but without callbacks: the game is over.
  unloading_ = true;
  for (auto& r : routines_)
    if (r.handle) r.handle.destroy();
  routines_.clear();
  calls_.clear();
  behaviours_.clear();
  for (auto& o : objects_)
    for (auto& c : o->components_) c->destroying();
  objects_.clear();
  events_.reset();
  physics_.reset();
  if (g_current == this) g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

void Engine::registerStaticReset(std::function<void()> reset) { staticResets().push_back(std::move(reset)); }
void Engine::resetStatics() {
  for (auto& r : staticResets()) r();
}

// ---------------------------------------------------------------------------------------------
// Objects

bool Engine::objectOrder(const GameObject* a, const GameObject* b) {
  if (a->sceneOrder_ != b->sceneOrder_) return a->sceneOrder_ < b->sceneOrder_;
  return a->serial_ < b->serial_;
}

GameObject& Engine::create(std::string name, GameObject* parent) {
  if (parent && parent->destroyed()) {
    logWarning("creating " + name + " under " + parent->path() + ", which is being destroyed");
  }
  int sceneOrder = parent ? parent->sceneOrder_ : activeSceneOrder_;
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), nextSerial_++, sceneOrder)));
  GameObject& o = *objects_.back();
  auto& list = byName_[o.name_];
  list.insert(std::upper_bound(list.begin(), list.end(), &o, objectOrder), &o);
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  }
  if (building()) {
    buildQueue_.push_back(&o);
  } else if (!parent || parent->activeInHierarchy_) {
    activateTree(o);
  }
  return o;
}

void Engine::objectRenamed(GameObject& object, const std::string& oldName) {
  auto it = byName_.find(oldName);
  if (it != byName_.end()) {
    std::erase(it->second, &object);
    if (it->second.empty()) byName_.erase(it);
  }
  auto& list = byName_[object.name_];
  list.insert(std::upper_bound(list.begin(), list.end(), &object, objectOrder), &object);
}

GameObject* Engine::find(std::string_view name) const {
  auto it = byName_.find(name);
  if (it == byName_.end()) return nullptr;
  for (GameObject* o : it->second)
    if (o->activeInHierarchy_ && !o->destroyPending_) return o;
  return nullptr;
}

std::vector<GameObject*> Engine::findAll(std::string_view name) const {
  std::vector<GameObject*> found;
  auto it = byName_.find(name);
  if (it == byName_.end()) return found;
  for (GameObject* o : it->second)
    if (!o->destroyPending_) found.push_back(o);
  return found;
}

void Engine::markPersistent(GameObject& object) {
  GameObject* root = object.root();
  if (root != &object) logWarning("only root objects persist; marking " + root->path() + " instead");
  root->visit([](GameObject& o) { o.sceneOrder_ = 0; });
  root->visit([this](GameObject& o) {
    auto& list = byName_[o.name_];
    std::sort(list.begin(), list.end(), objectOrder);
  });
}

void Engine::destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  object->visit([](GameObject& o) { o.destroyPending_ = true; });
  destroyQueue_.push_back(object);
}

void Engine::registerComponent(Component& c) {
  c.serial_ = nextSerial_++;
  GameObject& o = *c.object_;
  c.attached();
  if (building() || !o.activeInHierarchy_) return;
  c.activated();
  auto* b = dynamic_cast<Behaviour*>(&c);
  if (!b) return;
  b->awoken_ = true;
  insertBehaviour(*b);
  guarded(*b, "awake", [&] { b->awake(); });
  if (b->enabled_ && o.activeInHierarchy_) {
    guarded(*b, "onEnable", [&] { b->onEnable(); });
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
    if (o.activeInHierarchy_ || !o.activeSelf_ || o.destroyPending_) return;
    o.activeInHierarchy_ = true;
    for (size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->activated();
    bool firstTime = !o.awoken_;
    o.awoken_ = true;
    for (size_t i = 0; i < o.components_.size() && o.activeInHierarchy_; ++i) {
      auto* b = dynamic_cast<Behaviour*>(o.components_[i].get());
      if (!b) continue;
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
    if (!o.activeInHierarchy_) return;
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
    o.activeInHierarchy_ = false;
    for (size_t i = 0; i < o.components_.size(); ++i) {
      auto* b = dynamic_cast<Behaviour*>(o.components_[i].get());
      if (!b || !b->awoken_) continue;
      stopRoutines(*b);
      if (b->enabled_) guarded(*b, "onDisable", [&] { b->onDisable(); });
    }
    for (size_t i = 0; i < o.components_.size(); ++i) o.components_[i]->deactivated();
    std::vector<GameObject*> children = o.children_;
    for (GameObject* c : children)
      if (c->parent_ == &o) self(*c, self);
  };
  deactivateOne(root, deactivateOne);
}

void Engine::behaviourEnabledChanged(Behaviour& b) {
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

void Engine::endBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<GameObject*> queued;
  queued.swap(buildQueue_);
  for (GameObject* o : queued) {
    if (o->destroyPending_ || o->activeInHierarchy_) continue;
    if (!o->parent_ || o->parent_->activeInHierarchy_) activateTree(*o);
  }
}

GameObject& Engine::spawn(const Template& factory, GameObject* parent) {
  beginBuild();
  GameObject* root = nullptr;
  try {
    root = &factory(*this, parent);
  } catch (...) {
    endBuild();
    throw;
  }
  endBuild();
  return *root;
}

GameObject& Engine::spawn(const Template& factory, Vec3 position, float rotation, GameObject* parent) {
  beginBuild();
  GameObject* root = nullptr;
  try {
    root = &factory(*this, parent);
    root->setPositionAndRotation(position, rotation);
  } catch (...) {
    endBuild();
    throw;
  }
  endBuild();
  return *root;
}

// ---------------------------------------------------------------------------------------------
// Behaviour order and lifecycle dispatch

bool Engine::runsBefore(const Behaviour* a, const Behaviour* b) {
  int oa = a->executionOrder(), ob = b->executionOrder();
  return oa != ob ? oa < ob : a->serial() < b->serial();
}

void Engine::insertBehaviour(Behaviour& b) {
  if (b.listed_) return;
  b.listed_ = true;
  if (iterating_ > 0) {
    pendingBehaviours_.push_back(&b);
    return;
  }
  behaviours_.insert(std::upper_bound(behaviours_.begin(), behaviours_.end(), &b, runsBefore), &b);
}

void Engine::compactBehaviours() {
  if (iterating_ > 0) return;
  if (behavioursDirty_) {
    std::erase_if(behaviours_, [](Behaviour* b) { return b == nullptr; });
    behavioursDirty_ = false;
  }
  for (Behaviour* b : pendingBehaviours_)
    if (b->listed_) behaviours_.insert(std::upper_bound(behaviours_.begin(), behaviours_.end(), b, runsBefore), b);
  pendingBehaviours_.clear();
}

void Engine::flushStarts() {
  while (!startQueue_.empty()) {
    std::vector<Behaviour*> queue;
    queue.swap(startQueue_);
    std::stable_sort(queue.begin(), queue.end(), runsBefore);
    for (Behaviour* b : queue) {
      b->startQueued_ = false;
      if (b->started_ || !b->isActiveAndEnabled()) continue;
      b->started_ = true;
      guarded(*b, "start", [&] { b->start(); });
    }
  }
}

void Engine::reportException(const Behaviour& b, const char* what, const std::exception& e) {
  logError(b.object().path() + " " + b.typeName() + "." + what + ": " + e.what());
}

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

void Engine::deliverCollision(GameObject& receiver, bool enter, const Collision& collision) {
  if (!receiver.activeInHierarchy_ || receiver.destroyPending_) return;
  for (size_t i = 0; i < receiver.components_.size(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(receiver.components_[i].get());
    if (!b || !b->awoken_) continue;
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
    auto* b = dynamic_cast<Behaviour*>(receiver.components_[i].get());
    if (!b || !b->awoken_) continue;
    if (!receiver.activeInHierarchy_ || receiver.destroyPending_) return;
    switch (kind) {
      case 0: guarded(*b, "onTriggerEnter", [&] { b->onTriggerEnter(other); }); break;
      case 1: guarded(*b, "onTriggerStay", [&] { b->onTriggerStay(other); }); break;
      default: guarded(*b, "onTriggerExit", [&] { b->onTriggerExit(other); }); break;
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Scheduler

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

// ---------------------------------------------------------------------------------------------
// Routines

void Engine::addRoutine(Behaviour& b, Routine routine) {
  Routine::Handle h = routine.release();
  if (!h) return;
  if (!b.isActiveAndEnabled()) {
    logWarning(b.object().path() + ": routine not started, the behaviour is inactive");
    h.destroy();
    return;
  }
  routines_.push_back({Ref<Behaviour>(&b), h});
  resumeRoutine(routines_.back());
}

void Engine::resumeRoutine(RunningRoutine& r) {
  // The vector may grow while the routine runs, so work on the handle, not the reference.
  Routine::Handle h = r.handle;
  Ref<Behaviour> owner = r.owner;
  size_t index = static_cast<size_t>(&r - routines_.data());
  h.resume();
  RunningRoutine& after = routines_[index];
  if (h.done()) {
    if (auto error = h.promise().error) {
      try {
        std::rethrow_exception(error);
      } catch (const std::exception& e) {
        if (Behaviour* b = owner.get()) reportException(*b, "routine", e);
      }
    }
    after.stopped = true;
    return;
  }
  WaitRequest w = h.promise().wait;
  after.waiting = w.kind;
  after.wakeTime = time_ + w.amount;
  after.wakeStep = stepCount_ + static_cast<uint64_t>(std::max(1.0, w.amount));
  // The next frame update: this one's successor if we are inside a frame update already.
  if (w.kind == WaitKind::Frame) after.wakeStep = frameCount_ + (inFrame_ ? 1 : 0);
}

void Engine::resumeRoutines(WaitKind phase) {
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    RunningRoutine& r = routines_[i];
    if (r.stopped) continue;
    if (!r.owner) {
      r.stopped = true;
      continue;
    }
    bool due = false;
    if (phase == WaitKind::Frame)
      due = r.waiting == WaitKind::Frame && r.wakeStep <= frameCount_;
    else if (r.waiting == WaitKind::Seconds)
      due = time_ + kTimeEpsilon >= r.wakeTime;
    else if (r.waiting == WaitKind::Steps)
      due = stepCount_ >= r.wakeStep;
    if (due) resumeRoutine(r);
  }
  for (auto& r : routines_)
    if (r.stopped && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
}

void Engine::stopRoutines(const Behaviour& b) {
  for (auto& r : routines_)
    if (r.owner.get() == &b) r.stopped = true;
}

// ---------------------------------------------------------------------------------------------
// Destruction and scenes

void Engine::flushDestroys() {
  while (!destroyQueue_.empty()) {
    std::vector<GameObject*> queue;
    queue.swap(destroyQueue_);
    for (GameObject* o : queue) {
      // A child queued after its parent went with the parent.
      bool coveredByAncestor = false;
      for (GameObject* a = o->parent_; a; a = a->parent_)
        if (std::find(queue.begin(), queue.end(), a) != queue.end()) coveredByAncestor = true;
      if (!coveredByAncestor) destroyNow(*o);
    }
  }
}

void Engine::destroyNow(GameObject& root) {
  if (root.activeInHierarchy_) deactivateTree(root, unloading_);
  std::vector<GameObject*> doomed;
  root.visit([&](GameObject& o) { doomed.push_back(&o); });
  for (GameObject* o : doomed)
    for (auto& c : o->components_) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b && b->awoken_) {
        stopRoutines(*b);
        guarded(*b, "onDestroy", [&] { b->onDestroy(); });
      }
    }
  for (GameObject* o : doomed)
    for (auto& c : o->components_) {
      c->destroying();
      if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && b->listed_) {
        b->listed_ = false;
        auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
        if (it != behaviours_.end()) *it = nullptr;
        behavioursDirty_ = true;
        std::erase(pendingBehaviours_, b);
      }
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) std::erase(startQueue_, b);
    }
  if (root.parent_) std::erase(root.parent_->children_, &root);
  for (GameObject* o : doomed) {
    auto it = byName_.find(o->name_);
    if (it != byName_.end()) {
      std::erase(it->second, o);
      if (it->second.empty()) byName_.erase(it);
    }
  }
  // Routines of doomed behaviours hold frames that point into them: drop those first.
  for (auto& r : routines_)
    if (r.stopped && r.handle) {
      r.handle.destroy();
      r.handle = {};
    }
  std::erase_if(routines_, [](const RunningRoutine& r) { return !r.handle; });
  compactBehaviours();
  // Only this subtree: other queued roots still have their callbacks to run.
  for (GameObject* o : doomed) o->released_ = true;
  std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return o->released_; });
}

void Engine::addScene(std::string name, SceneBuilder builder) { scenes_.push_back({std::move(name), std::move(builder)}); }

int Engine::sceneIndex(std::string_view name) const {
  for (size_t i = 0; i < scenes_.size(); ++i)
    if (scenes_[i].name == name) return static_cast<int>(i);
  return -1;
}

bool Engine::loadScene(int index) {
  if (index < 0 || index >= sceneCount()) {
    logError("no scene with build index " + std::to_string(index));
    return false;
  }
  pendingScene_ = index;
  return true;
}

bool Engine::loadScene(std::string_view name) {
  int index = sceneIndex(name);
  if (index < 0) {
    logError("no scene named " + std::string(name));
    return false;
  }
  return loadScene(index);
}

void Engine::doLoadScene(int index) {
  pendingScene_ = -1;
  unloading_ = true;
  for (auto& o : objects_)
    if (!o->parent_ && !o->persistent()) destroy(o.get());
  flushDestroys();
  unloading_ = false;
  activeScene_ = index;
  activeSceneName_ = scenes_[index].name;
  ++activeSceneOrder_;
  targetFrameRate_ = 60;
  beginBuild();
  try {
    scenes_[index].build(*this);
  } catch (const std::exception& e) {
    logError("building scene " + activeSceneName_ + " failed: " + e.what());
  }
  endBuild();
  logInfo("scene " + activeSceneName_ + " loaded");
}

void Engine::setTimeScale(float scale) {
  if (!std::isfinite(scale) || scale < 0) {
    logError("refused time scale " + std::to_string(scale));
    return;
  }
  timeScale_ = scale;
}

void Engine::setTargetFrameRate(int fps) {
  if (fps < 1 || fps > 1000) {
    logError("refused target frame rate " + std::to_string(fps));
    return;
  }
  targetFrameRate_ = fps;
}

// ---------------------------------------------------------------------------------------------
// The loop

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
  runScheduled();
  resumeRoutines(WaitKind::Steps);
  endOfStep();
  if (afterStep) afterStep(stepCount_);
}

void Engine::frameUpdate() {
  inFrame_ = true;
  flushStarts();
  QV_FOR_EACH_RUNNING(update, "update");
  resumeRoutines(WaitKind::Frame);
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
