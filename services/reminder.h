// The reminder of a player who stays away: each time the menu opens, the one reminder is cancelled
// and scheduled again twelve hours ahead. It goes through a `NotificationService`; on this machine
// that stores the due time in the settings and shows the reminder as a toast at the first start
// after it fell due (a desktop has no phone's notification centre).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/component.h"

namespace qv {

class Settings;

struct Notification {
  int id = 1;
  int64_t delayMs = 0;
  std::string title;
  std::string text;
  // What a phone's notification centre would also take.
  uint8_t colour[4] = {255, 68, 68, 255};
  bool sound = true, vibration = true, lights = true;
  std::string largeIcon = "app_icon";
  std::string soundName;
  std::string channel = "default";
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  virtual void schedule(const Notification& notification) = 0;
  virtual void cancel(int id) = 0;
};

// Seconds since 1970, UTC.
using WallClock = std::function<int64_t()>;
int64_t wallSeconds();

// Reminders kept in the settings ("notification.<id>.due", its title and text). `deliverDue` shows,
// through `show`, every reminder whose time has come, once.
class StoredReminders : public NotificationService {
 public:
  using Show = std::function<void(const std::string& title, const std::string& text)>;
  StoredReminders(Settings& stored, WallClock clock, Show show);
  void schedule(const Notification& notification) override;
  void cancel(int id) override;
  void deliverDue(int id);

 private:
  Settings& stored_;
  WallClock clock_;
  Show show_;
};

// The reminder's schedule. A service plugged in (for another platform) is used; otherwise the stored
// one, whose due reminders are shown first.
class NotifactionCalling : public Behaviour {
 public:
  static constexpr int kId = 1;
  static constexpr int64_t kDelayMs = 43200000;  // twelve hours
  // How the game shows a short message (the menu sets it), and the clock (tests set it).
  static void (*toast)(const std::string& message);
  static WallClock clock;

  const char* typeName() const override { return "NotifactionCalling"; }
  void start() override;

  static Notification reminder();
};

void setNotificationService(NotificationService* service);

}  // namespace qv
