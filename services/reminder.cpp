/*
 * Schedules a reminder to come back whenever start() runs, through the installed service or else
 * through StoredReminders, which keeps it in the settings. The stored kind runs nothing in the
 * background: a due reminder is shown only when a later start() calls deliverDue.
 */
#include "services/reminder.h"

#include <chrono>
#include <charconv>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace qv {

void (*NotifactionCalling::toast)(const std::string& message) = nullptr;
WallClock NotifactionCalling::clock = wallSeconds;

namespace {

NotificationService* gService = nullptr;

// Id 7 and "due" give "notification.7.due".
std::string key(int id, const char* what) { return "notification." + std::to_string(id) + "." + what; }

}  // namespace

int64_t wallSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

void setNotificationService(NotificationService* service) { gService = service; }

StoredReminders::StoredReminders(Settings& stored, WallClock clock, Show show)
    : stored_(stored), clock_(std::move(clock)), show_(std::move(show)) {}

void StoredReminders::schedule(const Notification& n) {
  // Seconds since 1970 pass what an int holds in 2038: the due time is kept as text.
  stored_.setString(key(n.id, "due"), std::to_string(clock_() + n.delayMs / 1000));
  stored_.setString(key(n.id, "title"), n.title);
  stored_.setString(key(n.id, "text"), n.text);
}

void StoredReminders::cancel(int id) {
  for (const char* what : {"due", "title", "text"}) stored_.deleteKey(key(id, what));
}

// An empty due time means nothing is scheduled. The whole text must parse as a number, so "120x"
// is dropped like any other bad value.
void StoredReminders::deliverDue(int id) {
  std::string due = stored_.getString(key(id, "due"));
  if (due.empty()) return;
  int64_t at = 0;
  auto [end, error] = std::from_chars(due.data(), due.data() + due.size(), at);
  if (error != std::errc() || end != due.data() + due.size()) {
    logWarning("reminder: the stored due time '" + due + "' is not a time; it is dropped");
    cancel(id);
    return;
  }
  if (clock_() < at) return;
  // Both texts are read before cancel() deletes them.
  std::string title = stored_.getString(key(id, "title")), text = stored_.getString(key(id, "text"));
  cancel(id);  // once
  if (show_) show_(title, text);
}

Notification NotifactionCalling::reminder() {
  Notification n;
  n.id = kId;
  n.delayMs = kDelayMs;
  n.title = "Quorvane";
  n.text = "Hello, Have a Free Time To Enjoy The Game!";
  return n;
}

void NotifactionCalling::start() {
  Settings& stored = engine().settings();
  // Lives on the stack, so it serves only within this call; the settings carry the reminder
  // onward.
  StoredReminders local(stored, clock, [](const std::string&, const std::string& text) {
    if (toast) toast(text);
  });
  NotificationService* service = gService;
  if (!service) {
    // Must come before schedule(), which would overwrite the due time of the earlier reminder.
    local.deliverDue(kId);
    service = &local;
  }
  // "lntf" marks that a reminder was scheduled before, so there may be one to cancel.
  if (stored.hasKey("lntf"))
    service->cancel(kId);
  else
    stored.setInt("lntf", 1);
  service->schedule(reminder());
}

}  // namespace qv
