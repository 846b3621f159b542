// One of the portal gun's two portals. While its partner is out, a fighter touching it is carried
// whole to the partner (every body by the same offset, colliders off and rotations frozen for 9
// steps) and an object whose TelepoterManager is enabled is carried on its own; a closed ring shows
// while the partner is not out. A portal closes itself after timeToDesactive steps.
#pragma once

#include <string>

#include "weapons/weapon_frame.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class AudioSource;
class GameManager;
class GameObject;
class Rigidbody2D;

class PortalController : public WeaponPart {
 public:
  static constexpr int kFighterLock = 50;  // both portals, after a fighter went through
  static constexpr int kObjectLock = 15;   // the partner, after a marked object came out of it
  static constexpr int kRestoreSteps = 10; // the fighter is restored when the countdown reaches 1
  static constexpr int kShooterGrace = 25;  // steps after a shot in which the portal leaves its shooter be

  const char* typeName() const override { return "PortalController"; }
  void start() override;
  void onEnable() override;
  void onDisable() override { TimeRecup = 0; }
  void fixedUpdate() override;
  void onTriggerEnter(Collider2D& other) override;
  // A shot placed the portal on the gun: the fighter holding it is not taken at once.
  void launchedBy(GameObject* shooter);

  Ref<GameObject> AutrePortal;
  Ref<GameObject> ParentStick;
  Vec3 DistanceToTeleport;
  int TimeRecup = 0;
  int time = 0;
  int timeToDesactive = 600;
  int TimeUndoRotation = 0;
  int ContraitePortail = 0;
  Ref<GameObject> PortalFermer;
  Ref<AudioSource> source;
  Ref<GameManager> SkinChoose;
  std::string PowerAbility1 = "warp";

 private:
  Ref<GameObject> shooter_;
  int shooterGrace_ = 0;
  void findSource();
  bool partnerOut() const;
  PortalController* partner() const;
  Vec2 toPartner() const;
  void carryObject(Rigidbody2D& body);
  void carryFighter(GameObject& fighter);
  void restoreFighter();
};

}  // namespace qv
