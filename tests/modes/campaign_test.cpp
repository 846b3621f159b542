#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "app/screen_rect.h"
#include "content/campaign_course.h"
#include "content/scenes.h"
#include "core/articulation.h"
#include "core/campaign_levels.h"
#include "core/game_manager.h"
#include "core/life_bar.h"
#include "core/visual_state.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/settings.h"
#include "engine/input/touch_input.h"
#include "fighter/ai_opponent.h"
#include "fighter/colide_reset_jump.h"
#include "fighter/joystick.h"
#include "fighter/skinad.h"
#include "fighter/to_get_all_joints.h"
#include "match/game_begin_manager.h"
#include "menu/level_screen.h"
#include "modes/campaign_level.h"
#include "modes/level_goal.h"
#include "modes/level_hazards.h"
#include "modes/movible_object.h"

namespace qv {
namespace {

// A fight scene reached from the menu in `mode`, at campaign level `level`; the tutorial was seen.
struct Level {
  Engine engine;
  Level(Mode mode, int level, bool tutorialSeen = true, int blueAi = 0) {
    Engine::resetStatics();
    setBlueAiLevel(blueAi);
    gameRandom().reseed(11);
    engine.addScene("Splash", [](Engine&) {});
    engine.addScene("Menu", [](Engine& e) { e.create("GameManager").add<GameManager>(); });
    engine.addScene("duel", duelScene());
    engine.loadScene("Menu");
    engine.runFrame(0);
    GameManager::instance->setMode(mode);
    GameManager::instance->HealthBar = true;  // a duel is lost with its life too
    engine.settings().setInt("Tutorial", tutorialSeen ? 1 : 0);
    campaign::selectedLevel = level;
    engine.loadScene("duel");
    engine.runFrame(0);
  }
  ~Level() { Engine::resetStatics(); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
  CampaignLevelWorking& spawner() { return *CampaignLevelWorking::instance; }
  GameObject& course() { return *GameBeginManager::instance->spawnedArena; }
  GameObject* named(const char* name) {
    auto all = engine.findAll(name);
    return all.empty() ? nullptr : all.front();
  }
  bool shown(const char* name) {
    GameObject* o = named(name);
    return o && o->activeInHierarchy();
  }
};

// How many of each hazard kind the course holds, counted by the behaviour that makes it one.
std::map<Hazard, int> hazardsOn(Engine& engine) {
  auto moving = [&engine](const char* name) {
    int n = 0;
    for (MovibleObject* m : engine.findBehaviours<MovibleObject>(true)) n += m->object().name() == name ? 1 : 0;
    return n;
  };
  return {{Hazard::Mine, static_cast<int>(engine.findBehaviours<TrapController>(true).size())},
          {Hazard::Wall, static_cast<int>(engine.findBehaviours<BlockerController>(true).size())},
          {Hazard::Crate, static_cast<int>(engine.findBehaviours<AppTimerController>(true).size())},
          {Hazard::Building, static_cast<int>(engine.findBehaviours<ForMapBatimenty>(true).size())},
          {Hazard::Lift, moving("Lift")},
          {Hazard::Shuttle, moving("Shuttle")}};
}


TEST(CampaignCourses, EveryLevelBuildsItsCourseSpawnsOnScheduleAndHoldsItsHazards) {
  for (int level = 1; level <= campaign::kLevels; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    Level l(Mode::Campaign, level);
    std::string number = std::to_string(level);
    EXPECT_EQ(l.course().name(), "Campaign " + (level < 10 ? "0" + number : number));
    float length = 140 + 8.0f * static_cast<float>(level - 1);
    GameObject* line = l.named("EndLine");
    ASSERT_NE(line, nullptr);
    EXPECT_FLOAT_EQ(line->position().x, length);
    EXPECT_FALSE(l.named("Perso 2")->activeSelf()) << "the duellist stays out";

    // Every kind the plan puts on the course is there, and each band brings its own.
    std::vector<PlacedHazard> plan = courseHazards(level);
    std::map<Hazard, int> planned;
    for (const PlacedHazard& h : plan) ++planned[h.kind];
    EXPECT_GT(planned[Hazard::Mine], 0);
    EXPECT_GT(planned[Hazard::Wall], 0);
    EXPECT_EQ(planned.count(Hazard::Building) > 0, level >= 6);
    EXPECT_EQ(planned.count(Hazard::Lift) > 0, level >= 6);
    EXPECT_EQ(planned.count(Hazard::Shuttle) > 0, level >= 6);
    EXPECT_EQ(planned.count(Hazard::Crumble) > 0, level >= 11);
    EXPECT_EQ(planned.count(Hazard::TimeBomb) > 0, level >= 16);
    EXPECT_EQ(planned.count(Hazard::Fence) > 0, level >= 21);
    std::map<Hazard, int> built = hazardsOn(l.engine);
    // A crate holds a mine of its own on every other crate.
    EXPECT_EQ(built[Hazard::Mine], planned[Hazard::Mine] + (planned[Hazard::Crate] + 1) / 2);
    EXPECT_EQ(built[Hazard::Wall], planned[Hazard::Wall]);
    EXPECT_EQ(built[Hazard::Crate], planned[Hazard::Crate]);
    EXPECT_EQ(built[Hazard::Building], 4 * planned[Hazard::Building]);
    EXPECT_EQ(built[Hazard::Lift], planned[Hazard::Lift]);
    EXPECT_EQ(built[Hazard::Shuttle], planned[Hazard::Shuttle]);
    EXPECT_EQ(static_cast<int>(l.engine.findBehaviours<MovibleObject>(true).size()),
              planned[Hazard::Lift] + planned[Hazard::Shuttle]);
    // A pickup on the lift's platform and one riding each shuttle.
    EXPECT_EQ(static_cast<int>(l.engine.findBehaviours<ColideResetJump>(true).size()),
              planned[Hazard::Lift] + planned[Hazard::Shuttle]);

    // The first enemy after 3 s at the first spawn point, then one a period at the other, up to the
    // level's bound plus one.
    l.steps(149);
    EXPECT_EQ(l.spawner().spawned(), 0);
    l.steps(2);
    ASSERT_EQ(l.spawner().spawned(), 1);
    GameObject* first = CampaignLevelWorking::Enemies_objs.get();
    EXPECT_EQ(first->name(), "PersoDoubles");
    // Whatever colour it was drawn in, its outline is red: it reads as an enemy, never as the player.
    int outlines = 0;
    first->visit([&outlines](GameObject& o) {
      if (!o.get<Articulation>()) return;
      ++outlines;
      Color c = tintColor(o);
      EXPECT_TRUE(c.r > 0.8f && c.g < 0.2f && c.b < 0.2f) << o.path();
    });
    EXPECT_GT(outlines, 10);
    EXPECT_NEAR(first->position().x, 25, 0.5f);
    int bound = 1 + level / 2;
    EXPECT_NEAR(l.spawner().spawnDelay, 6 - 3.0f * static_cast<float>(level - 1) / 30, 1e-4f);
    for (int n = 2; n <= bound + 1; ++n) {
      l.spawner().SpawnEnemies();
      EXPECT_EQ(l.spawner().isInvoking("SpawnEnemies"), n <= bound) << "after spawn " << n;
    }
    EXPECT_NEAR(CampaignLevelWorking::Enemies_objs->position().x, bound % 2 == 1 ? 0.6f * length : 25, 0.5f);
    EXPECT_EQ(l.spawner().spawned(), bound + 1);
  }
}

// The lift and the shuttle pass over a fighter's head, even a fighter made bigger, so nothing standing
// under them is crushed into the ground; the lift rises level with the platform that holds its
// pickup, and the shuttle carries its pickup along.
TEST(CampaignCourses, TheLiftReachesItsPlatformAndTheShuttleCarriesItsPickup) {
  Level l(Mode::Campaign, 6);
  MovibleObject* moving = l.engine.findBehaviour<MovibleObject>();
  GameObject* lift = moving && moving->object().name() == "Lift" ? &moving->object() : nullptr;
  GameObject* shuttle = l.named("Shuttle");
  ASSERT_TRUE(lift && shuttle);
  auto bottom = [](GameObject& platform) { return platform.position().y - 0.4f; };
  GameObject* landing = nullptr;
  for (GameObject* p : l.engine.findAll("Platform"))
    if (p->findInChildren("Pickup")) landing = p;
  ASSERT_NE(landing, nullptr);
  GameObject* carried = shuttle->findInChildren("Pickup");
  ASSERT_NE(carried, nullptr);
  float carriedFrom = carried->position().x;
  constexpr float kBigFighterHead = 4.6f;
  float lowestLift = bottom(*lift), lowestShuttle = bottom(*shuttle);
  for (int step = 0; step < 60 + 120 + 120 + 60; ++step) {
    l.steps(1);
    lowestLift = std::min(lowestLift, bottom(*lift));
    lowestShuttle = std::min(lowestShuttle, bottom(*shuttle));
    if (step == 60 + 120 - 1) {
      EXPECT_NEAR(lift->position().y, landing->position().y, 0.1f) << "the top of its rise";
      EXPECT_GT(std::abs(landing->position().x - lift->position().x), 6) << "beside its way, not over it";
      EXPECT_GT(carried->position().x - carriedFrom, 5);
    }
  }
  EXPECT_GT(lowestLift, kBigFighterHead);
  EXPECT_GT(lowestShuttle, kBigFighterHead);
}

TEST(CampaignLevels, WinningChoosesTheNextLevelAndUnlocksItTheFirstTime) {
  struct Case {
    int won;
    std::vector<int> unlockedBefore;
    int next;
    bool unlocksNext;
  };
  const Case cases[] = {
      {5, {}, 6, true},       {5, {6}, 6, false},     {30, {}, 1, true},
      {30, {31}, 31, false},  {31, {}, 1, false},     {31, {32}, 31, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("won " + std::to_string(c.won));
    Engine engine;
    for (int n : c.unlockedBefore) campaign::unlockLevel(engine, n);
    EXPECT_EQ(campaign::advanceAfterWin(engine, c.won), c.next);
    if (c.unlocksNext) {
      EXPECT_TRUE(campaign::levelUnlocked(engine, c.won + 1));
    }
  }
}

// Walking right through level 1, flicking at what is in the way, reaches the end line: the win panel opens,
// "LevelUnlock2" is stored, and NEXT plays level 2. The player's life is kept full: this run is about
// the goal, not about the enemies met on the way.
TEST(CampaignLevels, AScriptedRunOfTheFirstLevelWinsAndNextPlaysTheSecond) {
  Level l(Mode::Campaign, 1);
  Ref<EndLineTrigger> line = l.engine.findBehaviour<EndLineTrigger>();
  LifeBar* life = lifeBarOf(l.engine, "Perso");
  int step = 0;
  for (; step < 6000 && line && !line->won(); ++step) {
    // Whichever stick the player's layout reads: right, with a flick back now and then that swings
    // the weapon at whatever stands in the way (an enemy, the wall).
    bool flick = step % 40 >= 30;
    for (Joystick* stick : l.engine.findBehaviours<Joystick>()) {
      stick->inputVector = flick ? Vec3{-0.2f, 0.15f, 0} : Vec3{0.25f, 0.05f, 0};
      stick->IsTouching = true;
    }
    life->Hp = 1;
    l.engine.step();
  }
  ASSERT_TRUE(line && line->won()) << "stopped at x " << l.named("Corps")->position().x;
  EXPECT_GT(step, 500) << "140 to walk";
  EXPECT_TRUE(l.shown("LevelWinPanel"));
  EXPECT_EQ(l.engine.settings().getInt("LevelUnlock2", 0), 1);
  EXPECT_EQ(LevelSelector::LevelselNum, 2);
  // The confetti at once, "LEVEL COMPLETE" a second later, and only then, in its own time, the ad card.
  GameObject* card = l.named("LevelWinPanel")->findInChildren("AdCard");
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(l.shown("Confetti"));
  EXPECT_FALSE(card->activeInHierarchy());
  l.steps(52);
  EXPECT_TRUE(l.shown("LEVEL COMPLETE"));
  EXPECT_FALSE(card->activeInHierarchy()) << "nothing covers the win while it is new";
  l.steps(76);
  EXPECT_TRUE(card->activeInHierarchy());
  l.named("LevelWinPanel")->get<LevelWinScript>()->nextBtn();
  l.engine.runFrame(0);
  l.steps(1);
  ASSERT_TRUE(GameBeginManager::instance && GameBeginManager::instance->spawnedArena);
  EXPECT_EQ(l.course().name(), "Campaign 02");
}

// Only a lost campaign level starts again by itself; a duel's lose panel waits for its buttons.
TEST(CampaignLevels, ALossShowsTheLosePanelAndOnlyTheCampaignReplaysItself) {
  for (Mode mode : {Mode::Campaign, Mode::Duel}) {
    SCOPED_TRACE(modeName(mode));
    Level l(mode, 3);
    l.steps(100);
    lifeBarOf(l.engine, "Perso")->Hp = 0;
    l.steps(3);
    EXPECT_TRUE(l.shown("LosePanel"));
    GameObject* before = GameBeginManager::instance ? &GameBeginManager::instance->object() : nullptr;
    l.steps(60);
    l.engine.runFrame(0);
    bool reloaded = GameBeginManager::instance && &GameBeginManager::instance->object() != before;
    EXPECT_EQ(reloaded, mode == Mode::Campaign);
    if (mode == Mode::Campaign) {
      EXPECT_EQ(l.course().name(), "Campaign 03");
    }
  }
}

TEST(CampaignLevels, KillCountSurvivalPlaysACourseWithoutItsGoal) {
  Level l(Mode::KillCountSurvival, 1);
  EXPECT_EQ(l.course().name().rfind("Campaign ", 0), 0u);
  EXPECT_FALSE(l.engine.findBehaviour<EndLineTrigger>(true)->enabled());
  EXPECT_TRUE(l.shown("KillsBar"));
  EXPECT_FALSE(l.shown("Progress"));
  l.steps(199);
  EXPECT_EQ(l.spawner().spawned(), 0);
  l.steps(2);
  EXPECT_EQ(l.spawner().spawned(), 1) << "the first after 4 s, the next only on a kill";
  l.steps(400);
  EXPECT_EQ(l.spawner().spawned(), 1);
}

// The first level ever started holds the game on the tutorial until it is closed, once, by a touch on
// its button (nothing over the panel takes it); the kill-count survival is no level and never shows it.
TEST(CampaignLevels, TheFirstLevelEverPausesOnTheTutorialUntilItIsClosed) {
  {
    Level l(Mode::Campaign, 1, false);
    EXPECT_TRUE(l.shown("TutorialPanel"));
    EXPECT_EQ(l.engine.timeScale(), 0);
    EXPECT_EQ(l.engine.settings().getInt("Tutorial", 0), 1);
    ScreenRect close;
    ASSERT_TRUE(screenRectOf(l.engine, *l.named("Close"), close));
    // Off the button's middle, over the left half of the screen, where the floating stick would come.
    Vec2 tap{close.min.x + close.halfSize().x * 0.3f, close.centre().y};
    std::vector<Joystick*> sticks = l.engine.findBehaviours<Joystick>(true);
    ASSERT_EQ(sticks.size(), 2u);
    ScreenRect sticksBefore[2];
    for (size_t i = 0; i < 2; ++i) ASSERT_TRUE(screenRectOf(l.engine, sticks[i]->object(), sticksBefore[i]));
    l.engine.input().pointerDown(3, tap);
    l.engine.runFrame(0.02);
    l.engine.input().pointerUp(3, tap);
    l.engine.runFrame(0.02);
    EXPECT_FALSE(l.shown("TutorialPanel"));
    EXPECT_EQ(l.engine.timeScale(), 1);
    EXPECT_TRUE(l.shown("JoystickCanvas")) << "the sticks are back for the fight";
    // The tap that closed the panel was the panel's: no stick came to it.
    l.engine.runFrame(0.02);
    for (size_t i = 0; i < 2; ++i) {
      ScreenRect now;
      ASSERT_TRUE(screenRectOf(l.engine, sticks[i]->object(), now));
      EXPECT_EQ(now.min, sticksBefore[i].min) << sticks[i]->object().name();
      EXPECT_FALSE(sticks[i]->IsTouching);
    }
  }
  Level kills(Mode::KillCountSurvival, 1, false);
  EXPECT_FALSE(kills.shown("TutorialPanel"));
  EXPECT_EQ(kills.engine.timeScale(), 1);
  // With the computer on Blue nobody could close it: the level runs, and the player still gets it.
  Level demo(Mode::Campaign, 1, false, 9);
  EXPECT_FALSE(demo.shown("TutorialPanel"));
  EXPECT_EQ(demo.engine.timeScale(), 1);
  EXPECT_EQ(demo.engine.settings().getInt("Tutorial", 0), 0);
  setBlueAiLevel(0);
}

// The second player's partner comes with a colour of its own drawn, and its body keeps it once the
// fight runs (it was painted over in Blue's), so the two players can tell their fighters apart; the
// player's fighter keeps the menu's.
TEST(CampaignLevels, TheCoOperativePartnerKeepsTheColourItDrew) {
  Level l(Mode::CoopCampaign, 1);
  l.steps(5);
  GameObject* partner = l.named("PersoDouble");
  ASSERT_TRUE(partner && partner->activeInHierarchy());
  Color drawn = partner->get<ToGetAllJoints>()->skinColor2;
  Color blue = GameManager::instance->skinColor;
  int parts = 0;
  for (GameObject* part : partner->children()) {
    if (!part->get<skinad>()) continue;
    ++parts;
    EXPECT_EQ(tintColor(*part), drawn) << part->name();
  }
  EXPECT_GT(parts, 8);
  for (GameObject* part : l.named("Perso")->children()) {
    if (part->get<skinad>()) {
      EXPECT_EQ(tintColor(*part), blue) << part->name();
    }
  }
}

// The co-operative goal wants both heads inside the line at once.
TEST(CampaignLevels, TheCoOperativeEndLineWaitsForBothHeads) {
  Engine engine;
  Engine::resetStatics();
  engine.addScene("duel", [](Engine& e) {
    e.create("GameManager").add<GameManager>().setMode(Mode::CoopCampaign);
    for (const char* root : {"Perso", "PersoDouble"}) {
      GameObject& head = e.create("Tete", &e.create(root));
      head.add<CircleCollider2D>(0.3f);
    }
    GameObject& win = e.create("Win");
    win.setActive(false);
    e.create("EndLine").add<EndLineTrigger>().winPanel = &win;
  });
  engine.loadScene(0);
  engine.runFrame(0);
  auto* line = engine.findBehaviour<EndLineTrigger>();
  Collider2D& blue = *engine.findAll("Tete")[0]->get<Collider2D>();
  Collider2D& partner = *engine.findAll("Tete")[1]->get<Collider2D>();
  line->onTriggerEnter(blue);
  EXPECT_FALSE(line->won()) << "one head alone";
  line->onTriggerExit(blue);
  line->onTriggerEnter(partner);
  EXPECT_FALSE(line->won()) << "the first left before the second came";
  line->onTriggerEnter(blue);
  EXPECT_TRUE(line->won());
  EXPECT_TRUE(engine.findAll("Win").front()->activeSelf());
  Engine::resetStatics();
}

}  // namespace
}  // namespace qv
