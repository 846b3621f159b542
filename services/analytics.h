// Analytics: the game reports named events, each with at most one parameter, through the one
// `AnalyticsCaller` of the run. Where they go is an `AnalyticsService`: on this machine a file of JSON
// lines in the player's data folder, or memory for tests and automatic runs, or nowhere.
#pragma once

#include <cstdint>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

// One event. With a parameter, its key is the message and its value names the reporting object.
struct AnalyticsEvent {
  std::string name;
  bool hasParameter = false;
  std::string key;
  std::string value;
  uint64_t step = 0;  // the game's physics step when it was reported
};

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void report(const AnalyticsEvent& event) = 0;
  // Sends whatever is buffered now.
  virtual void flush() = 0;
};

// Keeps every event in memory, for tests and the runs that drive the game by themselves.
class MemoryAnalytics : public AnalyticsService {
 public:
  void report(const AnalyticsEvent& event) override { events.push_back(event); }
  void flush() override {}
  std::vector<AnalyticsEvent> events;
};

// Appends one JSON line per event to a file, each written whole and flushed before `report` returns,
// so a killed game loses at most the line being written. A file that would pass `kRotateBytes` is
// moved to "<file>.1" (replacing the one before) and a new file begun. A file that cannot be written
// is said once; its lines wait in memory (up to `kMaxWaiting`) and go out with the next write that
// gets through.
class JsonLinesAnalytics : public AnalyticsService {
 public:
  static constexpr long kRotateBytes = 1 << 20;
  static constexpr size_t kMaxWaiting = 10000;

  explicit JsonLinesAnalytics(std::string path);
  ~JsonLinesAnalytics() override;
  void report(const AnalyticsEvent& event) override;
  void flush() override;
  const std::string& path() const { return path_; }

 private:
  bool open();
  bool write(const std::string& line);

  std::string path_;
  std::FILE* file_ = nullptr;
  long size_ = 0;
  bool warned_ = false;
  std::deque<std::string> waiting_;
};

// The line written for an event, without its newline.
std::string analyticsLine(const AnalyticsEvent& event, const std::string& utcTime);
// "analytics.jsonl" beside the settings file in the player's data folder.
std::string defaultAnalyticsPath();

// The service events go to; none (the default) drops them. The host owns it.
void setAnalyticsService(AnalyticsService* service);
AnalyticsService* analyticsService();

// The game's single way to report. One is kept across scenes; later copies remove themselves.
class AnalyticsCaller : public Behaviour {
 public:
  static Ref<AnalyticsCaller> inst;
  const char* typeName() const override { return "AnalyticsCaller"; }
  void awake() override;

  void ReportEvent(const std::string& message);
  void ReportEvent(const std::string& eventName, const std::string& message);
};

// Reports through `inst` when there is one; a scene without an analytics object reports nothing.
void reportEvent(const std::string& message);
void reportEvent(const std::string& eventName, const std::string& message);

}  // namespace qv
