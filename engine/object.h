// Scene objects: a name, a tag, a layer, an active flag, a place in a hierarchy, a transform and the
// components attached to it. Objects are made by the engine (Engine::create) and destroyed by it at the
// end of the step (Engine::destroy); game code holds them through Ref<GameObject>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class Engine;
class Component;
class Behaviour;
class Rigidbody2D;
class PhysicsWorld;

enum class Space { Self, World };

// Where an object's children hang: its world position, rotation and scale. Reading it once serves
// many children, with the same arithmetic as asking each of them.
struct WorldFrame {
  Vec3 position;
  float rotation = 0;
  Vec3 scale{1, 1, 1};

  // The world position of a child at `local`.
  Vec3 place(Vec3 local) const {
    Vec2 offset = qv::rotate({local.x * scale.x, local.y * scale.y}, rotation);
    return {position.x + offset.x, position.y + offset.y, position.z + local.z * scale.z};
  }
  // The local position of world point `world`.
  Vec2 unplace(Vec2 world) const {
    Vec2 local = qv::rotate(world - position.xy(), -rotation);
    return {scale.x != 0 ? local.x / scale.x : local.x, scale.y != 0 ? local.y / scale.y : local.y};
  }
};

class GameObject final : public Handled {
 public:
  ~GameObject() override;

  Engine& engine() const { return *engine_; }

  const std::string& name() const { return name_; }
  void setName(std::string name);
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  // Own flag, and whether this object and every ancestor are active.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Enable and disable callbacks run inside the call, the caller goes on afterwards.
  void setActive(bool active);
  bool destroyed() const { return destroyPending_; }

  GameObject* parent() const { return parent_; }
  // Keeps the world pose by default.
  void setParent(GameObject* parent, bool keepWorldPose = true);
  int childCount() const { return static_cast<int>(children_.size()); }
  // Null (with a log line) when the index is out of range.
  GameObject* child(int index) const;
  const std::vector<GameObject*>& children() const { return children_; }
  int siblingIndex() const;
  void setSiblingIndex(int index);
  GameObject* root();
  bool isDescendantOf(const GameObject* ancestor) const;
  // Self and every descendant, depth first, children in order.
  template <class F>
  void visit(F&& f, bool includeInactive = true);
  // First descendant (or self) with that name, depth first; null when none.
  GameObject* findInChildren(std::string_view name, bool includeInactive = true);

  // Transform. Positions in world units, z kept for depth; rotation about z in degrees,
  // counter-clockwise; scale per axis, any value including zero and negative.
  Vec3 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec3 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec3 localScale() const { return localScale_; }
  void setLocalScale(Vec3 s);

  Vec3 position() const;
  void setPosition(Vec3 p);
  // World rotation, wrapped to (-180, 180].
  float rotation() const;
  void setRotation(float degrees);
  void setPositionAndRotation(Vec3 p, float degrees);
  // Product of the scales up the hierarchy.
  Vec3 lossyScale() const;
  // World position, rotation and scale together.
  WorldFrame frame() const { return {position(), rotation(), lossyScale()}; }
  // z of the orientation quaternion: sin(rotation / 2) of the wrapped angle.
  float orientationZ() const;

  void rotate(float degrees) { setRotation(rotation() + degrees); }
  void translate(Vec3 delta, Space space = Space::Self);

  Vec2 transformPoint(Vec2 local) const;
  Vec2 inverseTransformPoint(Vec2 world) const;
  Vec2 transformDirection(Vec2 local) const { return qv::rotate(local, rotation()); }
  Vec2 right() const { return transformDirection({1, 0}); }
  Vec2 up() const { return transformDirection({0, 1}); }

  // Components.
  template <class T, class... Args>
  T& add(Args&&... args);
  template <class T>
  T* get() const;
  template <class T>
  void getAll(std::vector<T*>& out) const;
  template <class T>
  T* getInChildren(bool includeInactive = false);
  template <class T>
  T* getInParent();
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Rigidbody2D* body() const { return body_; }

  // Calls the method of that name on every behaviour of this object that has one.
  // Returns how many ran.
  int sendMessage(std::string_view method);

  // "path/of/names" from the root, for dumps and messages.
  std::string path() const;

  uint64_t serial() const { return serial_; }
  int sceneOrder() const { return sceneOrder_; }
  bool persistent() const { return sceneOrder_ == 0; }

 private:
  friend class Engine;
  friend class Rigidbody2D;
  friend class PhysicsWorld;
  GameObject(Engine& engine, std::string name, uint64_t serial, int sceneOrder);

  void attach(std::unique_ptr<Component> component);
  void applyWorldPose(Vec2 position, float rotation);  // from physics, no write-back; depth kept
  void applyWorldPose(Vec2 position, float rotation, const WorldFrame& parentFrame);  // the parent's frame known
  void poseChanged(bool fromPhysics);

  Engine* engine_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool awoken_ = false;
  bool destroyPending_ = false;
  bool released_ = false;  // callbacks done, memory goes at the end of destroyNow
  GameObject* parent_ = nullptr;
  std::vector<GameObject*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Rigidbody2D* body_ = nullptr;
  Vec3 localPosition_;
  float localRotation_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint64_t serial_;
  int sceneOrder_;
};

}  // namespace qv

#include "engine/component.h"

namespace qv {

template <class T, class... Args>
T& GameObject::add(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& ref = *component;
  attach(std::move(component));
  return ref;
}

template <class T>
T* GameObject::get() const {
  for (auto& c : components_)
    if (auto* t = componentCast<T>(c.get())) return t;
  return nullptr;
}

template <class T>
void GameObject::getAll(std::vector<T*>& out) const {
  for (auto& c : components_)
    if (auto* t = componentCast<T>(c.get())) out.push_back(t);
}

template <class F>
void GameObject::visit(F&& f, bool includeInactive) {
  if (!includeInactive && !activeInHierarchy_) return;
  f(*this);
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->visit(f, includeInactive);
}

template <class T>
T* GameObject::getInChildren(bool includeInactive) {
  T* found = nullptr;
  visit(
      [&](GameObject& o) {
        if (!found) found = o.get<T>();
      },
      includeInactive);
  return found;
}

template <class T>
T* GameObject::getInParent() {
  for (GameObject* o = this; o; o = o->parent_)
    if (T* t = o->get<T>()) return t;
  return nullptr;
}

}  // namespace qv
