// Terrain survival played through: a scripted player scores knockdowns, and the best score is kept
// across a restart of the game and against a weaker run.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <unistd.h>

#include "../support/duel_scene.h"
#include "core/game_manager.h"
#include "core/health_bar_enemies.h"
#include "core/layers.h"
#include "core/visual_state.h"
#include "engine/settings.h"
#include "modes/createrrain.h"
#include "modes/pooled_enemy.h"
#include "modes/survival_run.h"
#include "match/duel_end.h"
#include "app/screen_rect.h"
#include "engine/input/touch_input.h"

namespace qv {
namespace {

constexpr int kThreeMinutes = 9000;

struct RunResult {
  float score = 0;
  float bestShownAtStart = 0;
  std::string bestCaption, bestCaptionAtEnd;
  bool ended = false;
  int steps = 0;
};

// The nearest enemy torso or flyer in play, from the player's hand; null when none.
GameObject* nearestEnemy(Engine& engine, Vec2 from) {
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (const char* spawner : {"RagdollSpawner", "FlyerSpawner"}) {
    GameObject* s = engine.find(spawner);
    if (!s) continue;
    for (auto& copy : s->get<Createrrain>()->blocs) {
      if (!copy || !copy->activeSelf()) continue;
      GameObject* target = copy->name() == "Flyer" ? copy.get() : copy->findInChildren("Corps d");
      float d = (target->position().xy() - from).length();
      if (d < bestDistance) bestDistance = d, best = target;
    }
  }
  return best;
}

// One run of at most three minutes. With `attack`, the stick swings the sword at the nearest enemy;
// without it the player stands still.
RunResult playRun(const std::string& settingsPath, bool attack) {
  RunResult result;
  auto engine = std::make_unique<Engine>();
  engine->setSettings(Settings::open(settingsPath));
  QuickStart start = test::quickStart("survival");
  start.weaponBlue = 1;  // the sword
  uint64_t fightStart = test::reachDuel(*engine, {start, 7});
  engine->runFrame(engine->fixedDeltaTime());
  for (const char* name : {"Best Score", "SurvivalMap", "bout"})
    if (!engine->find(name)) ADD_FAILURE() << "no " << name;
  if (!engine->find("SurvivalMap")) return result;
  result.bestShownAtStart = SurvivalRun::storedBest(*engine);
  result.bestCaption = textOf(*engine->find("Best Score"));
  auto* run = engine->find("SurvivalMap")->get<SurvivalRun>();
  GameObject* hand = engine->find("bout");
  // The player's own stick, whichever hand it is set for.
  auto* controller = hand->get<PlayerDirection>();
  while (engine->stepCount() - fightStart < kThreeMinutes && !run->ended) {
    Vec2 aim{};
    if (attack)
      if (GameObject* enemy = nearestEnemy(*engine, hand->position().xy())) {
        Vec2 to = enemy->position().xy() - hand->position().xy();
        // Across the target and back, so the blade sweeps through it.
        float sweep = (engine->stepCount() / 15) % 2 ? 0.8f : -0.8f;
        aim = (to.normalized() + Vec2{-to.normalized().y, to.normalized().x} * sweep).normalized();
      }
    if (controller->leftJoystick) controller->leftJoystick->inputVector = {aim, 0};
    if (controller->rightJoystick) controller->rightJoystick->inputVector = {aim, 0};
    engine->runFrame(engine->fixedDeltaTime());
  }
  // A fighter that keeps its feet may outlast the three minutes: its life runs out here instead.
  if (!run->ended && run->Bar) {
    run->Bar->Hp = 0;
    engine->runFrame(engine->fixedDeltaTime());
  }
  result.score = run->Bar->TimeRecord;
  result.bestCaptionAtEnd = textOf(*engine->find("Best Score"));
  result.ended = run->ended;
  result.steps = static_cast<int>(engine->stepCount() - fightStart);
  engine.reset();  // the game closes: the run leaves its score behind
  traceProbes().clear();
  Engine::resetStatics();
  return result;
}

TEST(SurvivalPlay, AScriptedRunScoresAndItsBestOutlivesARestartAndAWeakerRun) {
  std::string path = (std::filesystem::temp_directory_path() / ("qv-survival-" + std::to_string(getpid()) + ".db")).string();
  std::filesystem::remove(path);

  RunResult first = playRun(path, true);
  EXPECT_GE(first.score, 3) << "knockdowns in three minutes of play (" << first.steps << " steps)";
  EXPECT_EQ(first.bestShownAtStart, 0);
  EXPECT_EQ(first.bestCaption, "Best Score : 0");
  EXPECT_EQ(first.bestCaptionAtEnd, "Best Score : " + std::to_string(static_cast<int>(first.score)))
      << "the header's best follows the run that beat it";

  RunResult second = playRun(path, false);
  std::printf("first run: score %.0f over %d steps; second: %.0f over %d steps\n", first.score, first.steps, second.score, second.steps);
  EXPECT_EQ(second.bestShownAtStart, first.score) << "the best of the first run, read back after a restart";
  EXPECT_EQ(second.bestCaption, "Best Score : " + std::to_string(static_cast<int>(first.score)));
  ASSERT_LT(second.score, first.score) << "standing still must score less for this test to mean anything";

  auto settings = Settings::open(path);
  EXPECT_EQ(settings->getFloat("HighScore", -1), first.score) << "the weaker run leaves the best alone";
  std::filesystem::remove(path);
}

// Two players on one device: the second fighter stays in, moved onto the Blue side's layers (so its
// blows go to the enemies, not to its partner), and the spawners send enemies for both.
TEST(SurvivalPlay, TwoPlayersRunTheCourseTogetherOnTheBlueSide) {
  test::DuelPlay duel(test::quickStart("two-player-survival"));
  ASSERT_EQ(GameManager::instance->mode(), Mode::TwoPlayerTerrainSurvival);
  GameObject& red = duel.object("Perso 2");
  EXPECT_TRUE(red.activeSelf()) << "the second player stays in";
  GameObject* redBar = red.get<HealthBarEnemies>()->enemiesbar.get();
  ASSERT_NE(redBar, nullptr);
  EXPECT_TRUE(redBar->activeInHierarchy()) << "the second player's life is shown " << redBar->parent()->activeSelf() << redBar->parent()->parent()->activeSelf() << duel.object("SurvivalBar").activeInHierarchy();
  for (GameObject* part : red.children())
    if (part->body() && part->layer() != layer::kGhost) {
      EXPECT_NE(part->layer(), layer::kRedBody) << part->name();
      EXPECT_NE(part->layer(), layer::kRedWeapon) << part->name();
    }
  ASSERT_NE(duel.engine.find("SurvivalMap"), nullptr);
  int enemiesSeen = 0;
  for (int i = 0; i < 30 && enemiesSeen == 0; ++i) {
    duel.steps(50);
    auto probe = duel.probe("survival");
    ASSERT_TRUE(probe.is_object());
    enemiesSeen = probe["enemies"].get<int>() + probe["flyers"].get<int>();
  }
  EXPECT_GT(enemiesSeen, 0) << "the spawners send enemies";
}

// The defeat panel's buttons answer a finger in both survival modes: with two players the sticks'
// touch areas cover the whole screen, and the panel switches them off as it shows.
TEST(SurvivalPlay, TheDefeatPanelsButtonsTakeAFingerInBothModes) {
  struct Case {
    const char* mode;
    const char* button;
    const char* sceneAfter;
  };
  for (const Case& c : {Case{"survival", "HOME", "Menu"}, Case{"two-player-survival", "HOME", "Menu"},
                        Case{"survival", "REPLAY", "duel"}, Case{"two-player-survival", "REPLAY", "duel"}}) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.button);
    test::DuelPlay duel(test::quickStart(c.mode));
    duel.steps(100);
    GameObject* map = duel.engine.find("SurvivalMap");
    ASSERT_NE(map, nullptr);
    map->get<SurvivalRun>()->Bar->Hp = 0;
    duel.steps(10);
    ASSERT_TRUE(map->get<SurvivalRun>()->ended);
    GameObject* button = nullptr;
    for (GameObject* o : duel.engine.findAll(c.button))
      if (o->activeInHierarchy()) button = o;
    ASSERT_NE(button, nullptr) << "the defeat panel is up";
    ScreenRect rect;
    ASSERT_TRUE(screenRectOf(duel.engine, *button, rect));
    duel.engine.input().pointerDown(3, rect.centre());
    duel.steps(2);
    duel.engine.input().pointerUp(3, rect.centre());
    duel.steps(10);
    EXPECT_EQ(duel.engine.activeSceneName(), c.sceneAfter);
    if (std::string(c.button) == "REPLAY") {
      GameObject* again = duel.engine.find("SurvivalMap");
      ASSERT_NE(again, nullptr);
      EXPECT_FALSE(again->get<SurvivalRun>()->ended) << "a fresh run";
    }
  }
}

