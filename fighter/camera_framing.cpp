/*
 * Moves and sizes the fight camera each frame. update first settles which two points count,
 * holding or replacing that of a fighter who is out, then frameFighters turns them into a speed
 * and a view size. Speed is proportional to the distance left, so the camera eases toward its
 * target. The follower eases the same way in fixed steps, with no view size.
 */
#include "fighter/camera_framing.h"

#include <algorithm>

#include "core/arena_table.h"
#include "core/game_manager.h"
#include "core/health_bar_enemies.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/camera.h"

namespace qv {

namespace {
constexpr float kMaxOnePlayerView = 15;
// The framings are made for a 16:9 screen; a narrower one (a tall window) sees as far to the sides by
// seeing further up and down.
constexpr float kFramedAspect = 16.0f / 9.0f;

// On a 4:3 screen this is 1.78 / 1.33 = 1.33, so a size of 9 becomes 12; at 16:9 or wider it stays
// 1.
float widthKept(const Camera& camera) { return std::max(1.0f, kFramedAspect / camera.aspect()); }
}  // namespace

Framing frameFighters(Vec3 p1, Vec3 p2, Vec3 c, float delay, float taille, float focus, CameraStyle style) {
  float d = distance(p1, p2);
  Framing f{};
  if (style == CameraStyle::BothPlayersAhead) {
    f.speed = {((p1.x + p2.x) / 2 - c.x + delay) * 10, ((p1.y + p2.y) / 2 - c.y) * 3};
    taille = (16.9f - d) * -0.25f + 9.69f;
    // focus is the smallest size here: fighters 5 apart work out to about 6.7, which a focus of 8
    // raises to 8.
    if (!(taille > focus)) taille = focus;
    f.viewSize = taille;
  } else if (style == CameraStyle::FollowPlayer) {
    f.speed = {(p1.x - c.x + delay) * 3, (p1.y - c.y) * 3};
    // Passes the incoming size through, so this style keeps whatever tailleCamera already held.
    f.viewSize = taille;
  } else if (style == CameraStyle::LeanToPlayer) {
    f.speed = {((6 * p1.x + p2.x) / 6 - c.x + delay) * 3, ((5 * p1.y + p2.y) / 6 - c.y) * 3};
    taille = (15 - d) / -5 + 10;
    // Only the shown size is capped: at a distance of 50 the formula gives 17, the view gets 15
    // and tailleCamera keeps 17.
    f.viewSize = std::min(taille, kMaxOnePlayerView);
  } else {
    f.speed = {((p1.x + p2.x) / 2 - c.x + delay) * 3, ((p1.y + p2.y) / 2 - c.y) * 3};
    taille = (15 - d) * -0.25f + 10;
    f.viewSize = taille;
  }
  f.tailleCamera = taille;
  return f;
}

void CameraFraming::start() {
  if (cam) cam->setOrthographicSize(tailleCamera * widthKept(*cam));
  SmouthCamera = tailleCamera;
  GameObject* gmObject = engine().find("GameManager");
  SkinChoose = gmObject ? gmObject->get<GameManager>() : nullptr;
}

void CameraFraming::update() {
  if (!Joueur || !Joueur2) return;
  CameraStyle style = rulesOf(SkinChoose.get()).cameraStyle();
  Vec3 p1 = framedPoint(*Joueur, lastInPlay1_, seen1_);
  Vec3 p2 = framedPoint(*Joueur2, lastInPlay2_, seen2_);
  // A fighter out of the fight stops counting: the camera frames the one still on the arena.
  bool out1 = outOfTheFight(*Joueur), out2 = outOfTheFight(*Joueur2);
  // When both are out neither point is replaced, and the camera frames the two held places.
  if (out1 && !out2) p1 = p2;
  if (out2 && !out1) p2 = p1;
  Framing f = frameFighters(p1, p2, object().position(), delay, tailleCamera, TwoPlayerFocusValue, style);
  xpos = f.speed.x;
  ypos = f.speed.y;
  tailleCamera = f.tailleCamera;
  // The aspect factor is applied here and not stored in tailleCamera; otherwise FollowPlayer would
  // multiply it in again every frame.
  if (cam) cam->setOrthographicSize(f.viewSize * widthKept(*cam));
  float dt = engine().deltaTime();
  object().translate({xpos * dt, 0, 0});
  object().translate({0, ypos * dt, 0});
  Vec3 at = object().position();
  Zoom = {at.x - p1.x, at.y - p1.y, 0};
}

bool CameraFraming::outOfTheFight(const GameObject& fighter) const {
  const std::optional<PlayArea>& area = playArea();
  // Without a play area only the fellOut flag on the fighter's parent can count it out.
  if (area && fighter.position().y < area->killZoneTop) return true;
  const GameObject* root = fighter.parent();
  auto* link = root ? root->get<HealthBarEnemies>() : nullptr;
  return link && link->fellOut;
}

Vec3 CameraFraming::framedPoint(const GameObject& fighter, Vec3& lastInPlay, bool& seen) const {
  Vec3 at = fighter.position();
  const std::optional<PlayArea>& area = playArea();
  // The first call stores the position even below the kill zone, so lastInPlay is never returned
  // unset.
  if (!area || at.y >= area->killZoneTop || !seen) {
    lastInPlay = at;
    seen = true;
  }
  return lastInPlay;
}

void FollowerObjectManager::fixedUpdate() {
  if (!Joueur) return;
  Vec3 target = Joueur->position();
  Vec3 at = object().position();
  xpos = speed * (target.x - at.x);
  ypos = speed * (delay + target.y - at.y);
  float dt = engine().fixedDeltaTime();
  object().translate({xpos * dt, 0, 0}, Space::World);
  object().translate({0, ypos * dt, 0}, Space::World);
}

}  // namespace qv
