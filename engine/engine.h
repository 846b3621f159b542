// The engine: owns every scene object, runs the step and frame loop, the scheduler, scenes and the
// physics world. One Engine exists at a time; behaviours reach it through their object.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object.h"

namespace qv {

class PhysicsWorld;
class Engine;
class Settings;
class TouchInput;
class DeviceInput;
class EventSystem;
class Scheduler;
class Routines;

using SceneBuilder = std::function<void(Engine&)>;
// A template builds a fresh subtree under `parent` and returns its root. Internal references are
// wired by the builder; references to outside objects are captured by it.
using Template = std::function<GameObject&(Engine&, GameObject* parent)>;

struct EngineConfig {
  double fixedDeltaTime = 0.02;
  // Most steps one frame may run to catch up; the rest of the backlog is dropped.
  int maxStepsPerFrame = 5;
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine, for code that has no object at hand (statics, tests).
  static Engine* current();

  // Objects. Created active under `parent` (or at the scene root). While a scene or template is
  // being built, callbacks wait until the build ends.
  GameObject& create(std::string name, GameObject* parent = nullptr);
  // Destroys the object and its children at the end of the step. A destroyed object gets no callback.
  void destroy(GameObject* object);
  // An active object with that name, or null. Scene order, then creation order.
  GameObject* find(std::string_view name) const;
  // Every loaded object with that name, active or not, in the same order.
  std::vector<GameObject*> findAll(std::string_view name) const;
  template <class T>
  std::vector<T*> findBehaviours(bool includeInactive = false) const;
  template <class T>
  T* findBehaviour(bool includeInactive = false) const;
  // Every loaded object of every scene, the persistent ones first, depth first.
  template <class F>
  void forEachObject(F&& f) const;
  // Whether forEachObject meets `a` before `b` (both loaded, neither the same object).
  static bool walkedBefore(const GameObject& a, const GameObject& b);
  // The root object (with its children) survives scene loads.
  void markPersistent(GameObject& object);

  // Spawns a copy of a template. Creation and enable run inside the call; start runs later.
  GameObject& spawn(const Template& factory, GameObject* parent = nullptr);
  GameObject& spawn(const Template& factory, Vec3 position, float rotation, GameObject* parent = nullptr);

  // Scenes, by build index in the order added.
  void addScene(std::string name, SceneBuilder builder);
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  int sceneIndex(std::string_view name) const;
  // Deferred to the end of the step (or frame). Returns false, with a log line, for an unknown scene.
  bool loadScene(int index);
  bool loadScene(std::string_view name);
  const std::string& activeSceneName() const { return activeSceneName_; }
  // Scene loads so far, reloads of the same scene included.
  int scenesLoaded() const { return activeSceneOrder_ - 1; }
  // Every object alive now, loaded and active or not (those waiting for the step's end included).
  size_t objectCount() const { return objects_.size(); }
  int activeSceneIndex() const { return activeScene_; }
  bool unloading() const { return unloading_; }

  // Time. The step length is fixed; game code reads it and never sets it.
  float fixedDeltaTime() const { return static_cast<float>(config_.fixedDeltaTime); }
  // Game clock in seconds: advances by the step length at each step.
  double time() const { return time_; }
  // Length of the current frame in game seconds (scaled).
  float deltaTime() const { return static_cast<float>(frameSeconds_ * timeScale_); }
  // The same frame in real seconds: what keeps menus and effects moving while the game is paused.
  float unscaledDeltaTime() const { return static_cast<float>(frameSeconds_); }
  float timeScale() const { return static_cast<float>(timeScale_); }
  void setTimeScale(float scale);
  int targetFrameRate() const { return targetFrameRate_; }
  void setTargetFrameRate(int fps);
  // Physics steps run so far.
  uint64_t stepCount() const { return stepCount_; }
  uint64_t frameCount() const { return frameCount_; }

  // The loop. A host calls runFrame once per displayed (or virtual) frame.
  void runFrame(double frameSeconds);
  // One physics step and one frame's updates, for tests and hosts that drive the loop by hand.
  void step();
  void frameUpdate();
  // Host hooks around each step: apply scripted input before, trace after.
  std::function<void(uint64_t step)> beforeStep;
  std::function<void(uint64_t step)> afterStep;
  // Ends the current frame after the running step (the host's --steps); the frame's updates still run.
  void requestStop() { stopRequested_ = true; }
  bool stopRequested() const { return stopRequested_; }

