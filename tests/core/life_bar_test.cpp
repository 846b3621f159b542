/*
 * Builds a small match with two linked life bars and checks what a change of life does to the
 * markers, the fill, the end message and the lose panel. A test sets Hp directly, and the bars
 * react during the steps that follow. Blue's life decides the end for both bars, while the mode
 * and the HealthBar choice decide whether an empty life ends the fight and what is shown.
 */
#include <gtest/gtest.h>

#include "core/life_bar.h"
#include "core/health_bar_enemies.h"
#include "core/visual_state.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "tests/support/match.h"

namespace qv {
namespace {

// Two duel fighters linked to their bars, the two markers, an end message and a start canvas whose
// child 7 is the lose panel.
struct Bars {
  // Both pointers must stay declared before m: building m runs the setup that fills them, and
  // members are initialised in order of declaration, so placed after m they would be reset to
  // null.
  LifeBar* blue = nullptr;
  LifeBar* red = nullptr;
  test::Match m;

  explicit Bars(std::function<void(GameManager&)> choices = {})
      : m([this, choices](Engine& e, GameManager& gm) {
          // Set before the test's own choices run, so that a test can switch it off again.
          gm.HealthBar = true;
          if (choices) choices(gm);
          GameObject& message = e.create("EndMessage");
          message.add<SpriteRenderer>().shown = false;
          e.create("Text", &message).add<TextLabel>();
          GameObject& canvas = e.create("StartCanvas");
          // Panels 0 to 6 start shown and panel 7 hidden, so a raised lose panel is the handling's
          // work.
          for (int i = 0; i < 8; ++i) e.create("Panel " + std::to_string(i), &canvas).setActive(i < 7);
          blue = &bar(e, "Perso", "BarreGauche");
          red = &bar(e, "Perso 2", "BarreDroite");
        }) {}

  // Builds one side: a frame holding the fill and two markers, and a fighter whose link points to
  // them. The markers start transparent but with their own colours, so a test can tell a change of
  // alpha from a change of colour.
  LifeBar& bar(Engine& e, const char* fighterName, const char* frameName) {
    GameObject& frame = e.create(frameName);
    GameObject& fill = e.create("Fill", &frame);
    fill.add<SpriteRenderer>();
    auto& b = fill.add<LifeBar>();
    b.SurvivalModeOff = true;
    b.TexteRouge = &e.create("Rouge", &frame);
    b.TexteRouge->add<SpriteRenderer>().setColor({1, 0, 0, 0});
    b.TexteVert = &e.create("Vert", &frame);
    b.TexteVert->add<SpriteRenderer>().setColor({0, 1, 0, 0});
    auto& link = e.create(fighterName).add<HealthBarEnemies>();
    link.enemiesHp = &b;
    link.enemiesbar = &frame;
    return b;
  }

