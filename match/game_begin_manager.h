// Turns the menu's choices into the starting state of a fight: removes the joystick nobody uses, sets
// up survival or the life bars and scores, strips or recolours the outline parts, holds both fighters
// still for a short count and places the arena. Runs once on start; then only the freeze counts down.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/handle.h"

namespace qv {

class GameManager;
class GameObject;
class CameraFraming;
struct ArenaDef;
class Rigidbody2D;

class GameBeginManager : public Behaviour {
 public:
  static Ref<GameBeginManager> instance;

  const char* typeName() const override { return "GameBeginManager"; }
  void awake() override;
  void start() override;
  void fixedUpdate() override;

  // A random map number from `lowest` up to 31: never 21 (random), and 22 only with life bars.
  static int drawRandomMap(int lowest, bool lifeBars);
  // Spawns the arena of `row` and places the fighters, walls, kill zone and camera from it.
  void placeArenaRow(const ArenaDef& row);

  // Scene data.
  Ref<Rigidbody2D> rbjoueur1, rbjoueur2;
  int count = 90;
  int MapSelection = 0;
  int minMap = 0;
  Ref<GameObject> SwordCharge;
  Template SurvivalMap;
  std::vector<Ref<GameObject>> LimiteDeLaMap;
  Ref<GameObject> JoystickToErase, JoystickDroiteToErase;
  Ref<GameObject> BarreGauche, BarreDroite;
  Ref<GameObject> ScoreGauche, ScoreDroite;
  Ref<GameObject> Player1, Player2;
  std::vector<Template> CampaignMaps;
  // Placed from the arena of the map played (core/arena_table.h).
  Ref<GameObject> KillZone;
  Ref<CameraFraming> cameraFraming;
  Ref<GameObject> parentOfEnemies, multiPlayer2, startPos;

  // Results of the set-up.
  int RandomMap = 0;
  int TotalMap = 0;
  Ref<GameObject> TwoPLayer;
  Ref<GameManager> SkinChoose;
  Ref<GameObject> spawnedArena;

 private:
  void chooseMap(const GameManager& gm);
  void forceLifeBarsIfTheArenaNeedsThem();
  void showScores(const GameManager& gm);
  void setUpOutline(GameObject* fighter, bool outline, Color skin);
  void paintRedFighter(const GameManager& gm);
  void placeArena(const GameManager& gm);
  void fitToArena(const ArenaDef& arena);
  void freezeFighters(int bits);

  bool rotationPinPending_ = false;
  uint64_t startStep_ = 0;
};

// Moves a collider-mask bit: clears `from` and sets `to` when `from` was set.
uint32_t moveMaskBit(uint32_t mask, uint32_t from, uint32_t to);

}  // namespace qv
