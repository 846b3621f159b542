// Objects and scenes: creation and lookups by name, persistent roots, templates and spawn,
// deferred destruction and scene loads.
#include "engine/engine.h"

#include <algorithm>

#include "engine/internal/routines.h"
#include "engine/log.h"

namespace qv {

// ---------------------------------------------------------------------------------------------
// Objects

bool Engine::objectOrder(const GameObject* a, const GameObject* b) {
  // Scene order outranks age: an object with scene order 0 and serial 90 sorts ahead of one with
  // scene order 2 and serial 5.
  if (a->sceneOrder_ != b->sceneOrder_) return a->sceneOrder_ < b->sceneOrder_;
  return a->serial_ < b->serial_;
}

// Compares the two paths down from the root. The first step where they part decides, by position
// among the siblings; creation order counts only between different roots. An object is not before
// itself.
bool Engine::walkedBefore(const GameObject& a, const GameObject& b) {
  auto fromRoot = [](const GameObject& o) {
    std::vector<const GameObject*> path;
    for (const GameObject* p = &o; p; p = p->parent()) path.push_back(p);
    std::reverse(path.begin(), path.end());
    return path;
  };
  std::vector<const GameObject*> pa = fromRoot(a), pb = fromRoot(b);
  if (pa.front() != pb.front()) return objectOrder(pa.front(), pb.front());
  size_t i = 1;
  while (i < pa.size() && i < pb.size() && pa[i] == pb[i]) ++i;
  if (i == pa.size() || i == pb.size()) return pa.size() < pb.size();  // an ancestor is met first
  const std::vector<GameObject*>& siblings = pa[i - 1]->children();
  return std::find(siblings.begin(), siblings.end(), pa[i]) < std::find(siblings.begin(), siblings.end(), pb[i]);
}

GameObject& Engine::create(std::string name, GameObject* parent) {
  if (parent && parent->destroyed()) {
    logWarning("creating " + name + " under " + parent->path() + ", which is being destroyed");
  }
  int sceneOrder = parent ? parent->sceneOrder_ : activeSceneOrder_;
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name), nextSerial_++, sceneOrder)));
  GameObject& o = *objects_.back();
  auto& list = byName_[o.name_];
  // Inserting at the upper bound keeps the name's list in objectOrder, which find relies on when
  // it returns the first match it meets.
  list.insert(std::upper_bound(list.begin(), list.end(), &o, objectOrder), &o);
  if (parent) {
    o.parent_ = parent;
    parent->children_.push_back(&o);
  }
  // Inside a build the object waits in buildQueue_ until endBuild; outside one it activates at
  // once unless its parent is inactive.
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

// Unlike find, this includes inactive objects; only those awaiting destruction are left out.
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
  // The name lists are sorted by scene order, so this change puts them out of order until the
  // second visit sorts them again; an insertion in between could land in the wrong place.
  root->visit([](GameObject& o) { o.sceneOrder_ = 0; });
  root->visit([this](GameObject& o) {
    auto& list = byName_[o.name_];
    std::sort(list.begin(), list.end(), objectOrder);
  });
}

// Marks the whole subtree now, which hides it from find and findAll, but queues only its top; the
// objects live on until flushDestroys. Repeated calls return early, so an object is queued once.
void Engine::destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  object->visit([](GameObject& o) { o.destroyPending_ = true; });
  destroyQueue_.push_back(object);
}
void Engine::endBuild() {
  if (--buildDepth_ > 0) return;
  std::vector<GameObject*> queued;
  // Taking the queue first gives the loop its own list, so a build begun during activation can
  // fill buildQueue_ without disturbing it.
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
    // The build is closed on failure too, or buildDepth_ would stay above zero and later objects
    // would keep waiting for activation.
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
    // Placed before endBuild, so the root already stands at its final position when it activates.
    root->setPositionAndRotation(position, rotation);
  } catch (...) {
    endBuild();
    throw;
  }
  endBuild();
  return *root;
}

// ---------------------------------------------------------------------------------------------
// Destruction and scenes

void Engine::flushDestroys() {
  // An onDestroy callback may queue further objects; they land in the emptied destroyQueue_ and go
  // in the next pass, so the loop ends when no pass adds more.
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
  // Callbacks run for the whole subtree before any of it is dismantled, so onDestroy can still
  // reach its neighbours. Behaviours that never awoke get none.
  for (GameObject* o : doomed)
    for (auto& c : o->components_) {
      auto* b = componentCast<Behaviour>(c.get());
      if (b && b->awoken_) {
        routines_->stop(*b);
        guarded(*b, "onDestroy", [&] { b->onDestroy(); });
      }
    }
  for (GameObject* o : doomed)
    for (auto& c : o->components_) {
      c->destroying();
      if (auto* b = componentCast<Behaviour>(c.get()); b && b->listed_) {
        b->listed_ = false;
        auto it = std::find(behaviours_.begin(), behaviours_.end(), b);
        // Clearing the slot instead of erasing it keeps the other entries at their indices;
        // behavioursDirty_ records the gap.
        if (it != behaviours_.end()) *it = nullptr;
        behavioursDirty_ = true;
        std::erase(pendingBehaviours_, b);
      }
      if (auto* b = componentCast<Behaviour>(c.get())) std::erase(startQueue_, b);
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
  routines_->dropStopped();
  compactBehaviours();
  // Only this subtree: other queued roots still have their callbacks to run.
  for (GameObject* o : doomed) o->released_ = true;
  // objects_ owns the objects, so this frees them; the parent, name and behaviour lists must have
  // let go of them by now.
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
  // Only records the request, leaving the current scene in place; a later valid request replaces
  // one still pending.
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
  // Cleared first, so a load requested by a callback or the builder during this one is kept.
  pendingScene_ = -1;
  unloading_ = true;
  for (auto& o : objects_)
    if (!o->parent_ && !o->persistent()) destroy(o.get());
  flushDestroys();
  unloading_ = false;
  activeScene_ = index;
  activeSceneName_ = scenes_[index].name;
  ++activeSceneOrder_;
  // Reset before the build, so one scene's rate does not leak into the next and the builder can
  // still choose its own.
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

}  // namespace qv
