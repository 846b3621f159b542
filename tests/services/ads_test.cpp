/*
 * Runs the ads layer inside real menu and fight rigs, first with the built-in house ads and then
 * with fake networks plugged in. A test brings up an ad by tapping a lock or ending a fight, steps
 * the engine, and reads the outcome from the card, the time scale and the stored settings. While
 * an ad is up the time scale is 0, so the rig's steps still drive the card but the game's own step
 * count stands still. The plugged networks, the screen size and the analytics service are
 * process-wide, so helpers or closing lines put them back for the next test.
 */
#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "../engine/test_support.h"
#include "app/screen_rect.h"
#include "../support/duel_scene.h"
#include "../support/house_ads_rig.h"
#include "../support/menu_rig.h"
#include "engine/input/touch_input.h"
#include "engine/input/device_input.h"
#include "engine/platform/events.h"
#include "engine/platform/system_info.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "match/end_panels.h"
#include "menu/skin_unlocks.h"
#include "services/ads.h"
#include "services/analytics.h"

namespace qv {
using test::HouseAds;
using test::MenuRig;

// The steps from a fight's end until its panel's tip card is surely up (the card waits on the panel).
const int kStepsToEndCard = static_cast<int>(kEndPanelAdAfter / 0.02) + 5;

// The Red side with a locked accessory (unlock number 6) on show, its lock icon up.
void showLockedRedItem(MenuRig& m) {
  // The taps have to come first, in this order, so that the Red side is on the menu before its
  // accessory is changed. The accessory index runs three ahead of the unlock number here: 9 gives
  // unlock 6, and a later test uses 10 for unlock 7.
  m.tap("Player2");
  m.tap("AddPlayer");
  m.gm().AccesorieR = 9;
  // Setting the field alone does not redraw the menu; this flag asks for it, and the steps after
  // it give the lock icon time to come up.
  m.gm().ResetMenuScreen = true;
  m.steps(12);
}

TEST(Ads, ARewardedCardWatchedToTheEndOpensTheLock) {
  HouseAds ads;
  MenuRig m;
  showLockedRedItem(m);
  ASSERT_TRUE(m.shownObject("Verrou Rouge"));
  ASSERT_TRUE(m.tap("Verrou Rouge"));
  ASSERT_TRUE(ads.primary.card()) << "the rewarded card is up";
  EXPECT_EQ(m.engine.timeScale(), 0) << "the game stands still under it";
  // Noted while the card is up, to show that a hundred rig steps, two seconds at 0.02 s, add
  // nothing to the game's count.
  uint64_t steps = m.engine.stepCount();
  m.steps(100);
  EXPECT_EQ(m.engine.stepCount(), steps);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1) << "two seconds in: nothing yet";
  // 100 + 160 steps make 5.2 s, just past the five seconds the reward needs. The reward is stored
  // while the card is still up, before it is closed.
  m.steps(160);
  // The setting is a set of bits that starts at 1. Unlock number 6 adds 1 << 6, so 1 becomes 65.
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1 + (1 << 6));
  ASSERT_TRUE(m.tap("Ad Close"));
  m.steps(2);
  EXPECT_FALSE(ads.primary.card());
  EXPECT_EQ(m.engine.timeScale(), 1);
  // The lock icon is checked only after the clock runs again and the menu has had some steps to
  // refresh.
  m.steps(12);
  EXPECT_FALSE(m.shownObject("Verrou Rouge"));
}



TEST(Ads, ClosingTheRewardCardEarlyOpensNothingAndTheGameGoesOn) {
  HouseAds ads;
  MenuRig m;
  showLockedRedItem(m);
  ASSERT_TRUE(m.tap("Verrou Rouge"));
  m.steps(200);  // four of the five seconds
  ASSERT_TRUE(m.tap("Ad Close"));
  // Six more seconds, well past the moment the reward would have come, so a late reward from a
  // closed card would show up here.
  m.steps(300);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1);
  EXPECT_FALSE(ads.primary.card());
  EXPECT_EQ(m.engine.timeScale(), 1);
  EXPECT_TRUE(m.shownObject("Verrou Rouge")) << "still locked";
}

