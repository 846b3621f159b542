/*
 * Turns script text into a list of commands, or into one message for the first thing wrong. Each
 * line is split into tokens, and a LineReader made for that line takes them in order as typed
 * fields. A command that reads well must then pass two checks that span lines: steps may not go
 * back, and a finger must be down before it moves or lifts. The finger state therefore lives for
 * the whole parse, and commands come back in the order written.
 */
#include "engine/host/input_script.h"

#include "engine/host/text_file.h"

#include <array>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace qv {

namespace {

// The quoted flag outlives tokenizing because quotes force text to be a name: "12" in quotes is
// refused as a number and "down" in quotes as an action.
struct Token {
  std::string text;
  bool quoted = false;
};

// Counting '\r' as space lets files with CRLF line ends parse like those with plain newlines.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits one line into words and quoted names; '#' outside quotes ends the line.
std::optional<std::string> tokenize(std::string_view line, std::vector<Token>& tokens) {
  size_t i = 0;
  while (i < line.size()) {
    if (isSpace(line[i])) {
      ++i;
      continue;
    }
    if (line[i] == '#') break;
    Token token;
    if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) return "unterminated quote";
      token.text = std::string(line.substr(i + 1, close - i - 1));
      token.quoted = true;
      i = close + 1;
      // Without this check, a closing quote followed directly by text would quietly give two
      // tokens. A '#' may follow directly, since it starts a comment.
      if (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
        return "expected a space after the closing quote of " + shownText(token.text, 40, '"');
      }
    } else {
      size_t start = i;
      // A '#' ends a bare word even without a space before it, so 5#x yields the token 5 and the
      // rest is dropped.
      while (i < line.size() && !isSpace(line[i]) && line[i] != '#') {
        if (line[i] == '"') return "unexpected quote in " + shownText(line.substr(start, i - start + 1));
        ++i;
      }
      token.text = std::string(line.substr(start, i - start));
    }
    tokens.push_back(std::move(token));
  }
  return std::nullopt;
}

