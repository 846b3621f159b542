/*
 * Gives a fighter's body one colour and shows one of its enemy looks, both drawn at random on
 * enable for the object named "PersoDouble" and otherwise set by callers. skinColor2 holds the
 * current colour for all the painting methods. forGetJoints gathers the ragdoll's physics
 * components and switches them off or stills them.
 */
#include "fighter/to_get_all_joints.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/tinted.h"

namespace qv {

const Color ToGetAllJoints::kSkinColors[15] = {
    {1, 1, 1, 1},       {0.8f, 0.8f, 0.8f, 1}, {0.1f, 0.2f, 0.5f, 1}, {0.4f, 0, 0, 1}, {0, 1, 1, 1},
    {1, 0.7f, 0, 1},    {1, 0.7f, 0, 1},       {1, 1, 0, 1},          {0.5f, 1, 0.5f, 1}, {1, 0.7f, 1, 1},
    {1, 0, 0, 1},       {0, 1, 0, 1},          {0, 0, 1, 1},          {0.5f, 0, 0.5f, 1}, {1, 0, 1, 1},
};

namespace {

template <class T>
void collect(GameObject& root, std::vector<Ref<T>>& out) {
  // Cleared first, so a second call doesn't list the same components twice.
  out.clear();
  root.visit(
      [&](GameObject& o) {
        std::vector<T*> found;
        o.getAll(found);
        for (T* t : found) out.push_back(t);
      },
      false);
}

}  // namespace

void ToGetAllJoints::onEnable() {
  if (object().name() != "PersoDouble") return;
  clrChange(gameRandom().range(0, 14));
  SkinEnemiesChange(gameRandom().range(0, 31));
}

void ToGetAllJoints::clrChange(int player1Skin) {
  if (player1Skin >= 0 && player1Skin < 15) skinColor2 = kSkinColors[player1Skin];
  // Painted even when the index is out of range, which puts the current colour back on all
  // sprites.
  paintBody(skinColor2);
}

void ToGetAllJoints::paintBody(Color color) {
  // Remembered so that a later clrChange with an index outside the table repaints this colour.
  skinColor2 = color;
  for (auto& sprite : bodySprite)
    if (Tinted* tinted = sprite ? sprite->tinted() : nullptr) tinted->setColor(color);
}

void ToGetAllJoints::SkinEnemiesChange(int num) {
  // Every look is hidden before the index is checked, so a bad index leaves none showing.
  for (auto& look : skinsOfEnemies)
    if (look) look->setActive(false);
  if (num < 0 || num >= static_cast<int>(skinsOfEnemies.size())) {
    logWarning("ToGetAllJoints: no enemy look " + std::to_string(num) + " on " + object().path());
    return;
  }
  if (skinsOfEnemies[num]) skinsOfEnemies[num]->setActive(true);
}

void ToGetAllJoints::forGetJoints() {
  collect(object(), hingeJoints);
  for (auto& j : hingeJoints) j->setEnabled(false);
  collect(object(), boxcollider);
  for (auto& c : boxcollider) c->setEnabled(false);
  collect(object(), rigidBody);
  // Bodies stay enabled but lose their speed, so the loosened parts start to fall from rest.
  for (auto& b : rigidBody) b->setVelocity({});
  collect(object(), circlecollider);
  for (auto& c : circlecollider) c->setEnabled(false);
}

}  // namespace qv
