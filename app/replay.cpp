/*
 * Turns a recorded run into a line-based text and back. formatReplay writes a format line, the
 * start fields and settings, the word "events", then inputs mixed with state hashes, and an end
 * line with totals. parseReplay hands the text to a Parser that walks the same sections in the
 * same order, one line at a time, and stops at the first fault with a message naming the source.
 * loadReplay reads a file and passes it on to parseReplay. Writer and reader share the name tables
 * and word helpers, so a change to what one writes has to be matched in the other.
 */
#include "app/replay.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <sstream>

#include "core/arena_table.h"
#include "core/campaign_levels.h"
#include "core/loadout.h"
#include "engine/host/text_file.h"
#include "engine/platform/events.h"

namespace qv {

namespace {

// First word of the file; the format number follows it on the same line.
constexpr std::string_view kMagic = "quorvane-replay";

// Gives the third word of an input record. Both key kinds share "key" and the pad kinds share
// "pad"; the words after it tell them apart, and readInput branches on the same words.
const char* kindName(InputKind kind) {
  switch (kind) {
    case InputKind::Down: return "down";
    case InputKind::Move: return "move";
    case InputKind::Up: return "up";
    case InputKind::Cancel: return "cancel";
    case InputKind::Resize: return "resize";
    case InputKind::KeyDown:
    case InputKind::KeyUp: return "key";
    default: return "pad";
  }
}

// The position in the table is the event's code, so the order has to follow the Key values:
// deviceWords indexes with e.code and readKey stores the found index back. The bare "char" entry
// keeps the later positions aligned; readKey refuses it because it carries no character.
constexpr std::array<const char*, 8> kKeyNames{"back", "fullscreen", "char", "up", "down", "left", "right", "enter"};
// Indexed by a pad button's code in the same way, by deviceWords when writing and by readPad when
// reading.
constexpr std::array<const char*, 7> kButtonNames{"south", "back", "start", "up", "down", "left", "right"};

// Linear search for the reverse direction, name to code. The match is exact and case-sensitive,
// and an unknown name gives nullopt, which the callers turn into a parse error.
template <size_t N>
std::optional<int> indexOf(const std::array<const char*, N>& names, std::string_view name) {
  for (size_t i = 0; i < N; ++i)
    if (name == names[i]) return static_cast<int>(i);
  return std::nullopt;
}

// What follows the kind word of a key or pad record.
std::string deviceWords(const InputEvent& e) {
  std::string out;
  // A code outside the table becomes "?" instead of reading past the array; the loader knows no
  // key or button of that name.
  auto name = [](const auto& names, int code) {
    return code >= 0 && code < static_cast<int>(names.size()) ? names[static_cast<size_t>(code)] : "?";
  };
  switch (e.kind) {
    case InputKind::KeyDown:
    case InputKind::KeyUp:
      out = e.kind == InputKind::KeyDown ? "down " : "up ";
      // A character key needs its character as well as its code, so it is written as, for example,
      // "down char:a", while other keys use their table name.
      out += static_cast<Key>(e.code) == Key::Character ? std::string("char:") + e.character : name(kKeyNames, e.code);
      return out;
    // For pad events the finger field holds the pad number, which readPad puts back there.
    case InputKind::PadAdded: return std::to_string(e.finger) + " added";
    case InputKind::PadRemoved: return std::to_string(e.finger) + " removed";
    case InputKind::PadDown: return std::to_string(e.finger) + " press " + name(kButtonNames, e.code);
    case InputKind::PadUp: return std::to_string(e.finger) + " release " + name(kButtonNames, e.code);
    default: return {};
  }
}

// Nine significant digits bring every float back bit for bit.
std::string number(float value) {
  // Room to spare: the longest outputs, such as "-1.17549435e-38", take 15 characters. As an
  // example, 0.1f is written as 0.100000001.
  char text[32];
  std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
  return text;
}

// A key or string value as one word: bytes outside ! to ~, and %, as %XX; the empty text as a lone %.
std::string escapeWord(std::string_view text) {
  // Without a mark for empty text the line would have one word fewer, and readSetting, which
  // insists on four words, would refuse it.
  if (text.empty()) return "%";
  std::string out;
  for (unsigned char c : text) {
    // Spaces must be escaped because words() splits on them, and % because it starts an escape: "a
    // b%" becomes "a%20b%25". The unsigned char in the loop keeps bytes from 0x80 up positive, so
    // they get two hex digits.
    if (c > ' ' && c < 0x7f && c != '%') {
      out += static_cast<char>(c);
    } else {
      // Exactly the percent sign, two digits and the terminating zero.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

// Accepts both cases although escapeWord writes capitals; -1 marks a character that is no hex
// digit.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Undoes escapeWord. The lone % has to be tested first, since the loop would take it for a cut-off
// escape.
std::optional<std::string> unescapeWord(std::string_view word) {
  if (word == "%") return std::string();
  std::string out;
  for (size_t i = 0; i < word.size(); ++i) {
    if (word[i] != '%') {
      out += word[i];
      continue;
    }
    // The length test guards both digits: the low one is looked at only when the high one was
    // there and valid. "%4" and "%4G" both end with low at -1 and fail the whole word.
    int high = i + 2 < word.size() ? hexDigit(word[i + 1]) : -1;
    int low = high >= 0 ? hexDigit(word[i + 2]) : -1;
    if (low < 0) return std::nullopt;
    out += static_cast<char>(high * 16 + low);
    // Steps over the two digits; the loop's own increment passes the percent sign.
    i += 2;
  }
  return out;
}

// Splits at runs of spaces and tabs. The results are views into the line, not copies, so they last
// only as long as the text being parsed. A line of nothing but blanks gives an empty list.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t from = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Trailing blanks leave i equal to from, and no empty word is added for them.
    if (i > from) out.push_back(line.substr(from, i - from));
  }
  return out;
}

// The entire text must be the number: "12x", " 12", "+12" and the empty text fail, as does a value
// too large for T. With an unsigned T a minus sign fails too.
template <typename T>
std::optional<T> parseWhole(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Like parseWhole, but also refuses infinities and NaN, which from_chars would accept as words.
// Used for touch positions and stick values.
std::optional<float> parseFloat(std::string_view text) {
  float value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

// Capitals are refused, so a given hash has a single spelling and can be compared as text.
bool isHash(std::string_view text) {
  if (text.size() != 16) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// Reads one recording from top to bottom. It keeps only views of the text and source name, so both
// must outlive run(), and run() is good for one call because it moves the result out. Methods that
// return false must have set error_ first, through lineError, fileError or fail, because run()
// then dereferences it.
class Parser {
 public:
  Parser(std::string_view text, std::string_view source) : text_(text), source_(source) {}

  std::variant<Replay, ReplayError> run() {
    if (!nextLine()) return fileError("empty file: not a replay");
    if (!readMagic()) return *error_;
    if (!readStart()) return *error_;
    bool ended = false;
    while (nextLine()) {
      // A blank line after "end" is also refused, but the line break that closes the "end" line is
      // fine, since nextLine reports no further line for it.
      if (ended) return lineError("nothing may follow the 'end' line");
      std::vector<std::string_view> w = words(line_);
      if (w.empty()) return lineError("blank line");
      if (w[0] == "end") {
        if (!readEnd(w)) return *error_;
        ended = true;
      } else if (w[0] == "h") {
        if (!readHash(w)) return *error_;
      } else if (w[0] == "f" || w[0] == "s") {
        if (!readInput(w)) return *error_;
      } else {
        return lineError("unknown record " + shownText(w[0]));
      }
    }
    // Catches a file cut off between two lines, where every line that remains is still valid.
    if (!ended) return fileError("truncated: it stops after line " + std::to_string(lineNumber_) + " without its 'end' line");
    return std::move(replay_);
  }

 private:
  // Moves line_ to the next line and counts it, so the first line is number 1. The last line may
  // lack its line break, and a carriage return before the break is dropped.
  bool nextLine() {
    if (pos_ >= text_.size()) return false;
    size_t end = text_.find('\n', pos_);
    if (end == std::string_view::npos) end = text_.size();
    line_ = text_.substr(pos_, end - pos_);
    if (!line_.empty() && line_.back() == '\r') line_.remove_suffix(1);
    // May land one past the end of the text, which is why the test at the top is >= and not ==.
    pos_ = end + 1;
    ++lineNumber_;
    return true;
  }

  // Stores the error and also returns it: run() returns the value directly, while the read methods
  // use fail, which turns it into false.
  ReplayError lineError(const std::string& what) {
    error_ = ReplayError{std::string(source_) + ":" + std::to_string(lineNumber_) + ": " + what};
    return *error_;
  }
  ReplayError fileError(const std::string& what) {
    error_ = ReplayError{std::string(source_) + ": " + what};
    return *error_;
  }
  bool fail(const std::string& what) {
    lineError(what);
    return false;
  }

  // Settles the format number before anything else is read, so a recording in another format gets
  // a message about its format and not about some field it spells differently.
  bool readMagic() {
    std::vector<std::string_view> w = words(line_);
    if (w.size() != 2 || w[0] != kMagic) {
      fileError("not a replay (its first line should be '" + std::string(kMagic) + " " + std::to_string(kReplayFormat) + "')");
      return false;
    }
    std::optional<int> format = parseWhole<int>(w[1]);
    if (!format) return fail("bad format number " + shownText(w[1]));
    if (*format != kReplayFormat) {
      fileError("made by another version of the game (replay format " + std::to_string(*format) + ", this one plays " +
                std::to_string(kReplayFormat) + ")");
      return false;
    }
    return true;
  }

  // Reads the lines between the format line and "events". They may come in any order, and each key
  // but "setting" may appear once.
  bool readStart() {
    ReplayStart& s = replay_.start;
    QuickStart& q = s.quick;
    struct Field {
      const char* name;
      int* value;
      int lo, hi;
    };
    // The plain integer fields, each with the place its value goes and its inclusive range. A new
    // field of this kind needs a row here and a line in formatReplay.
    const Field fields[] = {{"ai-level", &q.aiLevel, -1, 9},      {"weapon-blue", &q.weaponBlue, -1, kAllWeaponCount},
                            {"weapon-red", &q.weaponRed, -1, kAllWeaponCount}, {"map", &q.map, -1, maps::kCount - 1},
                            {"life-bars", &q.lifeBars, -1, 1},    {"left-handed", &q.leftHanded, -1, 1},
                            {"blue-ai", &q.blueAi, -1, 9},        {"level", &q.level, -1, campaign::kLevels},
                            {"hash-every", &s.hashEvery, 0, 1 << 30}};
    int network = -1;
    // Keys met so far, used both to refuse repeats and, after the loop, to find required fields
    // that are missing.
    std::vector<std::string> seen;
    auto once = [&](std::string_view key) {
      for (const std::string& k : seen)
        if (k == key) return fail(shownText(key) + " is given twice");
      seen.emplace_back(key);
      return true;
    };
    while (true) {
      if (!nextLine()) {
        fileError("truncated: it stops after line " + std::to_string(lineNumber_) + " before its events");
        return false;
      }
      std::vector<std::string_view> w = words(line_);
      if (w.empty()) return fail("blank line");
      std::string_view key = w[0];
      if (key == "events") break;
      // Handled ahead of once() because this key may repeat; readSetting does its own check for
      // repeated setting names.
      if (key == "setting") {
        if (!readSetting(w)) return false;
        continue;
      }
      if (!once(key)) return false;
      // The rest of the line, unsplit, so a scene name containing spaces stays whole. The key is
      // the first word, so find() hits it and not a later copy.
      std::string_view rest = line_.substr(line_.find(key) + key.size());
      while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
      if (key == "seed") {
        // A wrong word count and a bad number both leave the optional empty, so one message covers
        // both. The other fields follow the same pattern.
        std::optional<uint64_t> seed = w.size() == 2 ? parseWhole<uint64_t>(w[1]) : std::nullopt;
        if (!seed) return fail("seed: expected a whole number");
        s.seed = *seed;
      } else if (key == "screen") {
        std::optional<int> width = w.size() == 3 ? parseWhole<int>(w[1]) : std::nullopt;
        std::optional<int> height = w.size() == 3 ? parseWhole<int>(w[2]) : std::nullopt;
        if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384)
          return fail("screen: expected WIDTH HEIGHT, each 1..16384");
        s.screenW = *width;
        s.screenH = *height;
      } else if (key == "scene" || key == "start") {
        if (rest.empty()) return fail(std::string(key) + ": expected a name or '-'");
        // formatReplay writes "-" for an empty name, so here it turns back into the empty string.
        std::string value = rest == "-" ? "" : std::string(rest);
        if (key == "start" && !value.empty() && !quickStartMode(value))
          return fail("start: expected duel, two-players, survival, two-player-survival, campaign, coop, kills, online or '-', got " + shownText(value));
        (key == "scene" ? s.scene : q.start) = value;
      } else if (key == "network") {
        std::optional<int> value = w.size() == 2 ? parseWhole<int>(w[1]) : std::nullopt;
        if (!value || (*value != 0 && *value != 1)) return fail("network: expected 0 or 1");
        network = *value;
      } else {
        const Field* field = nullptr;
        for (const Field& f : fields)
          if (key == f.name) field = &f;
        if (!field) return fail("unknown field " + shownText(key));
        std::optional<int> value = w.size() == 2 ? parseWhole<int>(w[1]) : std::nullopt;
        if (!value || *value < field->lo || *value > field->hi)
          return fail(std::string(key) + ": expected a whole number " + std::to_string(field->lo) + ".." +
                      std::to_string(field->hi));
        *field->value = *value;
      }
    }
    // False also when the line was absent, but then the check below fails the load.
    s.network = network == 1;
    // Only these are required: a field an older recording lacks (as "level") keeps its default.
    for (const char* required : {"seed", "screen", "scene", "start", "network"}) {
      bool found = false;
      for (const std::string& k : seen) found = found || k == required;
      if (!found) return fail(std::string("'") + required + "' is missing before 'events'");
    }
    return true;
  }

  // setting int|float|string KEY VALUE
  bool readSetting(const std::vector<std::string_view>& w) {
    if (w.size() != 4) return fail("setting: expected int|float|string KEY VALUE");
    std::optional<std::string> key = unescapeWord(w[2]);
    std::optional<std::string> text = unescapeWord(w[3]);
    if (!key || !text) return fail("setting: a bad %XX escape");
    // Compared after unescaping, so "a" and "%61" count as the same setting.
    if (replay_.start.settings.count(*key)) return fail("setting " + shownText(*key) + " is given twice");
    Settings::Value value;
    if (w[1] == "int") {
      std::optional<int> number = parseWhole<int>(*text);
      if (!number) return fail("setting " + shownText(*key) + ": expected a whole number");
      value = *number;
    } else if (w[1] == "float") {
      // parseFloat is not used here because a setting may be infinite; only NaN is refused.
      float number = 0;
      auto [ptr, ec] = std::from_chars(text->data(), text->data() + text->size(), number);
      if (text->empty() || ec != std::errc() || ptr != text->data() + text->size() || std::isnan(number))
        return fail("setting " + shownText(*key) + ": expected a number");
      value = number;
    } else if (w[1] == "string") {
      value = std::move(*text);
    } else {
      return fail("setting: expected int, float or string, got " + shownText(w[1]));
    }
    replay_.start.settings.emplace(std::move(*key), std::move(value));
    return true;
  }

  // Reads "f NUMBER KIND ..." for input before a frame, or "s NUMBER KIND ..." for input before a
  // physics step.
  bool readInput(const std::vector<std::string_view>& w) {
    TimedInput in;
    in.moment = w[0] == "f" ? InputMoment::BeforeFrame : InputMoment::BeforeStep;
    // Asking for three words here also makes the later use of w[2] valid.
    std::optional<uint64_t> at = w.size() >= 3 ? parseWhole<uint64_t>(w[1]) : std::nullopt;
    if (!at) return fail("expected '" + std::string(w[0]) + " NUMBER KIND ...'");
    in.at = *at;
    // Frames and steps are counted separately, so each has its own last value. Equal numbers are
    // allowed: "f 10", "s 7", "f 10" passes, but a following "s 6" is refused.
    uint64_t& last = in.moment == InputMoment::BeforeFrame ? lastFrame_ : lastStep_;
    if (in.at < last) return fail("goes back in time (" + std::to_string(in.at) + " after " + std::to_string(last) + ")");
    last = in.at;
    std::string_view kind = w[2];
    if (kind == "cancel") {
      if (w.size() != 3) return fail("cancel takes nothing more");
      in.event.kind = InputKind::Cancel;
    } else if (kind == "resize") {
      std::optional<int> width = w.size() == 5 ? parseWhole<int>(w[3]) : std::nullopt;
      std::optional<int> height = w.size() == 5 ? parseWhole<int>(w[4]) : std::nullopt;
      if (!width || !height || *width < 1 || *height < 1 || *width > 16384 || *height > 16384)
        return fail("resize: expected WIDTH HEIGHT, each 1..16384");
      // The size travels as floats, which hold whole numbers up to 16384 exactly, so formatReplay
      // can cast them back without loss.
      in.event = {InputKind::Resize, 0, static_cast<float>(*width), static_cast<float>(*height)};
    } else if (kind == "down" || kind == "move" || kind == "up") {
      std::optional<int> finger = w.size() == 6 ? parseWhole<int>(w[3]) : std::nullopt;
      std::optional<float> x = w.size() == 6 ? parseFloat(w[4]) : std::nullopt;
      std::optional<float> y = w.size() == 6 ? parseFloat(w[5]) : std::nullopt;
      if (!finger || *finger < 0 || *finger > 63 || !x || !y)
        return fail(std::string(kind) + ": expected FINGER (0..63) X Y");
      in.event.kind = kind == "down" ? InputKind::Down : kind == "move" ? InputKind::Move : InputKind::Up;
      in.event.finger = *finger;
      in.event.x = *x;
      in.event.y = *y;
    } else if (kind == "key") {
      if (!readKey(w, in.event)) return false;
    } else if (kind == "pad") {
      if (!readPad(w, in.event)) return false;
    } else {
      return fail("unknown touch " + shownText(kind));
    }
    replay_.inputs.push_back(in);
    return true;
  }

  // key down|up NAME, where NAME is a key's name or char:C for a letter or digit.
  bool readKey(const std::vector<std::string_view>& w, InputEvent& e) {
    if (w.size() != 5 || (w[3] != "down" && w[3] != "up")) return fail("key: expected down|up NAME");
    e.kind = w[3] == "down" ? InputKind::KeyDown : InputKind::KeyUp;
    std::string_view name = w[4];
    if (name.size() == 6 && name.substr(0, 5) == "char:" && std::isalnum(static_cast<unsigned char>(name[5]))) {
      e.code = static_cast<int>(Key::Character);
      e.character = name[5];
      return true;
    }
    std::optional<int> code = name == "char" ? std::nullopt : indexOf(kKeyNames, name);
    if (!code) return fail("key: unknown key " + shownText(name));
    e.code = *code;
    return true;
  }

  // pad N added|removed, pad N stick X Y, pad N press|release BUTTON.
  bool readPad(const std::vector<std::string_view>& w, InputEvent& e) {
    // Five words is the shortest valid pad record, as in "f 3 pad 1 added"; checking it here
    // covers the use of w[4] below.
    std::optional<int> pad = w.size() >= 5 ? parseWhole<int>(w[3]) : std::nullopt;
    if (!pad || *pad < 1 || *pad > kMaxPads) return fail("pad: expected a pad number 1.." + std::to_string(kMaxPads));
    e.finger = *pad;
    std::string_view what = w[4];
    if ((what == "added" || what == "removed") && w.size() == 5) {
      e.kind = what == "added" ? InputKind::PadAdded : InputKind::PadRemoved;
      return true;
    }
    if (what == "stick" && w.size() == 7) {
      std::optional<float> x = parseFloat(w[5]), y = parseFloat(w[6]);
      if (!x || !y || std::abs(*x) > 1 || std::abs(*y) > 1) return fail("pad stick: expected X Y, each -1..1");
      e.kind = InputKind::PadStick;
      e.x = *x;
      e.y = *y;
      return true;
    }
    if ((what == "press" || what == "release") && w.size() == 6) {
      std::optional<int> button = indexOf(kButtonNames, w[5]);
      if (!button) return fail("pad: unknown button " + shownText(w[5]));
      e.kind = what == "press" ? InputKind::PadDown : InputKind::PadUp;
      e.code = *button;
      return true;
    }
    return fail("pad: expected N added|removed, N stick X Y or N press|release BUTTON");
  }

  bool readHash(const std::vector<std::string_view>& w) {
    std::optional<uint64_t> step = w.size() == 3 ? parseWhole<uint64_t>(w[1]) : std::nullopt;
    if (!step || !isHash(w[2])) return fail("expected 'h STEP HASH' with 16 hex digits");
    // Strictly rising, so there is at most one hash per step. readEnd relies on this when it looks
    // only at the last one.
    if (!replay_.hashes.empty() && *step <= replay_.hashes.back().step) return fail("hash steps must go up");
    replay_.hashes.push_back({*step, std::string(w[2])});
    return true;
  }

  bool readEnd(const std::vector<std::string_view>& w) {
    // With a wrong word count all four stay empty and the next test reports it.
    std::optional<uint64_t> frames, steps, events, hashes;
    if (w.size() == 5) {
      frames = parseWhole<uint64_t>(w[1]);
      steps = parseWhole<uint64_t>(w[2]);
      events = parseWhole<uint64_t>(w[3]);
      hashes = parseWhole<uint64_t>(w[4]);
    }
    if (!frames || !steps || !events || !hashes) return fail("expected 'end FRAMES STEPS EVENTS HASHES'");
    // The totals reveal lines lost or added in the middle, which the other checks could miss
    // because each remaining line is valid by itself.
    if (*events != replay_.inputs.size() || *hashes != replay_.hashes.size()) {
      lineError("truncated or edited: the end line counts " + std::to_string(*events) + " touches and " +
                std::to_string(*hashes) + " hashes, the file has " + std::to_string(replay_.inputs.size()) + " and " +
                std::to_string(replay_.hashes.size()));
      return false;
    }
    replay_.frames = *frames;
    replay_.steps = *steps;
    // A hash at the last step itself is allowed.
    if (!replay_.hashes.empty() && replay_.hashes.back().step > *steps) return fail("a hash lies past the last step");
    return true;
  }

  std::string_view text_, source_, line_;
  size_t pos_ = 0;
  int lineNumber_ = 0;
  uint64_t lastFrame_ = 0, lastStep_ = 0;
  Replay replay_;
  std::optional<ReplayError> error_;
};

}  // namespace

// Writes the sections in the order Parser expects. The numbers in the end line come from the lists
// themselves, so they agree with the records written above it.
std::string formatReplay(const Replay& r) {
  std::ostringstream out;
  const ReplayStart& s = r.start;
  const QuickStart& q = s.quick;
  out << kMagic << ' ' << kReplayFormat << '\n';
  out << "seed " << s.seed << '\n';
  out << "screen " << s.screenW << ' ' << s.screenH << '\n';
  out << "scene " << (s.scene.empty() ? "-" : s.scene) << '\n';
  out << "start " << (q.start.empty() ? "-" : q.start) << '\n';
  out << "ai-level " << q.aiLevel << "\nweapon-blue " << q.weaponBlue << "\nweapon-red " << q.weaponRed << "\nmap "
      << q.map << "\nlife-bars " << q.lifeBars << "\nleft-handed " << q.leftHanded << "\nblue-ai " << q.blueAi
      << "\nlevel " << q.level << "\nhash-every " << s.hashEvery << "\nnetwork " << (s.network ? 1 : 0) << '\n';
  for (const auto& [key, value] : s.settings) {
    out << "setting ";
    if (const int* i = std::get_if<int>(&value))
      out << "int " << escapeWord(key) << ' ' << *i;
    else if (const float* f = std::get_if<float>(&value))
      out << "float " << escapeWord(key) << ' ' << number(*f);
    else
      out << "string " << escapeWord(key) << ' ' << escapeWord(std::get<std::string>(value));
    out << '\n';
  }
  out << "events\n";
  // Hashes go between the touches in step order; a frame's touches come before its steps.
  size_t h = 0;
  // Only step inputs pull hashes forward, because a frame number can't be compared with a step
  // number. With hashes at steps 60 and 120, an input at step 90 is preceded by "h 60", and "h
  // 120" waits for a later step input or the loop after this one.
  for (const TimedInput& in : r.inputs) {
    if (in.moment == InputMoment::BeforeStep)
      for (; h < r.hashes.size() && r.hashes[h].step <= in.at; ++h) out << "h " << r.hashes[h].step << ' ' << r.hashes[h].hex << '\n';
    out << (in.moment == InputMoment::BeforeFrame ? "f " : "s ") << in.at << ' ' << kindName(in.event.kind);
    switch (in.event.kind) {
      case InputKind::Cancel: break;
      case InputKind::Resize: out << ' ' << static_cast<int>(in.event.x) << ' ' << static_cast<int>(in.event.y); break;
      case InputKind::Down:
      case InputKind::Move:
      case InputKind::Up:
        out << ' ' << in.event.finger << ' ' << number(in.event.x) << ' ' << number(in.event.y);
        break;
      case InputKind::PadStick:
        out << ' ' << in.event.finger << " stick " << number(in.event.x) << ' ' << number(in.event.y);
        break;
      default: out << ' ' << deviceWords(in.event); break;
    }
    out << '\n';
  }
  // Hashes later than the last step input, or all of them when there was none.
  for (; h < r.hashes.size(); ++h) out << "h " << r.hashes[h].step << ' ' << r.hashes[h].hex << '\n';
  out << "end " << r.frames << ' ' << r.steps << ' ' << r.inputs.size() << ' ' << r.hashes.size() << '\n';
  return out.str();
}

std::variant<Replay, ReplayError> parseReplay(std::string_view text, std::string_view sourceName) {
  return Parser(text, sourceName).run();
}

// A file that can't be read gives the reader's own message. Otherwise the path serves as source
// name, so parse errors begin with it, followed by the line number where one applies.
std::variant<Replay, ReplayError> loadReplay(const std::string& path) {
  auto text = readTextFile(path, "recording", kMaxRecordingBytes);
  if (auto* error = std::get_if<TextFileError>(&text)) return ReplayError{error->message};
  return parseReplay(std::get<std::string>(text), path);
}

}  // namespace qv