TEST(Ads, ACardLeftAloneClosesByItself) {
  HouseAds ads;
  MenuRig m;
  showLockedRedItem(m);
  ASSERT_TRUE(m.tap("Verrou Rouge"));
  // Fifty steps make a second; the two times are added before the cast, so only whole seconds of
  // their sum count. The five extra steps leave room for the card to go.
  m.steps(50 * static_cast<int>(HouseAdService::kRewardedSeconds + HouseAdService::kAfterRewardSeconds) + 5);
  EXPECT_FALSE(ads.primary.card());
  EXPECT_EQ(m.engine.timeScale(), 1);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1 + (1 << 6)) << "watched to the end, then gone";
}

TEST(Ads, AnItemOverlayOpensWhenItsCardIsWatched) {
  HouseAds ads;
  MenuRig m;
  m.tap("Player1");
  m.tap("CUSTOMISE");
  // Several cells share the name "Locked" and some sit on hidden pages, so the search keeps one
  // that is active; the last found wins.
  GameObject* overlay = nullptr;
  for (GameObject* o : m.engine.findAll("Locked"))
    if (o->activeInHierarchy()) overlay = o;
  ASSERT_TRUE(overlay);
  auto* lock = overlay->get<UnlockCharacterItems>();
  // Clicks the button directly, without a pointer, so this test does not depend on where the cell
  // is on the screen.
  overlay->get<Button>()->click();
  ASSERT_TRUE(ads.primary.card());
  m.steps(260);
  EXPECT_FALSE(lock->locked());
  // This overlay records its unlock under a key of its own, as 1, and not as a bit in the "skin"
  // set.
  EXPECT_EQ(m.engine.settings().getInt(lock->storedKey()), 1);
}

// A card that goes by itself does not hand the tap aimed at its button to what was under it: the next
// locked cell does not start a card of its own until the moment has passed.
TEST(Ads, ATapAsACardGoesByItselfPressesNothingUnderIt) {
  HouseAds ads;
  MenuRig m;
  // The pointer positions used below come from screenRectOf, so the input has to work with a known
  // screen size.
  m.engine.input().setScreenSize(1920, 1080);
  m.tap("Player1");
  m.tap("CUSTOMISE");
  std::vector<GameObject*> locks;
  for (GameObject* o : m.engine.findAll("Locked"))
    if (o->activeInHierarchy()) locks.push_back(o);
  ASSERT_GE(locks.size(), 2u);
  locks[0]->get<Button>()->click();
  ASSERT_TRUE(ads.primary.card());
  // One step at a time, so the first tap lands right after the card goes, inside the guard time.
  // The limit of 600 steps, twelve seconds, keeps a card that never goes from hanging the test.
  int steps = 0;
  while (ads.primary.card() && steps++ < 600) m.steps(1);
  ASSERT_FALSE(ads.primary.card()) << "the card left alone went";
  ScreenRect cell;
  ASSERT_TRUE(screenRectOf(m.engine, *locks[1], cell));
  // Press and release each get a step of their own, so that the input sees a press held for a
  // frame and then let go, as with a finger.
  auto tapCell = [&] {
    m.engine.input().pointerDown(4, cell.centre());
    m.steps(1);
    m.engine.input().pointerUp(4, cell.centre());
    m.steps(1);
  };
  tapCell();
  EXPECT_FALSE(ads.primary.card()) << "the tap meant for CONTINUE opened another card";
  // Turns the guard time into steps. The division is cut to a whole number, so two steps are added
  // to be surely past the guard.
  m.steps(static_cast<int>(HouseAdService::kTapGuardSeconds / 0.02f) + 2);
  tapCell();
  EXPECT_TRUE(ads.primary.card()) << "a tap a moment later reaches the cell";
}

// A network the test drives: it loads only when told to, and speaks from a thread of its own.
class FakeNetwork : public AdService {
 public:
  FakeNetwork(const char* name, bool loads, bool overTheNetwork = false)
      : name_(name), loads_(loads), overTheNetwork_(overTheNetwork) {}
  const char* networkName() const override { return name_; }
  bool needsNetwork() const override { return overTheNetwork_; }
  void setListener(Listener listener) override { listener_ = std::move(listener); }
  void load(AdFormat format) override {
    // Counted even when nothing will load, so a test can see that a network was asked again.
    ++requests;
    if (loads_) loaded_[static_cast<size_t>(format)] = true;
  }
  bool isLoaded(AdFormat format) const override { return loaded_[static_cast<size_t>(format)]; }
  void show(AdFormat format) override {
    // Banners are left out, so a test can compare this list with exactly the full-screen ad it
    // expects.
    if (format != AdFormat::Banner) shown.push_back(format);
    // Showing an ad uses it up: isLoaded answers false for that format until load is called again.
    loaded_[static_cast<size_t>(format)] = false;
  }
  void hide(AdFormat) override {}
  // Calls the listener from a new thread and waits for it to end, so the event has been delivered
  // when this returns, and capturing the arguments by reference is sound. A listener must be set
  // before the first call.
  void say(AdFormat format, AdEvent event) {
    std::thread([&] { listener_(format, event, ""); }).join();
  }

