#include <gtest/gtest.h>

#include "app/screen_rect.h"
#include "core/life_bar.h"
#include "core/visual_state.h"
#include "engine/scene/screen.h"
#include "tests/support/duel_scene.h"
#include "tests/support/menu_rig.h"

namespace qv {
namespace {

using test::DuelPlay;
using test::swordDuel;

bool overlap(const ScreenRect& a, const ScreenRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The life bars and the scores keep clear of the corner buttons (home, sound) and of each other, and all
// of them stay whole on the screen, from a tall window to a very wide one.
TEST(DuelHud, TheLifeBarsCoverNoButtonAtAnyAspectRatio) {
  ScreenSize saved = Screen::size();
  for (ScreenSize size : {ScreenSize{1280, 960}, ScreenSize{1920, 1080}, ScreenSize{2560, 1080}, ScreenSize{1024, 768},
                          ScreenSize{600, 900}, ScreenSize{800, 600}, ScreenSize{1600, 500}, ScreenSize{3840, 2160}}) {
    Screen::setSize(size.width, size.height);
    QuickStart start = swordDuel("duel", 1);
    start.lifeBars = 1;
    DuelPlay duel(start);
    GameObject* home = GameManager::instance->home.get();
    ASSERT_NE(home, nullptr);
    home->setActive(true);
    GameObject* sound = GameManager::instance->soundbtn.get();
    ASSERT_NE(sound, nullptr);
    sound->setActive(true);
    duel.steps(2);
    std::vector<ScreenRect> rects;
    for (GameObject* o : {home, sound, &duel.object("BarreGauche"), &duel.object("BarreDroite"),
                          &duel.object("ScoreGauche"), &duel.object("ScoreDroite")}) {
      ScreenRect r;
      ASSERT_TRUE(screenRectOf(duel.engine, *o, r)) << o->path();
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max.x <= size.width && r.max.y <= size.height)
          << size.width << "x" << size.height << ": " << o->path() << " is cut at the screen's edge";
      rects.push_back(r);
    }
    for (size_t i = 0; i < rects.size(); ++i)
      for (size_t j = i + 1; j < rects.size(); ++j)
        EXPECT_FALSE(overlap(rects[i], rects[j])) << size.width << "x" << size.height << ": " << i << " and " << j;
  }
  Screen::setSize(saved.width, saved.height);
}

// The kill count's end: its message box says the run is lost (it was drawn empty) over the kills panel,
// and the header carries no duel score ("0 0" with no label).
TEST(DuelHud, TheKillCountsEndSaysItIsLostAndShowsNoDuelScore) {
  test::MenuRig menu;
  menu.gm().HealthBar = true;
  ASSERT_TRUE(menu.tap("KILLS"));
  if (menu.shownObject("Go")) menu.tap("Go");
  ASSERT_TRUE(menu.runUntilScene("duel"));
  menu.steps(60);
  EXPECT_FALSE(menu.object("ScoreGauche").activeInHierarchy());
  EXPECT_FALSE(menu.object("ScoreDroite").activeInHierarchy());
  lifeBarOf(menu.engine, "Perso")->Hp = 0;
  menu.steps(3);
  ASSERT_TRUE(menu.object("KillsResult").activeInHierarchy());
  GameObject& message = menu.object("EndMessage");
  EXPECT_TRUE(isDrawn(message));
  EXPECT_EQ(textOf(*message.child(0)), "You Lose!");
}

}  // namespace
}  // namespace qv