  GameObject& message() { return m.object("EndMessage"); }
  bool losePanelUp() { return m.object("StartCanvas").child(7)->activeSelf(); }
};

TEST(HealthBar, AnyLifeChangeShowsTheMarkersForAHundredSteps) {
  Bars bars;
  bars.m.steps(99);
  EXPECT_EQ(tintColor(*bars.blue->TexteRouge).a, 1);  // the fight's first 100 steps
  bars.m.steps(2);
  EXPECT_EQ(tintColor(*bars.blue->TexteRouge).a, 0);
  EXPECT_EQ(tintColor(*bars.blue->TexteVert).a, 0);

  // Even a loss this small has to restart the count: the markers show on the step that notices it,
  // last through the 100th and are gone on the 101st.
  bars.blue->Hp -= 0.0001f;
  bars.m.steps(1);
  EXPECT_EQ(tintColor(*bars.blue->TexteRouge).a, 1);
  EXPECT_EQ(tintColor(*bars.blue->TexteRouge).r, 1);  // colour kept
  bars.m.steps(99);
  EXPECT_EQ(tintColor(*bars.blue->TexteVert).a, 1);
  bars.m.steps(1);
  EXPECT_EQ(tintColor(*bars.blue->TexteVert).a, 0);
}

TEST(HealthBar, BarKeepsItsLeftEdgeAndDrawsAnyLife) {
  Bars bars;
  for (float life : {1.0f, 0.5f, 0.25f}) {
    bars.red->Hp = life;
    bars.m.steps(1);
    GameObject& fill = bars.red->object();
    // The fill scales about its centre, so it must shift left as it shrinks. At life 0.5 it sits
    // at -0.25 with half a width of 0.25, which puts the edge at -0.5; at 0.25 it sits at -0.375.
    EXPECT_FLOAT_EQ(fill.localPosition().x - fill.localScale().x * 0.5f, -0.5f);
    EXPECT_FLOAT_EQ(fill.localScale().x, life);
  }
}

TEST(HealthBar, BlueKnockoutShowsTheEndOnceClampsTheLifeAndRaisesTheLosePanel) {
  for (bool onePlayer : {true, false}) {
    Bars bars([onePlayer](GameManager& gm) { gm.setMode(onePlayer ? Mode::Duel : Mode::TwoPlayerDuel); });
    bars.blue->Hp = 0.01f;
    bars.m.steps(1);
    EXPECT_FALSE(isDrawn(bars.message()));
    // Takes the life from 0.01 to about -0.3, past zero, so that the clamping to 0 shows.
    bars.blue->Hp -= 0.31f;
    bars.m.steps(1);
    EXPECT_EQ(bars.blue->Hp, 0);
    EXPECT_TRUE(isDrawn(bars.message()));
    EXPECT_TRUE(bars.losePanelUp());
    EXPECT_TRUE(bars.blue->STOP);
    EXPECT_TRUE(bars.red->STOP);  // every bar watches the player's fighter

    // Hidden again by hand: the handling ran once and does not show it a second time.
    setDrawn(bars.message(), false);
    bars.m.steps(5);
    EXPECT_FALSE(isDrawn(bars.message()));
  }
}

TEST(HealthBar, RedKnockoutAloneEndsNothingHere) {
  Bars bars;
  // Below zero like a knockout, but on the side whose empty life this handling leaves alone.
  bars.red->Hp = -0.2f;
  bars.m.steps(3);
  EXPECT_FALSE(isDrawn(bars.message()));
  EXPECT_FALSE(bars.losePanelUp());
  EXPECT_FLOAT_EQ(bars.red->Hp, -0.2f);  // no clamping of the Red life
}

TEST(HealthBar, DuelWithLifeBarsOffIsNotEndedByAnEmptyLife) {
  Bars bars([](GameManager& gm) {
    gm.setMode(Mode::Duel);
    // Overrides the true that Bars set just before; the empty life then stays unclamped and stops
    // nothing.
    gm.HealthBar = false;
  });
  bars.blue->Hp = -0.3f;
  bars.m.steps(3);
  EXPECT_FLOAT_EQ(bars.blue->Hp, -0.3f);
  EXPECT_FALSE(isDrawn(bars.message()));
  EXPECT_FALSE(bars.losePanelUp());
  EXPECT_FALSE(bars.blue->STOP);
}

TEST(HealthBar, TwoPlayerSurvivalEndsWithoutTheMessage) {
  Bars bars([](GameManager& gm) { gm.setMode(Mode::TwoPlayerTerrainSurvival); });
  // Exactly 0 already counts as a knockout; the life need not go below it.
  bars.blue->Hp = 0;
  bars.m.steps(1);
  EXPECT_FALSE(isDrawn(bars.message()));
  EXPECT_TRUE(bars.blue->STOP);
  EXPECT_TRUE(bars.losePanelUp());
}

TEST(HealthBar, EndMessageTextsByModeAndFighter) {
  struct Case {
    const char* fighter;
    bool onePlayer;
    const char* text;
  };
  for (const Case& c : {Case{"Perso", true, "You Lose!"}, Case{"Perso 2", true, "You Win!"},
                        Case{"Perso", false, "Player 2 wins!"}, Case{"Perso 2", false, "Player 1 wins!"}}) {
    Bars bars([&c](GameManager& gm) { gm.setMode(c.onePlayer ? Mode::Duel : Mode::TwoPlayerDuel); });
    bars.m.steps(1);
    // The fighter passed in is the one who lost: "Perso" gives Blue's defeat, worded for the
    // player alone or as a win for player 2.
    bars.blue->CheckWinner(bars.m.object(c.fighter));
    EXPECT_EQ(textOf(*bars.message().child(0)), c.text) << c.fighter << " " << c.onePlayer;
  }
  Bars bars;
  bars.m.steps(1);
  bars.blue->CheckWinner(bars.m.object("StartCanvas"));
  EXPECT_EQ(textOf(*bars.message().child(0)), "");  // any other name changes nothing
}

}  // namespace
}  // namespace qv
