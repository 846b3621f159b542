/*
 * Filters messages by a process-wide level and passes them to the installed sink, or to stderr
 * when there is none.
 */
#include "engine/log.h"

#include <cstdio>

namespace qv {

namespace {
LogLevel g_level = LogLevel::Info;
LogSink g_sink;

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    case LogLevel::Off: break;
  }
  return "";
}
}  // namespace

void setLogLevel(LogLevel level) { g_level = level; }
LogLevel logLevel() { return g_level; }
void setLogSink(LogSink sink) { g_sink = std::move(sink); }

void logMessage(LogLevel level, std::string_view message) {
  // Off as a threshold silences the lower levels, and a message sent at Off is refused.
  if (level < g_level || level == LogLevel::Off) return;
  if (g_sink) {
    g_sink(level, message);
    return;
  }
  writeLogLine(level, message);
}

void writeLogLine(LogLevel level, std::string_view message) {
  // A string_view need not end in a zero byte, so the length is passed as the precision.
  std::fprintf(stderr, "[%s] %.*s\n", levelName(level), static_cast<int>(message.size()), message.data());
}

}  // namespace qv