// Moves every part of a fighter (or enemy) by `by`, at rest: a walk off the world's end, in one go.
void carry(GameObject& fighter, Vec2 by) {
  for (GameObject* part : fighter.children())
    if (Rigidbody2D* body = part->body()) {
      part->setPosition(part->position() + Vec3{by.x, by.y, 0});
      body->setVelocity({});
    }
}

// Both players walk off the left end of the course, where no kill zone lies under them: the run is
// over with the defeat panel, as after a fall on the zone.
TEST(SurvivalPlay, PlayersWhoWalkOffTheEndOfTheWorldEndTheRun) {
  test::DuelPlay duel(test::quickStart("two-player-survival"));
  duel.steps(150);
  auto* run = duel.engine.find("SurvivalMap")->get<SurvivalRun>();
  ASSERT_FALSE(run->ended);
  for (const char* name : {"Perso", "Perso 2"}) carry(duel.object(name), {-90, 0});
  duel.steps(20);
  EXPECT_TRUE(run->ended);
  GameObject* panel = findLosePanel(duel.engine);
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->activeInHierarchy());
}

// An enemy that drops below the kill zone without touching it (here: put there at once) goes back to
// its pool like one that fell on the zone, so the spawner can send it again.
TEST(SurvivalPlay, AnEnemyBelowTheKillZoneGoesBackToItsPool) {
  test::DuelPlay duel(test::quickStart("survival"));
  GameObject* enemy = nullptr;
  for (int i = 0; i < 40 && !enemy; ++i) {
    duel.steps(50);
    for (auto& copy : duel.engine.find("RagdollSpawner")->get<Createrrain>()->blocs)
      if (copy && copy->activeSelf()) enemy = copy.get();
  }
  ASSERT_NE(enemy, nullptr) << "the spawner sent no enemy";
  carry(*enemy, {0, -120});
  duel.steps(PooledEnemy::kFallenSteps + 5);
  EXPECT_FALSE(enemy->activeSelf()) << "the enemy is back in its pool";
}

}  // namespace
}  // namespace qv

