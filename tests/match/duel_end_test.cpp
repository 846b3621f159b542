/*
 * Ends duels by writing life or the fallen flag directly, then checks the message, the panels, the
 * win counts and the named loser. Fight loads a small duel scene whose DuelEnd looks at both
 * fighters as the engine steps, so a change shows only after a step. The game manager is created
 * by that scene and reached through a static, which is why mode and life bars are set after the
 * first frame and statics are reset around each fight.
 */
#include <gtest/gtest.h>

#include "core/game_manager.h"
#include "core/health_bar_enemies.h"
#include "core/life_bar.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "match/duel_end.h"
#include "match/end_panels.h"

namespace qv {
namespace {

// The three scenes, the fight holding two linked fighters, the end message and both panels.
struct Fight {
  Engine engine;
  bool onePlayer;

  explicit Fight(bool onePlayerMode, bool lifeBars = true) : onePlayer(onePlayerMode) {
    Engine::resetStatics();
    // The two empty scenes give the duel index 2, which is loaded below, and Menu is also where
    // the win panel leads.
    engine.addScene("Splash", [](Engine&) {});
    engine.addScene("Menu", [](Engine&) {});
    engine.addScene("duel", [this](Engine& e) { build(e); });
    engine.loadScene(2);
    engine.runFrame(0);
    gm().setMode(onePlayer ? Mode::Duel : Mode::TwoPlayerDuel);
    gm().HealthBar = lifeBars;
  }
  // This body runs before the engine member is destroyed, so the statics are cleared while the
  // scene still exists.
  ~Fight() { Engine::resetStatics(); }

  void build(Engine& e) {
    e.create("GameManager").add<GameManager>();
    GameObject& message = e.create("EndMessage");
    // The message object stays active and just is not drawn, so tests ask isDrawn about it and
    // activeSelf about the panels.
    message.add<SpriteRenderer>().shown = false;
    message.add<AudioSource>();
    e.create("Text", &message).add<TextLabel>();
    GameObject& canvas = e.create("StartCanvas");
    // Seven fillers put LosePanel at child index 7 of the canvas.
    for (int i = 0; i < 7; ++i) e.create("Child", &canvas);
    GameObject& lose = e.create("LosePanel", &canvas);
    auto& script = lose.add<LosePanelScript>();
    script.unsurvivalPanel = &e.create("Defeat", &lose);
    // Defeat is switched off on its own as well as through its parent, so showing it takes two
    // activations, and the tests check both.
    script.unsurvivalPanel->setActive(false);
    lose.setActive(false);
    GameObject& win = e.create("WinPanel");
    win.add<DuelWinPanel>();
    win.setActive(false);
    for (const char* name : {"Perso", "Perso 2"}) {
      auto& link = e.create(name).add<HealthBarEnemies>();
      GameObject& frame = e.create("Frame");
      link.enemiesHp = &e.create("Fill", &frame).add<LifeBar>();
      frame.setActive(false);  // hidden bars still count the lives
    }
    e.create("GameSetup").add<DuelEnd>().WinPanel = &win;
  }

