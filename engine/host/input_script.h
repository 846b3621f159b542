// Scripted touches for headless runs: the same script and seed always give the same fight.
//
// One command a line; '#' starts a comment (outside quotes), blank lines are ignored.
//   STEP down FINGER X Y
//   STEP move FINGER X Y
//   STEP up FINGER X Y
//   STEP tap NAME                  press and release the centre of the named object's screen rectangle
//   STEP hold NAME FINGER FX FY    put or move FINGER at FX, FY (-1..1 of the half size) from the rectangle's centre
//   STEP release FINGER
// STEP is the physics step the command is applied before. X, Y are screen pixels, origin bottom left, y up.
// FINGER is 0..9. A NAME with spaces is written in double quotes. Steps never go backwards.
#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv {

enum class ScriptAction { Down, Move, Up, Tap, Hold, Release };

struct ScriptCommand {
  int step;
  ScriptAction action;
  int finger = -1;        // -1 for tap, which uses no finger of the script
  float x = 0, y = 0;     // down, move, up
  std::string name;       // tap, hold
  float fx = 0, fy = 0;   // hold
  int line = 0;           // where the command was written, for messages at run time
};

// "FILE:LINE: what is wrong".
struct ScriptError {
  std::string message;
};

inline constexpr int kScriptFingerCount = 10;

// Parses a whole script; `sourceName` names it in error messages. Stops at the first error.
std::variant<std::vector<ScriptCommand>, ScriptError> parseInputScript(std::string_view text,
                                                                       std::string_view sourceName);

// Reads and parses a script file; an unreadable file is an error naming it.
std::variant<std::vector<ScriptCommand>, ScriptError> loadInputScript(const std::string& path);

}  // namespace qv
