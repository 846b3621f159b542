/*
 * Opens the menu at chosen moments and checks what becomes of the reminder: when it is due next,
 * whether the player sees it, and what a plugged notification service is told. Time comes from a
 * replaceable static clock, which must be set before the menu is built because the menu's start
 * reads it. Without a service the reminder lives in the settings, so an earlier run is imitated by
 * writing those keys first.
 */
#include <gtest/gtest.h>

#include "../engine/test_support.h"
#include "../support/menu_rig.h"
#include "services/reminder.h"

namespace qv {
namespace {

using test::MenuRig;

constexpr int64_t kNow = 1'900'000'000;  // past 2038's 32-bit limit on purpose
constexpr int64_t kHalfDay = 12 * 3600;

// The menu opened at `now` on the settings an earlier run left.
struct Opened {
  explicit Opened(int64_t now, std::function<void(Settings&)> stored = {}) {
    // Set before the menu is made, as the start itself works out the due time from it.
    NotifactionCalling::clock = [now] { return now; };
    menu = std::make_unique<MenuRig>(true, std::move(stored));
  }
  // The clock is static, so the real one goes back for whatever test comes next.
  ~Opened() { NotifactionCalling::clock = wallSeconds; }
  Settings& settings() { return menu->engine.settings(); }
  std::unique_ptr<MenuRig> menu;
};

// Writes what an earlier run leaves behind: "lntf" at 1 says a reminder was scheduled, and the due
// time is kept as text in whole seconds.
void scheduledAt(Settings& stored, int64_t due) {
  stored.setInt("lntf", 1);
  stored.setString("notification.1.due", std::to_string(due));
  stored.setString("notification.1.title", "Quorvane");
  stored.setString("notification.1.text", "Hello, Have a Free Time To Enjoy The Game!");
}

TEST(Reminder, EachMenuStartPutsItTwelveHoursAhead) {
  Opened first(kNow);
  EXPECT_EQ(first.settings().getInt("lntf"), 1);
  EXPECT_EQ(first.settings().getString("notification.1.due"), std::to_string(kNow + kHalfDay));
  EXPECT_EQ(first.settings().getString("notification.1.text"), "Hello, Have a Free Time To Enjoy The Game!");
  EXPECT_NE(first.menu->gm().txt, "Hello, Have a Free Time To Enjoy The Game!");

  Opened soon(kNow + 3600, [](Settings& s) { scheduledAt(s, kNow + kHalfDay); });
  EXPECT_NE(soon.menu->gm().txt, "Hello, Have a Free Time To Enjoy The Game!") << "back before it was due";
  // Counted from the new start, not from the old due time: 3600 + 43200 puts it 46800 seconds
  // after kNow.
  EXPECT_EQ(soon.settings().getString("notification.1.due"), std::to_string(kNow + 3600 + kHalfDay));
}

TEST(Reminder, TheFirstStartAfterItFellDueShowsItOnce) {
  // One second past the due time is enough for it to show. The next is then due 43201 + 43200 =
  // 86401 seconds after kNow.
  Opened late(kNow + kHalfDay + 1, [](Settings& s) { scheduledAt(s, kNow + kHalfDay); });
  EXPECT_EQ(late.menu->gm().txt, "Hello, Have a Free Time To Enjoy The Game!");
  EXPECT_TRUE(late.menu->shownObject("Toast"));
  EXPECT_EQ(late.settings().getString("notification.1.due"), std::to_string(kNow + 2 * kHalfDay + 1))
      << "and the next one is on its way";
}

TEST(Reminder, AStoredTimeThatIsNoTimeIsDroppedWithAWarning) {
  test::LogCapture log;
  // Text that is no number must not stop the start: a fresh due time replaces it.
  Opened odd(kNow, [](Settings& s) { s.setString("notification.1.due", "soon"); });
  EXPECT_TRUE(log.contains("not a time"));
  EXPECT_EQ(odd.settings().getString("notification.1.due"), std::to_string(kNow + kHalfDay));
}

// A platform's own notification centre gets the fixed reminder, the earlier one cancelled first.
TEST(Reminder, APluggedServiceGetsTheCancelAndTheSchedule) {
  struct Centre : NotificationService {
    std::vector<std::string> calls;
    Notification last;
    void schedule(const Notification& n) override {
      calls.push_back("schedule");
      last = n;
    }
    void cancel(int id) override { calls.push_back("cancel " + std::to_string(id)); }
  } centre;
  setNotificationService(&centre);
  { Opened first(kNow); }
  // Without "lntf" in the settings no earlier reminder is known, so there is no cancel. The second
  // start has it and cancels before scheduling.
  EXPECT_EQ(centre.calls, (std::vector<std::string>{"schedule"})) << "nothing to cancel the first time";
  { Opened again(kNow, [](Settings& s) { s.setInt("lntf", 1); }); }
  // The service is a local of this test, so it is unplugged before it goes out of scope.
  setNotificationService(nullptr);
  EXPECT_EQ(centre.calls, (std::vector<std::string>{"schedule", "cancel 1", "schedule"}));
  EXPECT_EQ(centre.last.id, 1);
  // Twelve hours in milliseconds, 12 * 3600 * 1000, while the stored due time counts seconds.
  EXPECT_EQ(centre.last.delayMs, 43200000);
  EXPECT_EQ(centre.last.title, "Quorvane");
  EXPECT_EQ(centre.last.text, "Hello, Have a Free Time To Enjoy The Game!");
  EXPECT_EQ(centre.last.colour[1], 68);
  EXPECT_EQ(centre.last.channel, "default");
}

}  // namespace
}  // namespace qv
