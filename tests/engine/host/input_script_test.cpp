/*
 * Tests the parser that turns a text script of timed finger actions into commands. It returns
 * either the list of commands or a single error, and the two helpers unpack the side a test
 * expects. Besides the syntax of each line, the parser checks the script as a whole: steps may not
 * go backwards, and a finger must be down before it can move or lift. Error texts are compared in
 * full, so changing a message means changing its case here.
 */
#include "engine/host/input_script.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

namespace qv {
namespace {

// Returns the commands of a script that should be valid. An error is recorded as a test failure
// and an empty list returned, so the calling test continues to its own checks.
std::vector<ScriptCommand> parseOk(std::string_view text) {
  auto result = parseInputScript(text, "test.txt");
  if (auto* error = std::get_if<ScriptError>(&result)) {
    ADD_FAILURE() << "unexpected error: " << error->message;
    return {};
  }
  return std::get<std::vector<ScriptCommand>>(result);
}

// Returns the error message of a script that should fail. A script that parses gives "(no error)",
// which equals none of the expected messages.
std::string parseError(std::string_view text) {
  auto result = parseInputScript(text, "walk.txt");
  if (auto* error = std::get_if<ScriptError>(&result)) return error->message;
  return "(no error)";
}

TEST(InputScript, ParsesEveryActionWithCommentsAndQuotedNames) {
  // Mixes in what the parser has to tolerate: comments, a blank line, leading spaces, a tab, a
  // Windows line ending and a last line without a newline.
  const char* text =
      "# warm-up\n"
      "\n"
      "0 down 1 100 200.5   # finger on the pad\n"
      "  3\tmove 1 -4 7e1\r\n"
      "3 up 1 0 0\n"
      "10 tap Pause\n"
      "12 hold \"Left Joystick #2\" 0 -1 0.5\n"
      "12 hold \"Left Joystick #2\" 0 1 1\n"
      "20 release 0";
  std::vector<ScriptCommand> commands = parseOk(text);
  // Nine lines of text, of which the comment and the blank line give no command.
  ASSERT_EQ(commands.size(), 7u);

  EXPECT_EQ(commands[0].step, 0);
  EXPECT_EQ(commands[0].action, ScriptAction::Down);
  EXPECT_EQ(commands[0].finger, 1);
  EXPECT_FLOAT_EQ(commands[0].x, 100);
  EXPECT_FLOAT_EQ(commands[0].y, 200.5f);
  EXPECT_EQ(commands[0].line, 3);

  EXPECT_EQ(commands[1].action, ScriptAction::Move);
  EXPECT_FLOAT_EQ(commands[1].x, -4);
  // Coordinates may use an exponent: 7e1 is 70.
  EXPECT_FLOAT_EQ(commands[1].y, 70);
  EXPECT_EQ(commands[2].action, ScriptAction::Up);

  EXPECT_EQ(commands[3].action, ScriptAction::Tap);
  EXPECT_EQ(commands[3].name, "Pause");
  // A tap names an object and no finger, which is stored as -1.
  EXPECT_EQ(commands[3].finger, -1);

  EXPECT_EQ(commands[4].action, ScriptAction::Hold);
  // Inside quotes, spaces belong to the name and "#" does not start a comment.
  EXPECT_EQ(commands[4].name, "Left Joystick #2");
  EXPECT_EQ(commands[4].finger, 0);
  // A hold fills fx and fy, its position as fractions, where down and move fill x and y.
  EXPECT_FLOAT_EQ(commands[4].fx, -1);
  EXPECT_FLOAT_EQ(commands[4].fy, 0.5f);
  EXPECT_EQ(commands[4].step, 12);

  EXPECT_EQ(commands[6].action, ScriptAction::Release);
  EXPECT_EQ(commands[6].finger, 0);
  EXPECT_EQ(commands[6].line, 9);
}

TEST(InputScript, FingerStateFollowsTheScript) {
  // A finger lifted can go down again; hold may move a finger put down by down; tap needs no finger.
  EXPECT_EQ(parseOk("0 down 2 1 1\n1 up 2 1 1\n2 down 2 5 5\n3 hold A 2 0 0\n4 release 2\n"
                    "5 tap A\n5 tap A\n").size(), 7u);
  EXPECT_TRUE(parseOk("").empty());
  EXPECT_TRUE(parseOk("# nothing\n\n   \n").empty());
}

TEST(InputScript, ReportsErrorsWithFileAndLine) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Each script breaks one rule, and its message gives the file, the line and the offending text.
  // The later cases depend on state from earlier lines: a finger already down is reported with the
  // line that put it there, whether by down or by hold, while a tap puts no finger down. A step
  // number too large to store is reported as not being a number.
  const Case cases[] = {
      {"0 jump 1 2 3", "walk.txt:1: unknown action 'jump' (expected down, move, up, tap, hold or release)"},
      {"0 down 1 2", "walk.txt:1: expected a y coordinate, got end of line"},
      {"0 down 1 2 3 4", "walk.txt:1: unexpected '4' after the command"},
      {"0 tap A B", "walk.txt:1: unexpected 'B' after the command"},
      {"0 tap", "walk.txt:1: expected an object name, got end of line"},
      {"0 tap \"\"", "walk.txt:1: the object name is empty"},
      {"0", "walk.txt:1: expected an action, got end of line"},
      {"\n\n0 down x 2 3", "walk.txt:3: expected a finger number, got 'x'"},
      {"0 down 1 2.5.1 3", "walk.txt:1: expected an x coordinate, got '2.5.1'"},
      {"0 down 1 nan 3", "walk.txt:1: expected an x coordinate, got 'nan'"},
      {"0 down 1.5 2 3", "walk.txt:1: expected a finger number, got '1.5'"},
      {"x down 1 2 3", "walk.txt:1: expected a step number, got 'x'"},
      {"-1 down 1 2 3", "walk.txt:1: step must not be negative, got -1"},
      {"99999999999 tap A", "walk.txt:1: expected a step number, got '99999999999'"},
      {"0 down 10 2 3", "walk.txt:1: finger must be 0..9, got 10"},
      {"0 release -1", "walk.txt:1: finger must be 0..9, got -1"},
      {"0 hold A 0 1.01 0", "walk.txt:1: the x fraction must be in -1..1, got 1.01"},
      {"0 hold A 0 0 -2", "walk.txt:1: the y fraction must be in -1..1, got -2"},
      {"0 tap \"Left Joystick", "walk.txt:1: unterminated quote"},
      {"0 tap \"A\"B", "walk.txt:1: expected a space after the closing quote of \"A\""},
      {"0 tap A\"B\"", "walk.txt:1: unexpected quote in 'A\"'"},
      {"0 \"tap\" A", "walk.txt:1: unknown action 'tap' (expected down, move, up, tap, hold or release)"},
      {"0 down \"1\" 2 3", "walk.txt:1: expected a finger number, got \"1\""},
      {"5 tap A\n# note\n4 tap A", "walk.txt:3: step 4 comes after step 5 (line 1); steps must not go backwards"},
      {"0 move 1 2 3", "walk.txt:1: finger 1 is not down"},
      {"0 down 1 2 3\n1 up 1 2 3\n2 up 1 2 3", "walk.txt:3: finger 1 is not down"},
      {"0 release 4", "walk.txt:1: finger 4 is not down"},
      {"0 down 3 0 0\n\n1 down 3 0 0", "walk.txt:3: finger 3 is already down (since line 1)"},
      {"0 hold A 3 0 0\n1 down 3 0 0", "walk.txt:2: finger 3 is already down (since line 1)"},
      {"0 tap A\n1 move 0 1 1", "walk.txt:2: finger 0 is not down"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(parseError(c.text), c.message) << "script: " << c.text;
  }
}

TEST(InputScript, LoadsFilesAndNamesUnreadableOnes) {
  std::string path = testing::TempDir() + "qv_input_script_test.txt";
  {
    std::ofstream file(path);
    file << "0 tap Start\n1 jump\n";
  }
  auto result = loadInputScript(path);
  ASSERT_TRUE(std::holds_alternative<ScriptError>(result));
  EXPECT_EQ(std::get<ScriptError>(result).message, path + ":2: unknown action 'jump' (expected down, move, up, tap, hold or release)");
  std::remove(path.c_str());

  // Covers a path that does not exist and one that is a directory; both must give an error rather
  // than an empty script.
  for (const std::string& bad : {testing::TempDir() + "qv_no_such_script.txt", testing::TempDir()}) {
    auto missing = loadInputScript(bad);
    ASSERT_TRUE(std::holds_alternative<ScriptError>(missing)) << bad;
    // Finding the text at position 0 means the message starts with it. Whatever follows is left
    // open and printed if the check fails.
    EXPECT_EQ(std::get<ScriptError>(missing).message.rfind(bad + ": cannot read the input script", 0), 0u)
        << std::get<ScriptError>(missing).message;
  }
}

}  // namespace
}  // namespace qv
