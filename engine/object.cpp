/*
 * Keeps the scene tree and its transforms. An object stores its pose relative to its parent, and
 * world values are worked out on demand by walking up the parents, so moving a parent needs no
 * update of its children's stored poses. Position and rotation setters refuse non-finite input,
 * store the local value and then call poseChanged, which tells the components of the whole
 * subtree. Poses coming from physics enter through applyWorldPose instead, which tells nobody.
 * Changes of active state and parent are recorded here, and the engine is then asked to activate
 * or deactivate the subtree.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/log.h"

namespace qv {

GameObject::GameObject(Engine& engine, std::string name, uint64_t serial, int sceneOrder)
    : engine_(&engine), name_(std::move(name)), serial_(serial), sceneOrder_(sceneOrder) {}

GameObject::~GameObject() = default;

void GameObject::setName(std::string name) {
  if (name == name_) return;
  std::string old = std::move(name_);
  name_ = std::move(name);
  // Called after the swap, so the engine sees the new name on the object and gets the old one
  // beside it.
  engine_->objectRenamed(*this, old);
}

void GameObject::setLayer(int layer) {
  if (layer < 0 || layer > 31) {
    logError("layer " + std::to_string(layer) + " out of range 0..31 for " + path());
    return;
  }
  if (layer == layer_) return;
  layer_ = layer;
  for (auto& c : components_) c->layerChanged();
}

void GameObject::setActive(bool active) {
  if (active == activeSelf_ || destroyPending_) return;
  if (active && engine_->unloading()) {
    logWarning("cannot activate " + path() + " while a scene unloads");
    return;
  }
  activeSelf_ = active;
  bool parentActive = !parent_ || parent_->activeInHierarchy_;
  // Under an inactive parent, or while the engine is building, only the own flag is recorded and
  // no activation runs from here.
  if (!parentActive || engine_->building()) return;
  if (active)
    engine_->activateTree(*this);
  else
    engine_->deactivateTree(*this, false);
}

void GameObject::setParent(GameObject* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->isDescendantOf(this))) {
    logError("cannot parent " + path() + " under its own descendant");
    return;
  }
  // The world pose must be read before parent_ changes, because these getters walk the parent
  // chain.
  Vec3 worldPos = position();
  float worldRot = rotation();
  Vec3 worldScale = lossyScale();
  bool wasActive = activeInHierarchy_;
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    // Crossing between persistent (order 0) and scene-bound moves the whole subtree to the new
    // parent's order. Detaching to no parent leaves the order as it was.
    if (parent_->persistent() != persistent()) {
      int order = parent_->sceneOrder_;
      visit([order](GameObject& o) { o.sceneOrder_ = order; });
    }
  }
  if (keepWorldPose) {
    // World scale 2 under a parent of scale 4 gives local scale 0.5. A parent axis of zero cannot
    // be divided out, so the world value is kept as the local one. Scale is set before the pose,
    // so components told by setPositionAndRotation already see it.
    Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
    localScale_ = {safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)};
    setPositionAndRotation(worldPos, worldRot);
  } else {
    poseChanged(false);
  }
  bool nowActive = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (engine_->building()) return;
  if (wasActive && !nowActive) engine_->deactivateTree(*this, false);
  if (!wasActive && nowActive) engine_->activateTree(*this);
}

GameObject* GameObject::child(int index) const {
  if (index < 0 || index >= childCount()) {
    logWarning(path() + " has no child " + std::to_string(index));
    return nullptr;
  }
  return children_[index];
}

int GameObject::siblingIndex() const {
  if (!parent_) return 0;
  auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void GameObject::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  std::erase(s, this);
  // The object is already out of the list, so the index counts its siblings only, and the list's
  // size means last. In A, B, C, moving A to 5 clamps to 2 and gives B, C, A.
  index = clampValue(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool GameObject::isDescendantOf(const GameObject* ancestor) const {
  for (const GameObject* o = parent_; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

GameObject* GameObject::findInChildren(std::string_view name, bool includeInactive) {
  GameObject* found = nullptr;
  visit(
      [&](GameObject& o) {
        // visit cannot stop early, so the first match is kept and the rest of the walk does
        // nothing.
        if (!found && o.name_ == name) found = &o;
      },
      includeInactive);
  return found;
}

void GameObject::setLocalPosition(Vec3 p) {
  if (!isFinite(p)) {
    logError("refused a non-finite position for " + path());
    return;
  }
  localPosition_ = p;
  poseChanged(false);
}

void GameObject::setLocalRotation(float degrees) {
  if (!isFinite(degrees)) {
    logError("refused a non-finite rotation for " + path());
    return;
  }
  localRotation_ = degrees;
  poseChanged(false);
}

void GameObject::setLocalScale(Vec3 s) {
  if (!isFinite(s)) {
    logError("refused a non-finite scale for " + path());
    return;
  }
  localScale_ = s;
}

Vec3 GameObject::position() const {
  if (!parent_) return localPosition_;
  // frame() asks the parent for its own position, so this recurses to the root, and rotation and
  // scale are walked again at each level. For many children, read the parent's frame once and use
  // place().
  return parent_->frame().place(localPosition_);
}

Vec2 GameObject::inverseTransformPoint(Vec2 world) const { return frame().unplace(world); }

Vec2 GameObject::transformPoint(Vec2 local) const {
  Vec3 s = lossyScale();
  return position().xy() + qv::rotate({local.x * s.x, local.y * s.y}, rotation());
}

void GameObject::setPosition(Vec3 p) {
  if (!isFinite(p)) {
    logError("refused a non-finite position for " + path());
    return;
  }
  if (!parent_) {
    localPosition_ = p;
  } else {
    Vec2 local = parent_->inverseTransformPoint(p.xy());
    Vec3 pp = parent_->position();
    Vec3 ps = parent_->lossyScale();
    // Undoes place(): with the parent at z 1 and z scale 2, world z 5 becomes local 2. A zero
    // scale keeps the plain difference.
    localPosition_ = {local.x, local.y, ps.z != 0 ? (p.z - pp.z) / ps.z : p.z - pp.z};
  }
  poseChanged(false);
}

float GameObject::rotation() const {
  float r = localRotation_;
  // Angles are summed and wrapped once at the end: 170 under a parent at 30 gives 200, returned as
  // -160. Scale plays no part, even when negative.
  for (GameObject* o = parent_; o; o = o->parent_) r += o->localRotation_;
  return wrapAngle(r);
}

void GameObject::setRotation(float degrees) {
  if (!isFinite(degrees)) {
    logError("refused a non-finite rotation for " + path());
    return;
  }
  localRotation_ = wrapAngle(degrees - (parent_ ? parent_->rotation() : 0.0f));
  poseChanged(false);
}

void GameObject::setPositionAndRotation(Vec3 p, float degrees) {
  if (!isFinite(degrees) || !isFinite(p)) {
    logError("refused a non-finite pose for " + path());
    return;
  }
  // Stored directly rather than through setRotation, so components are told once, by setPosition,
  // when both parts are in place.
  localRotation_ = wrapAngle(degrees - (parent_ ? parent_->rotation() : 0.0f));
  setPosition(p);
}

Vec3 GameObject::lossyScale() const {
  Vec3 s = localScale_;
  for (GameObject* o = parent_; o; o = o->parent_) s = {s.x * o->localScale_.x, s.y * o->localScale_.y, s.z * o->localScale_.z};
  return s;
}

float GameObject::orientationZ() const { return std::sin(rotation() / kDegPerRad * 0.5f); }

void GameObject::translate(Vec3 delta, Space space) {
  Vec3 d = delta;
  if (space == Space::Self) {
    // Self turns the delta by the object's rotation but does not scale it, and z passes through
    // unturned.
    Vec2 r = transformDirection(delta.xy());
    d = {r.x, r.y, delta.z};
  }
  setPosition(position() + d);
}

void GameObject::applyWorldPose(Vec2 p, float degrees) {
  if (!parent_) {
    localPosition_ = {p.x, p.y, localPosition_.z};
    localRotation_ = degrees;
  } else {
    applyWorldPose(p, degrees, parent_->frame());
  }
}

// parentFrame must be the current frame of this object's parent. No poseChanged here: it would
// have the body write the pose straight back to physics.
void GameObject::applyWorldPose(Vec2 p, float degrees, const WorldFrame& parentFrame) {
  Vec2 local = parentFrame.unplace(p);
  localPosition_ = {local.x, local.y, localPosition_.z};
  localRotation_ = wrapAngle(degrees - parentFrame.rotation);
}

void GameObject::poseChanged(bool fromPhysics) {
  if (fromPhysics) return;
  // Inactive descendants are included, since their world pose moved too.
  visit([](GameObject& o) {
    for (auto& c : o.components_) c->poseWritten();
  });
}

void GameObject::attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  // The owner and class number are set before the engine hears of the component. typeid of the
  // dereferenced pointer gives the concrete class, not Component.
  c->object_ = this;
  c->classNumber_ = detail::componentClassNumber(typeid(*c));
  components_.push_back(std::move(component));
  engine_->registerComponent(*c);
}

int GameObject::sendMessage(std::string_view method) {
  int ran = 0;
  // Indexed, because a called method may add components and reallocate the vector. One added
  // during the loop is reached as well. The enabled flag is not checked here.
  for (size_t i = 0; i < components_.size(); ++i) {
    auto* b = componentCast<Behaviour>(components_[i].get());
    if (b && b->hasMethod(method)) {
      ++ran;
      b->call(method);
    }
  }
  if (ran == 0) logDebug("no receiver for message " + std::string(method) + " on " + path());
  return ran;
}

std::string GameObject::path() const {
  std::string p = name_;
  for (const GameObject* o = parent_; o; o = o->parent_) p = o->name_ + "/" + p;
  return p;
}

}  // namespace qv
