// A campaign level's spawner, on the level's map: enemies come from two spawn points while the player
// runs to the end line, a bounded number per level; in the kill-count survival one at a time, the next
// one brought by each kill.
#pragma once

#include <functional>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class GameObject;

// Arms a fresh enemy copy with the weapon of index `index` (number index + 1): the content that builds
// weapons hands it to the spawner.
using EnemyArmoury = std::function<void(GameObject& enemy, int index)>;

class CampaignLevelWorking : public Behaviour {
 public:
  static Ref<CampaignLevelWorking> instance;
  static Ref<GameObject> Enemies_objs;  // the last enemy spawned
  static int countSpawners;             // spawns made in this level since the last bound

  CampaignLevelWorking();
  const char* typeName() const override { return "CampaignLevelWorking"; }
  void awake() override;
  void start() override;

  void SpawnEnemies();

  // Enemies of this map: spawned so far, and still standing.
  int spawned() const { return static_cast<int>(enemies_.size()); }
  int alive() const;

  // Scene data.
  Template Enemies_obj;
  EnemyArmoury armEnemy;
  float spawnTime = 3;
  float spawnDelay = 6;
  std::vector<Ref<GameObject>> instantiatePos;
  std::vector<int> NumberOfSpawning;
  Ref<GameObject> multiPlayer2;
  Ref<GameObject> parentOfEnemies;

  int randPos = 0;
  // How far from the player a kill-count enemy comes in.
  static constexpr float kKillCountSpawnGap = 16;

 private:
  Vec3 nearThePlayer(Vec3 at) const;
  std::vector<Ref<GameObject>> enemies_;
};

}  // namespace qv
