/*
 * Plays duels through DuelPlay and checks power hits, knockouts, end panels, scores and the timing
 * of the ad. A test steps the fight to a known moment, then forces an event by moving a stick,
 * dropping a body or emptying a life bar, or lets the computer fight it out. DuelEnd's ended flag
 * marks the decision; panels, messages and GameManager's win counts are read after it, Gauche for
 * Blue and Droite for Red. Time is counted in steps, 50 to the second, and the waiting loops have
 * a step limit, so an undecided fight fails a check instead of hanging.
 */
#include <gtest/gtest.h>

#include "core/arena_table.h"
#include "core/visual_state.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "fighter/to_get_all_joints.h"
#include "match/duel_end.h"
#include "match/end_panels.h"
#include "services/ads.h"
#include "tests/support/duel_scene.h"
#include "tests/support/house_ads_rig.h"
#include "weapons/sword.h"

namespace qv {
namespace {

using test::DuelPlay;
using test::swordDuel;

// Pushes the left stick to `aim` for a few steps, then lets go.
void flick(DuelPlay& duel, Vec2 aim) {
  LeftJoystick& stick = duel.leftStick();
  stick.inputVector = {aim.x, aim.y, 0};
  stick.IsTouching = true;
  // The aim has to be held over some steps before the release, because the hit is launched by
  // letting go and not by the push.
  duel.steps(3);
  stick.inputVector = {};
  stick.IsTouching = false;
  // This step lets the fight see the release, so callers can read the launch straight after flick
  // returns.
  duel.steps(1);
}

TEST(DuelPlay, FlickWithAFullMeterLaunchesTheSwordsPowerHitAndAnEarlyOneDoesNothing) {
  DuelPlay duel(swordDuel("two-players"));
  duel.fightFor(150);
  ASSERT_FALSE(duel.sword("Perso").is_null());
  // Propulsion falls as the meter fills: above kFull it is still charging, which makes the next
  // flick too early.
  EXPECT_GT(duel.sword("Perso")["Propulsion"].get<double>(), Sword::kFull);
  flick(duel, {0.25f, 0});
  EXPECT_EQ(duel.sword("Perso")["RecupHit"], 0);

  duel.fightFor(300);
  EXPECT_LE(duel.sword("Perso")["Propulsion"].get<double>(), Sword::kFull + 1e-4);  // full
  // Taken before the flick, so the distance checked below covers its 4 steps and the 15 after it.
  Vec2 before = duel.object("Sword1").position().xy();
  flick(duel, {0.25f, 0});
  EXPECT_EQ(duel.sword("Perso")["RecupHit"], 100);  // the step of the release
  duel.steps(15);
  EXPECT_GT(duel.object("Sword1").position().x - before.x, 2.0f) << "the gas jet carries the blade along the flick";
  EXPECT_TRUE(duel.object("Gaz").activeSelf());
  EXPECT_EQ(duel.sword("Perso 2")["RecupHit"], 0);  // the other side's sword is untouched
}

TEST(DuelPlay, RedFallingOntoTheKillZoneGoesLimpAndTheWinPanelShows) {
  DuelPlay duel(swordDuel("duel", 1));
  duel.fightFor(120);
  // Drop the Red fighter below the ground, where only the kill zone can stop it.
  GameObject& red = duel.object("Perso 2");
  // All parts with a body move by the same offset, which keeps the fighter's shape and does not
  // stretch its joints. The comma puts the velocity reset under the same if, so parts without a
  // body are skipped for both.
  for (GameObject* part : red.children())
    if (Rigidbody2D* body = part->body()) part->setPosition(part->position() + Vec3{0, -8, 0}), body->setVelocity({});
  // 300 steps give the fall 6 seconds; if the duel is still undecided then, the checks below fail.
  int steps = 0;
  while (!duel.engine.findBehaviour<DuelEnd>()->ended && steps++ < 300) duel.steps(1);
  EXPECT_EQ(duel.life("Perso 2"), 0);
  EXPECT_FALSE(red.get<ToGetAllJoints>()->hingeJoints.empty()) << "limp: its joints were let go";
  EXPECT_TRUE(duel.probe("winPanel"));
  EXPECT_FALSE(duel.probe("losePanel"));
  EXPECT_EQ(duel.probe("endMessage")["text"], "You Win!");
  EXPECT_EQ(GameManager::instance->GaucheVictory, 1);

  // The fallen body drops for ever; the camera stays on the arena and the winner.
  duel.steps(400);
  GameObject& camera = duel.object("Main Camera");
  // The orthographic size is half the height of the view, so a smaller vertical distance from the
  // camera means the winner is on screen.
  float view = camera.get<Camera>()->orthographicSize();
  EXPECT_LT(std::abs(camera.position().y - duel.object("Corps").position().y), view) << "the winner is in view";
  EXPECT_GT(camera.position().y, arenaFor(0).killZoneTop) << "the camera did not follow the fall";
  EXPECT_FALSE(red.activeSelf()) << "the fallen body is switched off out of view";
  EXPECT_TRUE(duel.probe("winPanel"));
}

// Blue walks off the arena's end after Red was knocked out: the fight was decided, so the fall raises no
// lose panel ("0 - 0", no message) over the win.
TEST(DuelPlay, AFallAfterTheFightIsDecidedChangesNothing) {
  DuelPlay duel(swordDuel("duel", 1));
  duel.fightFor(120);
  // Works as the drop in the test above, with a sideways shift as well: dx of -60 puts the fighter
  // far beyond the arena's end.
  auto dropBelowTheArena = [&](const char* fighter, float dx) {
    for (GameObject* part : duel.object(fighter).children())
      if (Rigidbody2D* body = part->body()) part->setPosition(part->position() + Vec3{dx, -8, 0}), body->setVelocity({});
  };
  dropBelowTheArena("Perso 2", 0);
  int steps = 0;
  while (!duel.engine.findBehaviour<DuelEnd>()->ended && steps++ < 300) duel.steps(1);
  ASSERT_TRUE(duel.probe("winPanel"));
  dropBelowTheArena("Perso", -60);
  // Four more seconds give a late lose panel or a second count the time to appear.
  duel.steps(200);
  EXPECT_TRUE(duel.probe("winPanel"));
  EXPECT_FALSE(duel.probe("losePanel")) << "a lose panel over the win";
  EXPECT_EQ(duel.probe("endMessage")["text"], "You Win!");
  EXPECT_EQ(GameManager::instance->GaucheVictory, 1);
  EXPECT_EQ(GameManager::instance->DroiteVictory, 0);
}

// However the duel ends, the player first sees who won, the end message and the score, with the game
// still running; the panel's interstitial comes only some time later. Blue's fall raises the lose panel
// from the kill zone before the duel's end is counted: an ad at once would stop the game before it.
TEST(DuelPlay, TheEndOfADuelIsSeenBeforeTheAdCardComes) {
  // One row is a fall and what must follow from it. The score reads Blue's wins first, so Blue
  // falling gives "0 - 1".
  struct Case {
    const char* faller;
    const char* message;
    const char* panel;
    const char* score;
  };
  for (const Case& c : {Case{"Perso", "You Lose!", "LosePanel", "0 - 1"}, Case{"Perso 2", "You Win!", "WinPanel", "1 - 0"}}) {
    SCOPED_TRACE(c.faller);
    // Declared before the duel, so the ads rig is in place when the scenes load and is torn down
    // after the duel.
    test::HouseAds ads;
    DuelPlay duel(swordDuel("duel", 1));
    duel.fightFor(120);
    for (GameObject* part : duel.object(c.faller).children())
      if (Rigidbody2D* body = part->body()) part->setPosition(part->position() + Vec3{0, -8, 0}), body->setVelocity({});
    DuelEnd& end = *duel.engine.findBehaviour<DuelEnd>();
    for (int steps = 0; !end.ended && steps < 300; ++steps) duel.steps(1);
    ASSERT_TRUE(end.ended) << "ad up: " << adOnScreen() << " steps " << duel.fightSteps();
    EXPECT_EQ(duel.probe("endMessage")["text"], c.message);
    EXPECT_TRUE(duel.object(c.panel).activeInHierarchy());
    std::string score;
    // The panel may hold other objects named Score, so only the text of an active one is kept;
    // with none active the string stays empty and the comparison fails.
    duel.object(c.panel).visit([&](GameObject& o) {
      if (o.name() == "Score" && o.activeInHierarchy()) score = textOf(o);
    });
    EXPECT_EQ(score, c.score);
    EXPECT_FALSE(adOnScreen()) << "an ad over the end before it is seen";
    // Together with the 40 steps further down this brackets the ad: it must be absent 2 seconds
    // after the end and up by 2.8 seconds.
    duel.steps(100);
    EXPECT_FALSE(adOnScreen()) << "two seconds on";
    EXPECT_GT(duel.engine.timeScale(), 0);
    duel.steps(40);
    EXPECT_TRUE(adOnScreen()) << "the panel's interstitial, in its own time";
  }
}

TEST(DuelPlay, LevelNineComputerBeatsAnIdleBlueFighterAndTheReplayReloadsTheFight) {
  QuickStart start = swordDuel("duel", 9);
  start.lifeBars = 1;
  DuelPlay duel(start);
  auto* end = duel.engine.findBehaviour<DuelEnd>();
  while (!end->ended && duel.fightSteps() < 6000) duel.steps(1);
  // The limit of 6000 steps is two minutes at 50 steps a second.
  ASSERT_TRUE(end->ended) << "no knockout in two minutes";
  EXPECT_EQ(end->knockedOut, "Perso");
  EXPECT_EQ(duel.life("Perso"), 0);
  EXPECT_EQ(duel.probe("endMessage")["text"], "You Lose!");
  EXPECT_TRUE(duel.probe("endMessage")["shown"]);
  EXPECT_TRUE(duel.probe("losePanel"));

  // The loser stays down and the computer stops fighting.
  EXPECT_TRUE(duel.controller("bout2").standingDown());
  // A copy of where the winner's hand was at the end; over the next 3 seconds it may drift less
  // than 1.5 units.
  Vec2 redHand = duel.object("bout2").position().xy();
  duel.steps(150);
  EXPECT_LT(duel.object("Corps").position().y, 1.2f) << "the knocked-out fighter lies on the ground";
  EXPECT_LT((duel.object("bout2").position().xy() - redHand).length(), 1.5f) << "the winner no longer attacks";

  // A Ref turns false once its object is gone, so it can show that the replay built a new fighter
  // and did not just refill the old one. The end pointer belongs to the old fight too and is not
  // used past this point.
  Ref<GameObject> oldBlue = &duel.object("Perso");
  duel.object("LosePanel").get<LosePanelScript>()->replay();
  duel.steps(1);
  EXPECT_FALSE(oldBlue);
  EXPECT_EQ(duel.engine.activeSceneName(), "duel");
  EXPECT_EQ(duel.life("Perso"), 1);
  EXPECT_FALSE(duel.probe("losePanel"));
  // The win count lives in GameManager and has to outlast the reload of the scene.
  EXPECT_EQ(GameManager::instance->DroiteVictory, 1);
}

TEST(DuelPlay, ComputerAgainstComputerEndsInAKnockoutAndTheStrongerSideWinsMost) {
  int nineWins = 0;
  // The seed makes a fight repeatable, and ten of them keep the result from resting on one lucky
  // fight.
  for (uint64_t seed = 1; seed <= 10; ++seed) {
    QuickStart start = swordDuel("duel", 1);  // Red plays at the menu's level, 1
    start.lifeBars = 1;
    DuelPlay duel(start, seed, 9);
    auto* end = duel.engine.findBehaviour<DuelEnd>();
    while (!end->ended && duel.fightSteps() < 9000) duel.steps(1);
    EXPECT_TRUE(end->ended) << "seed " << seed << ": no knockout in three minutes";
    // Perso 2 is Red at level 1, so its knockout is a win for Blue, which plays at level 9.
    if (end->knockedOut == "Perso 2") ++nineWins;
  }
  EXPECT_GE(nineWins, 6);
}

TEST(DuelPlay, TheScoresCountTheWinsOfBothSidesAcrossReplays) {
  QuickStart start = swordDuel("two-players");
  start.lifeBars = 1;
  DuelPlay duel(start);
  // Plays one round to a forced knockout, compares the header with the win counts, then replays
  // from the panel that this result shows.
  auto finish = [&](const char* loser, const char* panel) {
    duel.fightFor(120);
    lifeBarOf(duel.engine, loser)->Hp = 0;
    duel.steps(2);
    ASSERT_TRUE(duel.engine.findBehaviour<DuelEnd>()->ended);
    GameManager& gm = *GameManager::instance;
    EXPECT_EQ(textOf(duel.object("ScoreGauche")) + " " + textOf(duel.object("ScoreDroite")),
              std::to_string(gm.GaucheVictory) + " " + std::to_string(gm.DroiteVictory))
        << "the header shows the score the end panel shows";
    // The two panels carry different scripts, each with its own replay. The std::string makes this
    // a comparison of text; two char pointers would compare addresses.
    if (std::string(panel) == "WinPanel")
      duel.object(panel).get<DuelWinPanel>()->replay();
    else
      duel.object(panel).get<LosePanelScript>()->replay();
    duel.steps(2);
    // fightFor counts from fightStart. Without moving it, about 124 steps would already be on the
    // clock and the next round's fightFor(120) would return at once, before the new fight had run.
    duel.fightStart = duel.engine.stepCount();
  };
  EXPECT_EQ(textOf(duel.object("ScoreGauche")), "0");
  finish("Perso 2", "WinPanel");
  EXPECT_EQ(textOf(duel.object("ScoreGauche")), "1");
  EXPECT_EQ(textOf(duel.object("ScoreDroite")), "0");
  finish("Perso", "LosePanel");
  EXPECT_EQ(textOf(duel.object("ScoreGauche")), "1");
  EXPECT_EQ(textOf(duel.object("ScoreDroite")), "1");
}

}  // namespace
}  // namespace qv
