// The engine log: one line per message, with a level. Nothing in the game reads it back.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace qv {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

// Messages below this level are dropped. Defaults to Info.
void setLogLevel(LogLevel level);
LogLevel logLevel();

// Replaces where lines go (stderr by default). Tests capture lines with it; pass nullptr to restore.
using LogSink = std::function<void(LogLevel, std::string_view)>;
void setLogSink(LogSink sink);

void logMessage(LogLevel level, std::string_view message);
// Where lines go without a sink: "[level] message" on stderr. A sink that only watches passes them on.
void writeLogLine(LogLevel level, std::string_view message);

inline void logDebug(std::string_view m) { logMessage(LogLevel::Debug, m); }
inline void logInfo(std::string_view m) { logMessage(LogLevel::Info, m); }
inline void logWarning(std::string_view m) { logMessage(LogLevel::Warning, m); }
inline void logError(std::string_view m) { logMessage(LogLevel::Error, m); }

}  // namespace qv