  int requests = 0;
  std::vector<AdFormat> shown;  // full-screen ads only


 private:
  const char* name_;
  bool loads_, overTheNetwork_;
  Listener listener_;
  // Indexed by the value of AdFormat, so it holds formats 0 to 2 and nothing above.
  std::array<bool, 3> loaded_{};
};

// Plugs the networks in for one scope and unplugs them at its end. It does not own them: declare
// it after the networks, so that it is destroyed before they are.
struct Networks {
  Networks(AdService* primary, AdService* fallback) { setAdNetworks(primary, fallback); }
  ~Networks() { setAdNetworks(nullptr, nullptr); }
};

// Collects analytics in memory for one scope. The service is process-wide, so the destructor takes
// it out before the memory it points to goes away.
struct Reports {
  MemoryAnalytics memory;
  Reports() { setAnalyticsService(&memory); }
  ~Reports() { setAnalyticsService(nullptr); }
  // Gives the parameter keys of the events with this name, in the order reported. For an ad event
  // the key is the name of the network that served it, such as "second" for "Ads_Rewarded".
  std::vector<std::string> named(const std::string& name) const {
    std::vector<std::string> values;
    for (const AnalyticsEvent& e : memory.events)
      if (e.name == name) values.push_back(e.key);
    return values;
  }
};

TEST(Ads, WithNothingLoadedTheSecondNetworkServesAndRewardsAtOnce) {
  FakeNetwork first("first", false), second("second", true);
  Networks networks(&first, &second);
  Reports reports;
  test::LogCapture log;
  MenuRig m;
  showLockedRedItem(m);
  // Opening the menu may already have asked for loads, so the check compares with the count just
  // before the tap.
  int asked = first.requests;
  ASSERT_TRUE(m.tap("Verrou Rouge"));
  EXPECT_GT(first.requests, asked) << "the first network is asked to load again";
  ASSERT_EQ(second.shown, std::vector<AdFormat>{AdFormat::Rewarded});
  EXPECT_EQ(reports.named("Ads_Rewarded"), std::vector<std::string>{"second"});
  EXPECT_EQ(m.engine.timeScale(), 0);
  // The call has returned, so the event has been heard, yet the setting must still be unchanged:
  // the game acts on it in a frame of its own.
  second.say(AdFormat::Rewarded, AdEvent::Rewarded);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1) << "heard on its own thread: nothing happens there";
  m.steps(1);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1 + (1 << 6)) << "on the game's next frame";
  EXPECT_TRUE(log.contains("Ad Finished. Rewarding player..."));
  second.say(AdFormat::Rewarded, AdEvent::Closed);
  m.steps(1);
  EXPECT_EQ(m.engine.timeScale(), 1);
}

TEST(Ads, TheFirstNetworksRewardComesAFrameLaterAndASkipGivesNone) {
  FakeNetwork first("first", true), second("second", true);
  Networks networks(&first, &second);
  test::LogCapture log;
  MenuRig m;
  showLockedRedItem(m);
  ASSERT_TRUE(m.tap("Verrou Rouge"));
  ASSERT_EQ(first.shown, std::vector<AdFormat>{AdFormat::Rewarded});
  first.say(AdFormat::Rewarded, AdEvent::Rewarded);
  // The first network's reward takes two steps to arrive, where the second network's takes one.
  // The check between the two steps pins that difference down.
  m.steps(1);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1) << "the event's own frame";
  m.steps(1);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1 + (1 << 6));
  EXPECT_TRUE(log.contains("HandleRewardBasedVideoRewarded event received for "));
  first.say(AdFormat::Rewarded, AdEvent::Closed);
  m.steps(1);
  EXPECT_EQ(m.engine.timeScale(), 1);

  // The second network's video, closed before its end.
  m.gm().AccesorieR = 10;  // unlock number 7
  m.gm().ResetMenuScreen = true;
  m.steps(12);
  FakeNetwork empty("empty", false);
  // The new first network never has an ad, so the next tap falls through to the second. The guard
  // at the top of the test still clears both at the end.
  setAdNetworks(&empty, &second);
  m.steps(1);
  ASSERT_TRUE(m.tap("Verrou Rouge"));
  ASSERT_EQ(second.shown.size(), 1u);
  // Closed without a Rewarded event before it is what counts as a skip.
  second.say(AdFormat::Rewarded, AdEvent::Closed);
  m.steps(2);
  EXPECT_TRUE(log.contains("Ad Skipped"));
  // The bit won in the first half stays: 65. A wrong reward for unlock 7 would add 128 and make it
  // 193.
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1 + (1 << 6)) << "no reward for a skip";
  EXPECT_EQ(m.engine.timeScale(), 1);
}