  GameManager& gm() { return *GameManager::instance; }
  // The bar is reached through the fighter's name, so the name has to be one of the two fighters
  // built above; the result is dereferenced unchecked.
  LifeBar& life(const char* name) { return *lifeBarOf(engine, name); }
  // Inactive objects have to be found too, as the panels start hidden. A name that matches nothing
  // would call front() on an empty list.
  GameObject& object(const char* name) { return *engine.findAll(name).front(); }
  std::string message() { return textOf(*object("EndMessage").child(0)); }
  void steps(int n) {
    for (int i = 0; i < n; ++i) engine.step();
  }
};

TEST(DuelEnd, RedKnockedOutAgainstTheComputerShowsTheWinAndCountsIt) {
  Fight f(true);
  f.steps(5);
  EXPECT_FALSE(f.object("WinPanel").activeSelf());
  // Perso 2 is the Red side, so its knockout adds to GaucheVictory, the count for Blue.
  f.life("Perso 2").Hp = 0;
  f.steps(1);
  EXPECT_EQ(f.message(), "You Win!");
  EXPECT_TRUE(isDrawn(f.object("EndMessage")));
  EXPECT_TRUE(f.object("WinPanel").activeSelf());
  EXPECT_FALSE(f.object("LosePanel").activeSelf());
  EXPECT_EQ(f.gm().GaucheVictory, 1);
  EXPECT_EQ(f.gm().DroiteVictory, 0);
  EXPECT_EQ(f.gm().nombreParty, 1);

  f.life("Perso").Hp = 0;  // a later knockout changes nothing: the game is over
  f.steps(5);
  EXPECT_EQ(f.message(), "You Win!");
  EXPECT_EQ(f.gm().nombreParty, 1);
}

TEST(DuelEnd, BlueKnockedOutByTwoPlayersRaisesTheDefeatAndWaitsForItsButtons) {
  Fight f(false);
  // A blow can carry life past zero, so a knockout has to be recognised below 0 and not just at
  // it.
  f.life("Perso").Hp = -0.1f;
  f.steps(1);
  EXPECT_EQ(f.message(), "Player 2 wins!");
  EXPECT_TRUE(f.object("LosePanel").activeSelf());
  EXPECT_TRUE(f.object("Defeat").activeSelf());
  EXPECT_EQ(f.gm().DroiteVictory, 1);

  // The reference turns false once its object is destroyed, which tells a reloaded scene from one
  // that merely looks the same.
  Ref<GameObject> before = &f.object("Perso");
  f.steps(300);
  EXPECT_TRUE(before) << "no replay by itself";

  // A value other than 0 is planted so that the 0 read after the replay proves it was reset.
  GameManager::countkills = 4;
  f.object("LosePanel").get<LosePanelScript>()->replay();
  f.steps(1);
  EXPECT_FALSE(before);
  EXPECT_EQ(f.engine.activeSceneName(), "duel");
  EXPECT_EQ(GameManager::countkills, 0);
  EXPECT_EQ(f.gm().DroiteVictory, 1);  // the match goes on across replays
  EXPECT_FALSE(f.object("LosePanel").activeSelf());
}

TEST(DuelEnd, WithLifeBarsOffOnlyTheFallEndsTheDuel) {
  Fight f(true, false);
  // Both lives are at or below zero, which would end the duel with bars on; here nothing may
  // happen until fellOut is set.
  f.life("Perso 2").Hp = -0.4f;  // blows went on taking life
  f.life("Perso").Hp = 0;
  f.steps(5);
  EXPECT_FALSE(f.engine.findBehaviour<DuelEnd>()->ended);
  EXPECT_FALSE(f.object("WinPanel").activeSelf());
  EXPECT_FALSE(f.object("LosePanel").activeSelf());

  f.object("Perso").get<HealthBarEnemies>()->fellOut = true;
  f.steps(1);
  EXPECT_EQ(f.engine.findBehaviour<DuelEnd>()->knockedOut, "Perso");
  EXPECT_EQ(f.message(), "You Lose!");
  EXPECT_TRUE(f.object("LosePanel").activeSelf());
  EXPECT_EQ(f.gm().DroiteVictory, 1);
}

TEST(DuelEnd, LifeBarsOffStillEndOnLifeOutsideTheDuels) {
  struct Case {
    Mode mode;
    bool lifeBars;
    bool ringOutOnly;
  };
  // Falls alone decide when two things hold together: the mode is one of the three duels and the
  // bars are off. Duel with bars on fails the second, and the campaign and survival modes fail the
  // first.
  for (Case c : {Case{Mode::Duel, false, true}, Case{Mode::TwoPlayerDuel, false, true}, Case{Mode::OnlineDuel, false, true},
                 Case{Mode::Duel, true, false}, Case{Mode::Campaign, false, false},
                 Case{Mode::TerrainSurvival, false, false}, Case{Mode::KillCountSurvival, false, false}}) {
    GameManager gm;
    gm.setMode(c.mode);
    gm.HealthBar = c.lifeBars;
    EXPECT_EQ(gm.rules().onlyFallsEnd(gm.HealthBar), c.ringOutOnly) << modeName(c.mode) << " bars " << c.lifeBars;
  }
}

// Both knocked out in the same step: the one lying lower loses, whichever side it is on.
TEST(DuelEnd, ATieInOneStepGoesAgainstTheFighterThatFellDeeper) {
  // Each fighter takes a turn as the deeper one, so a result that merely followed the order of
  // checking would fail one of the two passes.
  for (const char* deeper : {"Perso", "Perso 2"}) {
    SCOPED_TRACE(deeper);
    Fight f(true);
    f.steps(1);
    // The depth is set before the lives, and no step runs in between, so the next step sees the
    // position and both knockouts together.
    f.object(deeper).setPosition({0, -3, 0});
    f.life("Perso").Hp = 0;
    f.life("Perso 2").Hp = 0;
    f.steps(1);
    EXPECT_EQ(f.object("GameSetup").get<DuelEnd>()->knockedOut, deeper);
  }
}

TEST(DuelEnd, WinPanelGoesHome) {
  Fight f(true);
  f.life("Perso 2").Hp = 0;
  f.steps(1);
  f.object("WinPanel").get<DuelWinPanel>()->home();
  f.steps(1);
  EXPECT_EQ(f.engine.activeSceneName(), "Menu");
}

}  // namespace
}  // namespace qv
