#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "../support/menu_rig.h"
#include "app/screen_rect.h"
#include "engine/physics/physics.h"
#include "engine/ui/canvas.h"
#include "core/camera_fit.h"
#include "core/fight_pause.h"
#include "core/life_bar.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/text_label.h"
#include "fighter/joystick.h"
#include "menu/level_screen.h"
#include "menu/menu_buttons.h"
#include "menu/small_screens.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace qv {
namespace {

using test::MenuRig;

TEST(SmallScreens, MusicPlaysAtAQuarterOfTheMasterVolumeAndEffectsAtIt) {
  MenuRig menu;
  auto* music = menu.object("Music").get<AudioSource>();
  auto* effects = menu.object("Main Camera").get<AudioSource>();
  EXPECT_FLOAT_EQ(music->volume(), 0.25f);
  EXPECT_FLOAT_EQ(effects->volume(), 1);
  volumeonoff(menu.gm());
  menu.steps(1);
  EXPECT_FLOAT_EQ(music->volume(), 0);
  EXPECT_FLOAT_EQ(effects->volume(), 0);
}

TEST(SmallScreens, TitleButtonsLeaveWithTheTitleAndTheKillCountIsReset) {
  GameManager::countkills = 7;
  MenuRig menu;
  EXPECT_EQ(GameManager::countkills, 0);
  EXPECT_TRUE(menu.shownObject("QuitButton"));
  menu.tap("Player2");
  EXPECT_FALSE(menu.shownObject("QuitButton"));
  EXPECT_FALSE(menu.shownObject("TitleCanvas"));
}

TEST(SmallScreens, OutsidePagesAreWebAddresses) {
  MenuRig menu;
  menu.tap("RATE");
  menu.tap("PrivacyButton");
  menu.tap("MoreGame");
  ASSERT_EQ(MenuRig::opened.size(), 3u);
  for (const std::string& url : MenuRig::opened) EXPECT_EQ(url.rfind("https://", 0), 0u) << url;
}

TEST(SmallScreens, LevelCanvasLocksLevelsNotYetOpen) {
  MenuRig menu(true, [](Settings& stored) { stored.setInt("LevelUnlock2", 1); });
  menu.tap("CAMPAIGN");
  ASSERT_TRUE(menu.shownObject("LevelCanvas"));
  EXPECT_EQ(menu.gm().mode(), Mode::Campaign);
  auto locks = menu.engine.findBehaviours<LevelLockSystem>();
  ASSERT_EQ(locks.size(), 31u);
  for (LevelLockSystem* level : locks) {
    bool open = level->Levelnumber <= 2;
    EXPECT_EQ(level->locked(), !open) << level->Levelnumber;
    EXPECT_EQ(level->object().child(1)->activeSelf(), !open) << "lock icon of " << level->Levelnumber;
  }
  levelChange(menu.gm(), 3);
  EXPECT_EQ(menu.gm().TransitionTimerFight, 0) << "a locked level does not start";
  levelChange(menu.gm(), 2);
  EXPECT_EQ(LevelSelector::LevelselNum, 2);
  EXPECT_EQ(menu.gm().TransitionTimerFight, 40);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST(GoHint, ShowsFiveSecondsAfterTheSticksAreLeftAlone) {
  test::MenuRig menu;
  menu.tap("Player1");
  menu.tap("Go");
  ASSERT_TRUE(menu.runUntilScene("duel"));
  GameObject& hint = menu.object("GoHint");
  menu.steps(240);
  EXPECT_FALSE(hint.activeSelf());
  menu.steps(20);
  EXPECT_TRUE(hint.activeSelf()) << "five seconds without a stick held";
  for (Joystick* stick : menu.engine.findBehaviours<Joystick>()) stick->IsTouching = true;
  menu.steps(1);
  EXPECT_FALSE(hint.activeSelf());
  for (Joystick* stick : menu.engine.findBehaviours<Joystick>()) stick->IsTouching = false;
  menu.steps(200);
  EXPECT_FALSE(hint.activeSelf()) << "the count starts again at the release";
  menu.steps(60);
  EXPECT_TRUE(hint.activeSelf());
}

// The hint lines under the fight stay whole on the screen and off the GO badge and every button; on a
// tall screen, where the canvas scales with the narrow width, they break into lines at a readable size
// above the sticks.
TEST(FightHints, ReadableOnATallScreenAndOverNothingToTouch) {
  for (ScreenSize size : {ScreenSize{600, 900}, ScreenSize{1280, 720}, ScreenSize{1600, 500}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    test::MenuRig menu(true, {}, size.width, size.height);
    menu.tap("Player1");
    menu.tap("Go");
    ASSERT_TRUE(menu.runUntilScene("duel"));
    menu.steps(270);  // the GO badge is up
    ASSERT_TRUE(menu.object("GoHint").activeSelf());
    bool tall = size.height > size.width;
    for (const char* name : {"AttackHint", "AbilityHint"}) {
      SCOPED_TRACE(name);
      GameObject& label = menu.object(name);
      const Text& text = *label.get<Text>();
      ScreenRect hint;
      ASSERT_TRUE(screenRectOf(menu.engine, label, hint));
      int lines = 1 + static_cast<int>(std::count(text.text.begin(), text.text.end(), '\n'));
      EXPECT_EQ(lines > 1, tall);
      float pixels = text.fontSize * (hint.max.y - hint.min.y) / label.get<RectTransform>()->sizeDelta.y;
      if (tall) {
        EXPECT_GE(pixels, 13);
      }
      // What the text covers: its lines' width about the middle, the rect's height.
      float halfWidth = 0;
      for (size_t from = 0; from <= text.text.size();) {
        size_t end = std::min(text.text.find('\n', from), text.text.size());
        halfWidth = std::max(halfWidth, measureText(text.text.substr(from, end - from), pixels, text.style).x / 2);
        from = end + 1;
      }
      ScreenRect covered{{hint.centre().x - halfWidth, hint.min.y}, {hint.centre().x + halfWidth, hint.max.y}};
      EXPECT_GE(covered.min.x, 0);
      EXPECT_LE(covered.max.x, static_cast<float>(size.width));
      EXPECT_GE(covered.min.y, 0);
      menu.engine.forEachObject([&](GameObject& o) {
        // The wide layout's first line passes a few pixels under the left stick's ring, as it always
        // did; the tall layout is held clear of both sticks.
        bool stick = tall && (o.name() == "Left Joystick" || o.name() == "Right Joystick");
        ScreenRect r;
        if (!(stick || o.get<Button>() || o.name() == "GoHint") || !o.activeInHierarchy() || !screenRectOf(menu.engine, o, r))
          return;
        bool overlaps = r.min.x < covered.max.x && covered.min.x < r.max.x && r.min.y < covered.max.y && covered.min.y < r.max.y;
        if (stick) {  // round: its nearest point to the text
          Vec2 c = r.centre();
          Vec2 nearest{clampValue(c.x, covered.min.x, covered.max.x), clampValue(c.y, covered.min.y, covered.max.y)};
          overlaps = (nearest - c).length() < r.halfSize().x;
        }
        EXPECT_FALSE(overlaps) << o.path();
      });
    }
  }
}

// The hint never sits over the pause panel or the end of the fight, in a duel or a survival run.
TEST(GoHint, StaysOffOverThePausePanelAndTheEndPanels) {
  struct Case {
    const char* entry;
    bool pause;
  };
  for (const Case& c : {Case{"Player1", true}, Case{"Player1", false}, Case{"Fight", false}}) {
    SCOPED_TRACE(std::string(c.entry) + (c.pause ? " paused" : " lost"));
    test::MenuRig menu;
    menu.tap(c.entry);
    if (!menu.gm().HealthBar) menu.tap("Coeur1");  // a life that runs out ends the duel
    menu.tap("Go");
    ASSERT_TRUE(menu.runUntilScene("duel"));
    GameObject& hint = menu.object("GoHint");
    menu.steps(270);
    ASSERT_TRUE(hint.activeSelf());
    if (c.pause) {
      menu.engine.findBehaviour<FightPause>()->pause();
      menu.engine.runFrame(0.02);
    } else {
      lifeBarOf(menu.engine, "Perso")->Hp = 0;
      menu.steps(300);
    }
    EXPECT_FALSE(hint.activeInHierarchy());
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

std::string captionOf(GameObject& button) { return button.getInChildren<Text>()->text; }

// Each switch of the title shows the state it is in, not only its name.
TEST(MenuSwitches, TheHandAndSoundSwitchesShowTheirState) {
  test::MenuRig menu;
  GameObject& hand = menu.object("LEFTY");
  GameObject& sound = menu.object("SoundButton");
  EXPECT_EQ(captionOf(hand), "LEFTY");
  EXPECT_EQ(captionOf(sound), "SND");
  menu.tap("LEFTY");
  EXPECT_FALSE(menu.gm().LeftUser);
  EXPECT_EQ(captionOf(hand), "RIGHTY");
  menu.tap("SoundButton");
  EXPECT_EQ(menu.gm().Volume, 0);
  EXPECT_EQ(captionOf(sound), "MUTE");
  menu.tap("SoundButton");
  EXPECT_EQ(captionOf(sound), "SND");

  // SAME ? on the selection screen: with the default random weapons it shows ON or OFF.
  menu.tap("Player1");
  bool before = menu.shownObject("randomSame On") != nullptr;
  EXPECT_NE(before, menu.shownObject("randomSame Off") != nullptr);
  menu.tap("randomSame Button");
  menu.steps(2);
  EXPECT_NE(menu.shownObject("randomSame On") != nullptr, before);
}

// SAME ? is offered only where it can act: both weapons random, outside the terrain survival.
TEST(MenuSwitches, SameWeaponSwitchIsShownOnlyWhereItActs) {
  test::MenuRig duel;
  duel.tap("Player1");
  EXPECT_TRUE(duel.shownObject("randomSame Button"));
  duel.gm().setWeaponB(3);
  duel.gm().ResetMenuScreen = true;
  duel.steps(2);
  EXPECT_FALSE(duel.shownObject("randomSame Button")) << "a chosen weapon leaves nothing to match";

  test::MenuRig survival;
  survival.tap("Fight");
  ASSERT_TRUE(survival.shownObject("MapSelection"));
  EXPECT_FALSE(survival.shownObject("randomSame Button"));
  EXPECT_FALSE(survival.tap("randomSame Button"));
  EXPECT_FALSE(survival.gm().RandomSameWeapon);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// Where no browser opens, PRIVACY, RATE and MORE say so instead of doing nothing.
TEST(MenuPages, WithoutABrowserTheLinksSaySo) {
  for (const char* link : {"PrivacyButton", "RATE", "MoreGame"}) {
    test::MenuRig menu;
    menuPlatform().openWebPage = [](std::string_view) { return false; };
    ASSERT_TRUE(menu.tap(link)) << link;
    EXPECT_EQ(menu.gm().txt.rfind("No browser here: https://", 0), 0u) << link << ": " << menu.gm().txt;
  }
}

// Survival's set-up shows no computer level and no map arrows: neither applies there.
TEST(MenuPages, SurvivalShowsOnlyTheChoicesThatApply) {
  test::MenuRig menu;
  menu.tap("Fight");
  menu.steps(2);
  for (const char* name : {"AiLevel", "map+", "map-"}) EXPECT_EQ(menu.shownObject(name), nullptr) << name;
  menu.tap("HomeButton");
  menu.steps(3);
  menu.tap("Player1");
  menu.steps(2);
  for (const char* name : {"AiLevel", "map+", "map-"}) EXPECT_NE(menu.shownObject(name), nullptr) << name;
}

// A toast ("Sorry, Object is Locked!!") covers none of the buttons of the screen it shows over: the
// title and the selection screens of one and two players, at 16:9, 4:3 and 21:9.
TEST(MenuToast, CoversNoButtonOfTheSelectionScreens) {
  for (ScreenSize size : {ScreenSize{1920, 1080}, ScreenSize{1280, 960}, ScreenSize{2560, 1080}}) {
    for (const char* entry : {"", "Player1", "Player2"}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " + entry);
      MenuRig menu(true, {}, size.width, size.height);
      if (*entry) {
        ASSERT_TRUE(menu.tap(entry));
      }
      menu.gm().ToastMsg("Sorry, Object is Locked!!");
      menu.steps(2);
      ScreenRect toast;
      ASSERT_TRUE(screenRectOf(menu.engine, *menu.gm().totaster, toast));
      menu.engine.forEachObject([&](GameObject& o) {
        bool button = o.get<Button>() || (o.get<Collider2D>() && !o.body());
        ScreenRect r;
        if (!button || !o.activeInHierarchy() || &o == menu.gm().totaster.get() || !screenRectOf(menu.engine, o, r)) return;
        bool overlaps = r.min.x < toast.max.x && toast.min.x < r.max.x && r.min.y < toast.max.y && toast.min.y < r.max.y;
        EXPECT_FALSE(overlaps) << o.path();
      });
    }
  }
}

// The menu's boxes pop in each time they open: a tenth of their size at first, overshooting on the
// way, whole after a quarter of a second; closed and opened again, they pop in again.
TEST(MenuBoxes, PopInEachTimeTheyOpen) {
  struct Case {
    const char* box;
    void (*open)(GameManager&);
    void (*close)(GameManager&);
  };
  const Case cases[] = {
      {"QuitGuard", openQuitGuard, closeQuitGuard},
      {"ItemPane", openItemCanvas, closeItemCanvas},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    MenuRig menu;
    for (int time = 0; time < 2; ++time) {
      c.open(menu.gm());
      GameObject* found = menu.shownObject(c.box);
      ASSERT_TRUE(found) << "opened";
      GameObject& box = std::string(c.box) == "QuitGuard" ? *found->findInChildren("Box") : *found;
      menu.steps(1);
      float first = box.localScale().x, most = first;
      for (int i = 0; i < 20; ++i) {
        menu.steps(1);
        most = std::max(most, box.localScale().x);
      }
      EXPECT_LT(first, 0.6f);
      EXPECT_GT(most, 1.0f) << "it overshoots";
      EXPECT_FLOAT_EQ(box.localScale().x, 1);
      c.close(menu.gm());
      menu.steps(1);
    }
  }
}

// A window resized from 16:9 to a very wide strip and back: the title's canvas takes the fit of the new
// shape at once, not the one of the size the game started with.
TEST(SmallScreens, TheTitlesFitFollowsAResizedWindow) {
  MenuRig menu(true, {}, 1280, 720);
  Canvas& title = *menu.object("TitleCanvas").get<Canvas>();
  EXPECT_EQ(title.matchWidthOrHeight, 0);
  for (ScreenSize size : {ScreenSize{1600, 500}, ScreenSize{600, 900}}) {
    Screen::setSize(size.width, size.height);
    menu.steps(1);
    EXPECT_EQ(title.matchWidthOrHeight, canvasMatchFor(size.width, size.height)) << size.width << "x" << size.height;
  }
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// On a tall narrow window the menu is shown whole and small (its authored captions fell to 7 pixels
// high): its captions and hints still come out at a readable size, whole on the screen and over no
// button but their own, on every screen of the selection; on a usual screen they keep their size.
TEST(MenuCaptions, ReadableOnATallScreenAndOverNoOtherButton) {
  struct Screen {
    const char* name;
    std::vector<const char*> taps;
    bool covered;  // a canvas page over the world's captions
  };
  const Screen screens[] = {{"title", {}, false},
                            {"vs cpu", {"Player1"}, false},
                            {"two players", {"Player2"}, false},
                            {"online", {"OnlineMode"}, false},
                            {"blue side", {"PLAY"}, false},
                            {"weapons", {"Player1", "CUSTOMISE"}, true},
                            {"levels", {"CAMPAIGN"}, true}};
  for (ScreenSize size : {ScreenSize{600, 900}, ScreenSize{1280, 720}}) {
    for (const Screen& screen : screens) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) + " " + screen.name);
      MenuRig menu(true, {}, size.width, size.height);
      for (const char* name : screen.taps) ASSERT_TRUE(menu.tap(name)) << name;
      menu.steps(30);  // whatever pops in is whole
      Camera& camera = *Camera::main(menu.engine);
      int captions = 0;
      menu.engine.forEachObject([&](GameObject& o) {
        const TextLabel* label = o.get<TextLabel>();
        if (screen.covered || !label || !(label->minPixels > 0) || label->text.empty() || !o.activeInHierarchy()) return;
        ++captions;
        float perUnit = camera.pixelsPerUnit() * std::fabs(o.lossyScale().x);
        float pixels = label->drawnHeight(perUnit) * perUnit;
        // A switch's two lines and its name share a small button: they reach 10 pixels there.
        EXPECT_GE(pixels, 9.5f) << o.path();
        EXPECT_GE(pixels, label->height * perUnit - 0.01f) << o.path();
        // Its box on the screen, as its alignment places it.
        Vec2 box = measureText(label->text, pixels, label->style);
        Vec3 at = camera.worldToScreen(o.position());
        float left = at.x - (label->align.horizontal == HAlign::Left ? 0 : label->align.horizontal == HAlign::Center ? box.x / 2 : box.x);
        ScreenRect text{{left, at.y - box.y / 2}, {left + box.x, at.y + box.y / 2}};
        EXPECT_GE(text.min.x, 0) << o.path();
        EXPECT_LE(text.max.x, static_cast<float>(size.width)) << o.path();
        // Caps and digits fill less than the line's box: a few pixels of it may pass over a neighbour.
        constexpr float kGive = 2;
        menu.engine.forEachObject([&](GameObject& other) {
          ScreenRect r;
          bool button = other.get<Button>() || (other.get<Collider2D>() && !other.body());
          if (!button || !other.activeInHierarchy() || o.isDescendantOf(&other) || !screenRectOf(menu.engine, other, r)) return;
          bool overlaps = r.min.x + kGive < text.max.x && text.min.x + kGive < r.max.x && r.min.y + kGive < text.max.y &&
                          text.min.y + kGive < r.max.y;
          EXPECT_FALSE(overlaps) << o.path() << " over " << other.path();
        });
      });
      // The canvases' texts: grown inside their own rects.
      float smallest = 100;
      std::string smallestPath;
      menu.engine.forEachObject([&](GameObject& o) {
        const Text* text = o.get<Text>();
        ScreenRect r;
        if (!text || text->text.empty() || !o.activeInHierarchy() || !screenRectOf(menu.engine, o, r)) return;
        Canvas* canvas = nullptr;
        for (GameObject* up = &o; up && !canvas; up = up->parent()) canvas = up->get<Canvas>();
        if (!canvas || !(text->minPixels > 0)) return;
        ++captions;
        float scale = canvas->scaleFactor();
        float pixels = text->drawnSize((r.max - r.min) / scale, scale) * scale;
        if (pixels < smallest) smallest = pixels, smallestPath = o.path();
      });
      // Most reach the least size or fill their rect; the long one-word weapon names in the grid's
      // narrow cells (nine a row) get to 7 pixels only (they were at 5).
      EXPECT_GE(smallest, 6.5f) << smallestPath;
      EXPECT_GT(captions, 3);
    }
  }
}

}  // namespace
}  // namespace qv
