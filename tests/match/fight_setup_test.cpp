/*
 * Loads the duel scene with different choices made beforehand and checks what the set-up leaves
 * behind: sticks, arena, freeze, outlines, fighters and layers. Most tests go through Fight, which
 * runs a menu scene for its game manager, lets the test write its choices there, then loads the
 * duel and runs one frame of zero time before anything is asserted. The choices therefore have to
 * be made between the two loads. Engine statics and the game's random generator outlive a single
 * test, so Fight resets the first and reseeds the second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "../engine/test_support.h"
#include "content/scenes.h"
#include "core/arena_table.h"
#include "core/articulation.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "engine/scene/sprite.h"
#include "fighter/to_get_all_joints.h"
#include "match/game_begin_manager.h"

namespace qv {
namespace {

// The menu's game manager with the given choices, then the fight scene.
struct Fight {
  Engine engine;
  // The menu's frame has to run before choose, because GameManager::instance is dereferenced
  // there. Whatever extra creates is added after duelScene has built its own objects but before
  // the duel's first frame, so the set-up treats both alike.
  explicit Fight(const std::function<void(GameManager&)>& choose,
                 const std::function<void(Engine&)>& extra = [](Engine&) {}) {
    Engine::resetStatics();
    gameRandom().reseed(3);
    engine.addScene("Menu", [](Engine& e) { e.create("GameManager").add<GameManager>(); });
    engine.addScene("duel", [extra](Engine& e) {
      duelScene()(e);
      extra(e);
    });
    engine.loadScene("Menu");
    engine.runFrame(0);
    choose(*GameManager::instance);
    engine.loadScene("duel");
    engine.runFrame(0);
  }
  // The body of a destructor runs before the members go, so the statics are reset while the engine
  // still exists.
  ~Fight() { Engine::resetStatics(); }
  // The name has to exist, as front() on an empty result is undefined. Objects that the set-up
  // switched off are found too, which the stick and wall tests rely on.
  GameObject& object(const char* name) { return *engine.findAll(name).front(); }
  GameBeginManager& setup() { return *GameBeginManager::instance; }
};

// A part counts as outline if it carries an Articulation. Those already marked destroyed are
// skipped, so a stripped fighter gives an empty list.
std::vector<GameObject*> outlineParts(GameObject& fighter) {
  std::vector<GameObject*> parts;
  fighter.visit([&](GameObject& o) {
    if (o.get<Articulation>() && !o.destroyed()) parts.push_back(&o);
  });
  return parts;
}

TEST(FightSetUp, OnePlayerRemovesTheStickTheHumanDoesNotUse) {
  struct Case {
    // The last row leaves leftUser true on purpose: with one player that would cost the right
    // stick, so only the two-player mode can explain both being kept.
    bool onePlayer, leftUser, leftKept, rightKept;
  } cases[] = {{true, true, true, false}, {true, false, false, true}, {false, true, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.onePlayer ? "one player" : "two players") + (c.leftUser ? ", left-handed" : ""));
    Fight f([&](GameManager& gm) {
      gm.setMode(c.onePlayer ? Mode::Duel : Mode::TwoPlayerDuel);
      gm.LeftUser = c.leftUser;
    });
    EXPECT_EQ(f.object("LeftJoystickSet").activeSelf(), c.leftKept);
    EXPECT_EQ(f.object("RightJoystickSet").activeSelf(), c.rightKept);
  }
}

TEST(FightSetUp, ARandomMapIsNever21AndIs22OnlyWithLifeBars) {
  gameRandom().reseed(11);
  std::set<int> withoutBars, withBars;
  // The fixed seed makes the draws repeatable, and 2000 of them are enough that a map missing from
  // a set of about thirty means it cannot come, not that it was unlucky.
  for (int i = 0; i < 2000; ++i) {
    withoutBars.insert(GameBeginManager::drawRandomMap(0, false));
    withBars.insert(GameBeginManager::drawRandomMap(0, true));
  }
  EXPECT_FALSE(withoutBars.count(21) || withoutBars.count(22));
  EXPECT_FALSE(withBars.count(21));
  EXPECT_TRUE(withBars.count(22));
  // A std::set is ordered, so its first and last elements are the lowest and highest maps drawn:
  // the range is 0 to 31 with both ends reachable.
  EXPECT_EQ(*withBars.begin(), 0);
  EXPECT_EQ(*withBars.rbegin(), 31);
}

TEST(FightSetUp, TheChosenMapIsPlayedOnTheArena) {
  Fight f([](GameManager& gm) { gm.map = 7; });
  EXPECT_EQ(f.setup().RandomMap, 7);
  EXPECT_EQ(f.setup().MapSelection, 7);
  GameObject* platform = f.object("Arena 07").findInChildren("Platform");
  // ASSERT, not EXPECT: the lines below dereference the platform, so the test has to stop here
  // when there is none.
  ASSERT_NE(platform, nullptr);
  EXPECT_TRUE(platform->compareTag("sol"));
  EXPECT_EQ(platform->layer(), 10);
}

TEST(FightSetUp, TheFightersAreHeldForCountMinusOneSteps) {
  Engine engine;
  Engine::resetStatics();
  // Filled in by the scene's builder, so it is null until the scene has been loaded. The body
  // belongs to the scene; this is only a view of it.
  Rigidbody2D* held = nullptr;
  engine.addScene("duel", [&](Engine& e) {
    GameObject& body = e.create("Corps");
    held = &body.add<Rigidbody2D>();
    body.add<BoxCollider2D>();
    auto& setup = e.create("GameSetup").add<GameBeginManager>();
    setup.rbjoueur1 = held;
    // With a count of 3 the body is still held after the first step and free after the second,
    // which makes 3 - 1 = 2 steps. The zero-time frame uses up none of them.
    setup.count = 3;
  });
  test::LogCapture log;  // no game manager here
  engine.loadScene(0);
  engine.runFrame(0);
  EXPECT_NE(held->constraints() & freeze::kPosition, 0);
  engine.step();
  // Stricter than the check before it: comparing with the whole mask asks for all the position
  // bits, where a non-zero result would pass with one axis held.
  EXPECT_EQ(held->constraints() & freeze::kPosition, freeze::kPosition);
  engine.step();
  EXPECT_EQ(held->constraints(), freeze::kNone);
  EXPECT_EQ(engine.targetFrameRate(), 60);
  Engine::resetStatics();
}

TEST(FightSetUp, OutlinesAreStrippedOrTurnedWhiteOnABlackFighter) {
  Fight f([](GameManager& gm) {
    // Blue's outline is kept on a black body, where a black line could not be seen, so it has to
    // come out white. Red's is declined and has to disappear.
    gm.Outline1 = true;
    gm.skinColor = {0, 0, 0, 1};
    gm.Outline2 = false;
  });
  f.engine.step();  // destroys happen at the end of the step
  auto blue = outlineParts(f.object("Perso"));
  // Without this, an outline stripped by mistake would leave the loop below nothing to check and
  // the test would pass.
  ASSERT_FALSE(blue.empty());
  for (GameObject* part : blue) EXPECT_EQ(part->get<SpriteRenderer>()->color(), (Color{1, 1, 1, 1})) << part->path();
  EXPECT_TRUE(outlineParts(f.object("Perso 2")).empty());
}

TEST(FightSetUp, AColouredFighterKeepsItsOutlineAsAuthoredAndRedTakesItsMenuColour) {
  Fight f([](GameManager& gm) {
    gm.Outline2 = true;
    gm.skinColor2 = {1, 0, 0, 1};
  });
  GameObject& red = f.object("Perso 2");
  auto parts = outlineParts(red);
  ASSERT_FALSE(parts.empty());
  for (GameObject* part : parts) EXPECT_EQ(part->get<SpriteRenderer>()->color(), (Color{0, 0, 0, 1}));
  // The cast result is dereferenced unchecked, so the entries of bodySprite have to be
  // SpriteRenderers.
  for (auto& sprite : red.get<ToGetAllJoints>()->bodySprite)
    EXPECT_EQ(dynamic_cast<SpriteRenderer*>(sprite.get())->color(), (Color{1, 0, 0, 1}));
}

// The kill-count survival plays on a campaign map; while the scene has none, on the chosen arena, so
// the fighters have ground under them.
TEST(FightSetUp, KillCountSurvivalWithoutCampaignMapsIsPlayedOnTheArena) {
  // Capturing has to start before the Fight is built, since the message is logged while the duel
  // is being set up.
  test::LogCapture log;
  std::span<const ArenaDef> courses = campaignArenas();
  registerCampaignArenas({});
  // Puts the campaign rows back even when an ASSERT leaves the test early. Declared before the
  // Fight, it is destroyed after it, so the table stays empty for as long as the fight lives. The
  // span only views the rows and does not copy them.
  struct Restore {
    std::span<const ArenaDef> rows;
    ~Restore() { registerCampaignArenas(rows); }
  } restore{courses};
  Fight f([](GameManager& gm) {
    gm.setMode(Mode::KillCountSurvival);
    gm.map = 7;
  });
  ASSERT_TRUE(f.setup().spawnedArena);
  EXPECT_EQ(f.setup().spawnedArena->name(), "Arena 07");
  EXPECT_TRUE(log.contains("no campaign maps"));
}

TEST(FightSetUp, TerrainSurvivalAloneDropsTheRedFighterAndTheBorders) {
  test::LogCapture log;
  Fight f([](GameManager& gm) { gm.setMode(Mode::TerrainSurvival); });
  EXPECT_FALSE(f.object("Perso 2").activeSelf());
  // No arena number applies here, so both map fields hold -1 and the arena is recognised by its
  // name further down.
  EXPECT_EQ(f.setup().RandomMap, -1);
  EXPECT_EQ(f.setup().minMap, -1);
  for (auto& wall : f.setup().LimiteDeLaMap) EXPECT_FALSE(wall->activeSelf());
  ASSERT_TRUE(f.setup().spawnedArena);
  EXPECT_EQ(f.setup().spawnedArena->name(), "SurvivalMap");
  EXPECT_FALSE(f.setup().KillZone->activeSelf()) << "the terrain brings its own kill zone";
  EXPECT_FALSE(log.contains("no survival map"));
}

TEST(FightSetUp, TwoPlayerSurvivalPutsTheRedSideOnTheBlueLayers) {
  Fight f([](GameManager& gm) {
    gm.setMode(Mode::TwoPlayerTerrainSurvival);
  },
          [](Engine& e) {
            // The field starts on layer 12 and should end on 9, while its masks go the opposite
            // way: bits 8 and 9 become 11 and 12, and bit 18 becomes 19. Bit 0 belongs to neither
            // side and must survive, so 769 turns into 6145.
            GameObject& field = e.create("Red force field");
            field.setLayer(12);
            field.add<AreaEffector2D>().colliderMask = (1u << 8) | (1u << 9) | 1u;
            field.add<PointEffector2D>().colliderMask = 1u << 18;
            e.create("Red boot").setLayer(19);
          });
  EXPECT_TRUE(f.object("Perso 2").activeSelf());
  EXPECT_EQ(f.setup().TwoPLayer.get(), &f.object("Perso 2"));
  EXPECT_EQ(f.object("Corps d").layer(), 8);
  GameObject& field = f.object("Red force field");
  EXPECT_EQ(field.layer(), 9);
  EXPECT_EQ(field.get<AreaEffector2D>()->colliderMask, (1u << 11) | (1u << 12) | 1u);
  EXPECT_EQ(field.get<PointEffector2D>()->colliderMask, 1u << 19);
  EXPECT_EQ(f.object("Red boot").layer(), 18);
}

TEST(FightSetUp, MaskBitsMoveOnlyWhenSet) {
  // 257 holds bit 256, which is cleared and replaced by 2048, giving 2049. In the second call 256
  // is not set, so 2048 must not appear either.
  EXPECT_EQ(moveMaskBit(256 | 1, 256, 2048), 2048u | 1u);
  EXPECT_EQ(moveMaskBit(1, 256, 2048), 1u);
}

}  // namespace
}  // namespace qv