std::optional<int> toInt(const Token& token) {
  if (token.quoted) return std::nullopt;
  int value = 0;
  const char* end = token.text.data() + token.text.size();
  auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
  // The whole token has to be used up: 12x stops at the x and fails, as does 1.5. A value too
  // large for int sets ec.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

std::optional<float> toFloat(const Token& token) {
  if (token.quoted) return std::nullopt;
  float value = 0;
  const char* end = token.text.data() + token.text.size();
  auto [ptr, ec] = std::from_chars(token.text.data(), end, value);
  // from_chars accepts inf and nan as floats, so these are refused separately.
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Reads the fields of one command in order; the first problem found is kept.
class LineReader {
 public:
  explicit LineReader(const std::vector<Token>& tokens) : tokens_(tokens) {}

  const std::string& error() const { return error_; }
  bool failed() const { return !error_.empty(); }

  int step() {
    std::optional<int> value = integer("a step number");
    if (value && *value < 0) fail("step must not be negative, got " + std::to_string(*value));
    // After a failure the field readers return 0 or an empty name as a filler. It never reaches a
    // command list, because the parser checks failed() before it uses the command.
    return value.value_or(0);
  }

  int finger() {
    std::optional<int> value = integer("a finger number");
    // FingerState indexes its array with this number, so the range check here is what keeps that
    // access in bounds.
    if (value && (*value < 0 || *value >= kScriptFingerCount)) {
      fail("finger must be 0.." + std::to_string(kScriptFingerCount - 1) + ", got " + std::to_string(*value));
    }
    return value.value_or(0);
  }

  float coordinate(const char* what) {
    const Token* token = next(what);
    if (!token) return 0;
    std::optional<float> value = toFloat(*token);
    if (!value) fail(std::string("expected ") + what + ", got " + describe(*token));
    return value.value_or(0);
  }

  float fraction(const char* what) {
    float value = coordinate(what);
    // failed() comes first because tokens_[index_ - 1] is the token just read only if the read
    // succeeded.
    if (!failed() && (value < -1 || value > 1)) fail(std::string(what) + " must be in -1..1, got " + tokens_[index_ - 1].text);
    return value;
  }

  std::string name() {
    const Token* token = next("an object name");
    if (!token) return {};
    // Only a pair of quotes with nothing between them can give an empty token.
    if (token->text.empty()) fail("the object name is empty");
    return token->text;
  }

  const Token* word(const char* what) { return next(what); }

  void end() {
    if (!failed() && index_ < tokens_.size()) fail("unexpected " + describe(tokens_[index_]) + " after the command");
  }

  // Keeps the first message. Once it is set, next() hands out no more tokens, so callers can read
  // all their fields in a row without checking after each one.
  void fail(std::string message) {
    if (error_.empty()) error_ = std::move(message);
  }

 private:
  static std::string describe(const Token& token) {
    return shownText(token.text, 40, token.quoted ? '"' : '\'');
  }

  const Token* next(const char* what) {
    if (failed()) return nullptr;
    if (index_ >= tokens_.size()) {
      fail(std::string("expected ") + what + ", got end of line");
      return nullptr;
    }
    return &tokens_[index_++];
  }

  std::optional<int> integer(const char* what) {
    const Token* token = next(what);
    if (!token) return std::nullopt;
    std::optional<int> value = toInt(*token);
    if (!value) fail(std::string("expected ") + what + ", got " + describe(*token));
    return value;
  }

  // Held by reference, so the token list must outlive the reader and stay unchanged while it
  // reads.
  const std::vector<Token>& tokens_;
  size_t index_ = 0;
  std::string error_;
};

std::optional<ScriptAction> actionNamed(std::string_view word) {
  if (word == "down") return ScriptAction::Down;
  if (word == "move") return ScriptAction::Move;
  if (word == "up") return ScriptAction::Up;
  if (word == "tap") return ScriptAction::Tap;
  if (word == "hold") return ScriptAction::Hold;
  if (word == "release") return ScriptAction::Release;
  return std::nullopt;
}

// The order of the calls is the order of the fields on the line. The closing end() rejects
// leftovers, so "5 release 2 3" fails at the 3.
void readFields(LineReader& reader, ScriptCommand& command) {
  switch (command.action) {
    case ScriptAction::Down:
    case ScriptAction::Move:
    case ScriptAction::Up:
      command.finger = reader.finger();
      command.x = reader.coordinate("an x coordinate");
      command.y = reader.coordinate("a y coordinate");
      break;
    case ScriptAction::Tap:
      command.name = reader.name();
      break;
    case ScriptAction::Hold:
      command.name = reader.name();
      command.finger = reader.finger();
      command.fx = reader.fraction("the x fraction");
      command.fy = reader.fraction("the y fraction");
      break;
    case ScriptAction::Release:
      command.finger = reader.finger();
      break;
  }
  reader.end();
}

// Which fingers the script has down, and the line that put each one down.
class FingerState {
 public:
  // Zero means the finger is up. Line numbers start at 1, so a real line can't be mistaken for it.
  FingerState() { downSince_.fill(0); }

  // Returns what is wrong with applying the command, or nothing.
  std::optional<std::string> apply(const ScriptCommand& command) {
    // Tap leaves before the lookup because its finger is -1, which would become a huge index.
    if (command.action == ScriptAction::Tap) return std::nullopt;
    int& since = downSince_[static_cast<size_t>(command.finger)];
    std::string finger = "finger " + std::to_string(command.finger);
    switch (command.action) {
      case ScriptAction::Down:
        if (since) return finger + " is already down (since line " + std::to_string(since) + ")";
        since = command.line;
        break;
      case ScriptAction::Hold:
        // Hold works on a finger in either state. If it is already down, the line that first
        // pressed it is kept for later messages.
        if (!since) since = command.line;
        break;
      case ScriptAction::Move:
        if (!since) return finger + " is not down";
        break;
      case ScriptAction::Up:
      case ScriptAction::Release:
        if (!since) return finger + " is not down";
        since = 0;
        break;
      case ScriptAction::Tap:
        break;
    }
    return std::nullopt;
  }

 private:
  std::array<int, kScriptFingerCount> downSince_;
};

}  // namespace

std::variant<std::vector<ScriptCommand>, ScriptError> parseInputScript(std::string_view text,
                                                                       std::string_view sourceName) {
  std::vector<ScriptCommand> commands;
  FingerState fingers;
  int lineNumber = 0;
  size_t pos = 0;
  // The test is <= so that text after the last newline, even if empty, counts as a line. For "a\n"
  // the first pass moves pos to 2, the second reads an empty line and moves it to 3, which ends
  // the loop.
  while (pos <= text.size()) {
    size_t newline = text.find('\n', pos);
    if (newline == std::string_view::npos) newline = text.size();
    std::string_view line = text.substr(pos, newline - pos);
    pos = newline + 1;
    ++lineNumber;

    auto error = [&](const std::string& what) {
      return ScriptError{std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + what};
    };

    std::vector<Token> tokens;
    if (std::optional<std::string> bad = tokenize(line, tokens)) return error(*bad);
    if (tokens.empty()) continue;

    LineReader reader(tokens);
    ScriptCommand command{};
    command.line = lineNumber;
    command.step = reader.step();
    // The word is null when the step was bad or nothing follows it; the reader then already holds
    // the error.
    if (const Token* word = reader.word("an action")) {
      std::optional<ScriptAction> action = word->quoted ? std::nullopt : actionNamed(word->text);
      if (!action) {
        reader.fail("unknown action " + shownText(word->text) + " (expected down, move, up, tap, hold or release)");
      } else {
        command.action = *action;
        readFields(reader, command);
      }
    }
    if (reader.failed()) return error(reader.error());

    // Equal steps are allowed, so several commands can share a step and keep their written order.
    if (!commands.empty() && command.step < commands.back().step) {
      return error("step " + std::to_string(command.step) + " comes after step " +
                   std::to_string(commands.back().step) + " (line " + std::to_string(commands.back().line) +
                   "); steps must not go backwards");
    }
    // Runs last, so the finger state changes only for commands that passed the other checks.
    if (std::optional<std::string> bad = fingers.apply(command)) return error(*bad);
    commands.push_back(std::move(command));
  }
  return commands;
}

std::variant<std::vector<ScriptCommand>, ScriptError> loadInputScript(const std::string& path) {
  auto text = readTextFile(path, "input script", kMaxScriptBytes);
  // The message already starts with the path, so it is passed on as it is.
  if (auto* error = std::get_if<TextFileError>(&text)) return ScriptError{error->message};
  return parseInputScript(std::get<std::string>(text), path);
}

}  // namespace qv