TEST(Ads, WithoutTheInternetANetworkAdSaysSoAndChangesNothing) {
  FakeNetwork online("online", true, true);
  Networks networks(&online, nullptr);
  MenuRig m;
  showLockedRedItem(m);
  // The offline switch is process-wide, so it is on for the tap alone and off again before a
  // failing check could leave it set.
  setOffline(true);
  m.tap("Verrou Rouge");
  setOffline(false);
  EXPECT_TRUE(online.shown.empty());
  EXPECT_EQ(m.gm().txt, "Sorry, Not Network Connection");
  EXPECT_EQ(m.engine.timeScale(), 1);
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1);
}

TEST(Ads, WeakDevicesStopAdsForGood) {
  struct Case {
    const char* system;
    int memoryMB;
    bool stop;
  };
  // The old Android system stops ads even with plenty of memory, and 1024 MB is still too little
  // where 1025 is enough.
  const Case cases[] = {{"Android OS 8.1.0 / API-27 (OPM1)", 4096, true},
                        {"Linux 6.1 x86_64", 1024, true},
                        {"Linux 6.1 x86_64", 1025, false},
                        {"Linux 6.1 x86_64", 0, false}};  // unknown memory is not little memory
  for (const Case& c : cases) EXPECT_EQ(adsUnsuitable({c.system, c.memoryMB}), c.stop) << c.system << " " << c.memoryMB;

  HouseAds ads;
  // The flag is written before the menu starts, as an earlier run would have left it, because ads
  // are set up during that start.
  MenuRig m(true, [](Settings& stored) { stored.setInt("StopAds", 1); });
  EXPECT_FALSE(ads.primary.banner()) << "nothing is even loaded";
  showLockedRedItem(m);
  m.tap("Verrou Rouge");
  EXPECT_FALSE(ads.primary.card());
  EXPECT_EQ(m.engine.settings().getInt("skin", 1), 1 + (1 << 6)) << "no card to watch: the lock opens";
}