  PhysicsWorld& physics() { return *physics_; }
  // Touches: the frame view is built at the start of each frame, the step view at each step.
  TouchInput& input() { return *input_; }
  // Keys and game controllers: presses are gathered into a frame view at the start of each frame.
  DeviceInput& devices() { return *devices_; }
  // UI pointer events, delivered at the start of each frame from the frame's touches.
  EventSystem& events() { return *events_; }
  // How far the game clock is between the last step and the next, 0..1, for smooth drawing.
  float stepFraction() const { return static_cast<float>(accumulator_ / config_.fixedDeltaTime); }
  // Stored settings. In memory until the host opens the player's file.
  Settings& settings() { return *settings_; }
  void setSettings(std::unique_ptr<Settings> settings);

  // Game statics register a reset here so that tests and hosts can start a clean run.
  static void registerStaticReset(std::function<void()> reset);
  static void resetStatics();

 private:
  // The engine's own parts reach these; game code goes through objects and behaviours.
  friend class GameObject;
  friend class Component;
  friend class Behaviour;
  friend class PhysicsWorld;
  friend class EventSystem;
  friend class Routines;

  // Called by objects, components, physics and the UI events.
  void objectRenamed(GameObject& object, const std::string& oldName);
  void behaviourEnabledChanged(Behaviour& behaviour);
  void deliverCollision(GameObject& receiver, bool enter, const Collision& collision);
  void deliverTrigger(GameObject& receiver, int kind, Collider2D& other);  // 0 enter, 1 stay, 2 exit
  Scheduler& scheduler() { return *scheduler_; }
  Routines& routines() { return *routines_; }
  void activateTree(GameObject& object);
  void deactivateTree(GameObject& object, bool unloading);
  void registerComponent(Component& component);
  bool building() const { return buildDepth_ > 0; }
  // Runs a callback, turning a thrown NullReference (or any exception) into a log line.
  template <class F>
  void guarded(const Behaviour& behaviour, const char* what, F&& f);

  struct SceneInfo {
    std::string name;
    SceneBuilder build;
  };

  void beginBuild() { ++buildDepth_; }
  void endBuild();
  void flushStarts();
  void endOfStep();
  void flushDestroys();
  void destroyNow(GameObject& object);
  void doLoadScene(int index);
  void compactBehaviours();
  void insertBehaviour(Behaviour& behaviour);
  static bool runsBefore(const Behaviour* a, const Behaviour* b);
  static bool objectOrder(const GameObject* a, const GameObject* b);
  void reportException(const Behaviour& behaviour, const char* what, const std::exception& e);

  EngineConfig config_;
  std::vector<std::unique_ptr<GameObject>> objects_;  // owner of every live object
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> byName_;
  std::vector<Behaviour*> behaviours_;  // awoken, sorted by run order; null = removed
  std::vector<Behaviour*> pendingBehaviours_;
  std::vector<Behaviour*> startQueue_;
  std::vector<GameObject*> destroyQueue_;
  std::vector<GameObject*> buildQueue_;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<Routines> routines_;
  std::vector<SceneInfo> scenes_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Settings> settings_;
  std::unique_ptr<TouchInput> input_;
  std::unique_ptr<DeviceInput> devices_;
  std::unique_ptr<EventSystem> events_;

  int iterating_ = 0;
  bool behavioursDirty_ = false;
  int buildDepth_ = 0;
  bool unloading_ = false;
  bool inFrame_ = false;
  bool stopRequested_ = false;
  int pendingScene_ = -1;
  int activeScene_ = -1;
  int activeSceneOrder_ = 1;
  std::string activeSceneName_;
  uint64_t nextSerial_ = 1;
  uint64_t stepCount_ = 0;
  uint64_t frameCount_ = 0;
  double time_ = 0;
  double accumulator_ = 0;
  double frameSeconds_ = 0;
  double timeScale_ = 1;
  int targetFrameRate_ = 60;
};

template <class F>
void Engine::guarded(const Behaviour& behaviour, const char* what, F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    reportException(behaviour, what, e);
  }
}

template <class T>
std::vector<T*> Engine::findBehaviours(bool includeInactive) const {
  std::vector<T*> found;
  forEachObject([&](GameObject& o) {
    if (!includeInactive && !o.activeInHierarchy()) return;
    for (auto& c : o.components()) {
      T* t = componentCast<T>(c.get());
      if (!t) continue;
      if constexpr (std::is_base_of_v<Behaviour, T>) {
        if (!includeInactive && !t->enabled()) continue;
      }
      found.push_back(t);
    }
  });
  return found;
}

template <class T>
T* Engine::findBehaviour(bool includeInactive) const {
  auto all = findBehaviours<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class F>
void Engine::forEachObject(F&& f) const {
  std::vector<GameObject*> roots;
  for (auto& o : objects_)
    if (!o->parent() && !o->destroyed()) roots.push_back(o.get());
  std::sort(roots.begin(), roots.end(), objectOrder);
  for (GameObject* r : roots) r->visit(f, true);
}

}  // namespace qv
