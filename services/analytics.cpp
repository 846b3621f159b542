/*
 * Turns game events into JSON lines and appends them to a file that is rotated by size. The free
 * reportEvent functions go through the one kept AnalyticsCaller, which adds the step count and
 * hands the event to the installed service. JsonLinesAnalytics queues each line and then writes
 * the queue oldest first, stopping at the first failure, so the order holds across an outage.
 */
#include "services/analytics.h"

#include <ctime>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings.h"

namespace qv {

Ref<AnalyticsCaller> AnalyticsCaller::inst;

namespace {

AnalyticsService* gService = nullptr;

const bool kResetRegistered = (Engine::registerStaticReset([] { AnalyticsCaller::inst.reset(); }), true);

std::string utcNow() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

}  // namespace

// The ordered JSON type keeps the keys in the order they are set here, and "params" is left out
// when the event has none. Line breaks inside a text are escaped, so an event always takes one
// line.
std::string analyticsLine(const AnalyticsEvent& event, const std::string& utcTime) {
  nlohmann::ordered_json line;
  line["utc"] = utcTime;
  line["step"] = event.step;
  line["event"] = event.name;
  if (event.hasParameter) line["params"] = nlohmann::ordered_json{{event.key, event.value}};
  // Texts are the game's own, but a stray byte must not cost the line.
  return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string defaultAnalyticsPath() {
  std::filesystem::path settings = Settings::defaultPath();
  return (settings.parent_path() / "analytics.jsonl").string();
}

JsonLinesAnalytics::JsonLinesAnalytics(std::string path) : path_(std::move(path)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
  if (file_) std::fclose(file_);
}

// Opens the file on first need and again after a failure or a rotation. Folder errors are ignored
// because fopen then fails and reports the problem.
bool JsonLinesAnalytics::open() {
  if (file_) return true;
  std::error_code ignored;
  std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ignored);
  file_ = std::fopen(path_.c_str(), "a");
  if (!file_) return false;
  // Appending continues an earlier run's file, so its present length has to count towards the
  // rotation limit.
  std::fseek(file_, 0, SEEK_END);
  size_ = std::ftell(file_);
  return true;
}

bool JsonLinesAnalytics::write(const std::string& line) {
  if (!open()) return false;
  // With 1048500 bytes in the file, a 76-byte line just fits the limit of 1048576 and a 77-byte
  // line rotates first. An empty file is never rotated, so even an oversized line gets written.
  if (size_ > 0 && size_ + static_cast<long>(line.size()) > kRotateBytes) {
    std::fclose(file_);
    file_ = nullptr;
    std::error_code error;
    std::filesystem::rename(path_, path_ + ".1", error);
    if (error) logWarning("analytics: could not move " + path_ + " aside: " + error.message());
    if (!open()) return false;
  }
  // One whole line per write, flushed at once: a kill can cut only the line being written.
  if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
    // Closing here makes the next attempt open the file afresh.
    std::fclose(file_);
    file_ = nullptr;
    return false;
  }
  size_ += static_cast<long>(line.size());
  return true;
}

void JsonLinesAnalytics::report(const AnalyticsEvent& event) {
  waiting_.push_back(analyticsLine(event, utcNow()) + "\n");
  // At the limit the oldest line is given up for the newest.
  if (waiting_.size() > kMaxWaiting) waiting_.pop_front();
  flush();
}

void JsonLinesAnalytics::flush() {
  while (!waiting_.empty()) {
    if (!write(waiting_.front())) {
      if (!warned_)
        logWarning("analytics: cannot write " + path_ + "; events are kept in memory until it can be written");
      warned_ = true;
      return;
    }
    // A line leaves the queue only after its write succeeded.
    waiting_.pop_front();
  }
  if (warned_) logInfo("analytics: " + path_ + " can be written again");
  warned_ = false;
}

void setAnalyticsService(AnalyticsService* service) { gService = service; }
AnalyticsService* analyticsService() { return gService; }

void AnalyticsCaller::awake() {
  (void)kResetRegistered;
  if (inst && inst.get() != this) {
    engine().destroy(&object());
    return;
  }
  inst = this;
  engine().markPersistent(*object().root());
}

void AnalyticsCaller::ReportEvent(const std::string& message) {
  if (!gService) return;
  gService->report({message, false, {}, {}, engine().stepCount()});
  gService->flush();
}

void AnalyticsCaller::ReportEvent(const std::string& eventName, const std::string& message) {
  if (!gService) return;
  gService->report({eventName, true, message, object().name(), engine().stepCount()});
  // Flushes for services that buffer; the file service has already written by now.
  gService->flush();
}

void reportEvent(const std::string& message) {
  if (AnalyticsCaller::inst) AnalyticsCaller::inst->ReportEvent(message);
}

void reportEvent(const std::string& eventName, const std::string& message) {
  if (AnalyticsCaller::inst) AnalyticsCaller::inst->ReportEvent(eventName, message);
}

}  // namespace qv