// The interstitial that comes up with the end panel leaves the panel's buttons in sight and in reach:
// REPLAY works at once, and takes the card away with the panel.
TEST(Ads, TheEndOfAFightShowsATipBesideItsPanelsButtons) {
  // Wide and narrower shapes, since the card and the buttons are laid out from the screen size and
  // could overlap on one of them only.
  for (Vec2 screen : {Vec2{1920, 1080}, Vec2{1280, 720}, Vec2{1280, 960}}) {
    SCOPED_TRACE(std::to_string(static_cast<int>(screen.x)) + "x" + std::to_string(static_cast<int>(screen.y)));
    Screen::setSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    HouseAds ads;
    Reports reports;
    QuickStart start = test::quickStart("two-players");
    // With a single life bar, setting Hp to 0 once is enough to end the fight.
    start.lifeBars = 1;
    test::DuelPlay duel(start);
    duel.engine.input().setScreenSize(screen.x, screen.y);
    duel.fightFor(100);
    lifeBarOf(duel.engine, "Perso")->Hp = 0;
    // Stops at the first step that shows the card and gives up after the longest wait the panel
    // needs.
    for (int i = 0; i < kStepsToEndCard && !ads.primary.card(); ++i) duel.steps(1);
    ASSERT_TRUE(ads.primary.card()) << "a tip card with the end panel";
    EXPECT_EQ(reports.named("Ads_Interstitial"), std::vector<std::string>{"house"});
    EXPECT_EQ(duel.engine.timeScale(), 0);
    // The rectangle is measured once the pop-in is over, as the card is smaller while it grows.
    // These steps work although the clock is stopped.
    duel.steps(20);  // popped in
    auto losePanelUp = [&] {
      for (GameObject* o : duel.engine.findAll("LosePanel"))
        if (o->activeInHierarchy()) return true;
      return false;
    };
    ScreenRect card;
    ASSERT_TRUE(screenRectOf(duel.engine, *duel.engine.find("Ad Panel"), card));
    GameObject* replay = nullptr;
    for (const char* name : {"REPLAY", "HOME"})
      for (GameObject* o : duel.engine.findAll(name)) {
        if (!o->activeInHierarchy()) continue;
        if (std::string(name) == "REPLAY") replay = o;
        ScreenRect button;
        ASSERT_TRUE(screenRectOf(duel.engine, *o, button));
        // Two rectangles are apart when one ends before the other begins on either axis. A button
        // from x 200 to 500 and a card from x 1000 to 1800 pass at once, as 500 < 1000. Touching
        // edges do not count as apart.
        bool apart = button.max.x < card.min.x || button.min.x > card.max.x || button.max.y < card.min.y ||
                     button.min.y > card.max.y;
        EXPECT_TRUE(apart) << name << " is under the card";
      }
    // Also guards the dereference of replay below, which stays null if no active REPLAY was found.
    ASSERT_TRUE(replay && losePanelUp());
    ScreenRect rect;
    ASSERT_TRUE(screenRectOf(duel.engine, *replay, rect));
    duel.engine.input().pointerDown(3, rect.centre());
    duel.steps(1);
    duel.engine.input().pointerUp(3, rect.centre());
    duel.steps(3);
    EXPECT_FALSE(losePanelUp()) << "REPLAY started the fight again";
    EXPECT_FALSE(ads.primary.card()) << "the card went with its panel";
    EXPECT_EQ(duel.engine.timeScale(), 1);
  }
  // The screen size outlives the loop, so the usual one is put back for later tests.
  Screen::setSize(1920, 1080);
}

// Sends a press and its release straight to the engine's devices with no step between them.
// Callers step the engine afterwards, before they look at the result.
void pressKey(Engine& engine, Key key) {
  PlatformEvent e;
  e.type = PlatformEventType::KeyPressed;
  e.key = key;
  engine.devices().handle(e);
  e.type = PlatformEventType::KeyReleased;
  engine.devices().handle(e);
}

// Keys go to the ad while it is up: Escape closes it (in the fight it would otherwise pause over it, and
// the two would each put back the other's stopped clock), Enter presses nothing under it.
TEST(Ads, KeysGoToTheAdWhileItIsUp) {
  HouseAds ads;
  MenuRig m;
  showLockedRedItem(m);
  ASSERT_TRUE(m.tap("Verrou Rouge"));
  int mode = static_cast<int>(m.gm().mode());
  // Enter could otherwise start or change something in the menu behind the card; the mode noted
  // above would show it.
  pressKey(m.engine, Key::Enter);
  m.steps(2);
  EXPECT_EQ(static_cast<int>(m.gm().mode()), mode);
  ASSERT_TRUE(ads.primary.card());
  pressKey(m.engine, Key::Back);
  m.steps(2);
  EXPECT_FALSE(ads.primary.card()) << "Escape closes the card";
  EXPECT_TRUE(m.shownObject("Verrou Rouge")) << "closed early: still locked";
  EXPECT_EQ(m.engine.activeSceneName(), "Menu") << "and nothing else went back";

  // The same key again in a fight, where it has a second meaning: pause. One press must close the
  // card, leave the pause panel down and set the clock running.
  QuickStart start = test::quickStart("two-players");
  start.lifeBars = 1;
  test::DuelPlay duel(start);
  duel.fightFor(100);
  lifeBarOf(duel.engine, "Perso")->Hp = 0;
  for (int i = 0; i < kStepsToEndCard && !ads.primary.card(); ++i) duel.steps(1);
  ASSERT_TRUE(ads.primary.card());
  pressKey(duel.engine, Key::Back);
  duel.steps(2);
  EXPECT_FALSE(ads.primary.card());
  EXPECT_FALSE(duel.object("PausePanel").activeInHierarchy()) << "no pause over the tip";
  EXPECT_EQ(duel.engine.timeScale(), 1);
}

}  // namespace qv
