/*
 * Turns the command line into an Options value, or into a code and a text when the run should not
 * start. CLI11 checks single values through the validators built here and rejects flags that
 * clash. parseOptions then translates raw strings such as map, rule and weapon pair into fields,
 * fills in what the weapon table implies, and tests the rules that span several flags. The parse
 * helpers serve twice, once inside a validator and again for the real conversion, so what passes
 * the check also converts. Two lookups at the end serve the finished options: log level by name
 * and screenshot path by index.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "core/arena_table.h"
#include "core/loadout.h"
#include "app/weapon_table.h"

namespace qv {

namespace {

// Limits each side on its own, for --screen and --geometry alike; the error text is built from it
// too, so both move together.
constexpr int kMaxScreenSide = 16384;

// Takes the whole text or nothing: from_chars skips no leading blanks and accepts no plus sign,
// and the end check turns down leftovers, so "12x", " 12" and "+12" all give nullopt. A number too
// large for T gives nullopt as well instead of wrapping.
template <typename T>
std::optional<T> parseNumber(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// CLI11 puts the flag's name in front of what a check returns, so messages read "--steps: ...".
CLI::Validator wholeNumberIn(long long lo, long long hi) {
  // CLI11 takes an empty string from a check as a pass and a non-empty one as the reason for
  // refusing. The bounds are captured by value because the validator runs during the parse, long
  // after this function has returned.
  return CLI::Validator(
      [lo, hi](std::string& text) -> std::string {
        std::optional<long long> value = parseNumber<long long>(text);
        if (!value) return "expected a whole number, got '" + text + "'";
        // INT_MAX as the upper bound stands for "no real limit", so the message names just the
        // side that was broken: 0 for a flag starting at 1 reads "must be at least 1, got 0"
        // rather than showing a range up to 2147483647.
        if (hi == INT_MAX) {
          if (*value < lo) return "must be at least " + std::to_string(lo) + ", got " + text;
          if (*value > hi) return "must be at most " + std::to_string(hi) + ", got " + text;
        } else if (*value < lo || *value > hi) {
          return "must be " + std::to_string(lo) + ".." + std::to_string(hi) + ", got " + text;
        }
        return {};
      },
      "");
}

// A map number, or "random".
CLI::Validator mapNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (text == "random") return {};
        // The validator call may take its argument by mutable reference, so it gets a copy and the
        // user's own text stays intact for the message. Its message is dropped for one that also
        // mentions random.
        std::string number = text;
        std::string problem = wholeNumberIn(0, 31).operator()(number);
        return problem.empty() ? std::string{} : "expected 0..31 or random, got '" + text + "'";
      },
      "");
}

// Separate from wholeNumberIn because that one works in long long, which cannot hold the upper
// half of the uint64_t range a seed may use. A minus sign fails here, since from_chars accepts
// none for unsigned types.
CLI::Validator unsignedNumber() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (parseNumber<uint64_t>(text)) return {};
        return "expected a whole number from 0 to " + std::to_string(UINT64_MAX) + ", got '" + text + "'";
      },
      "");
}

CLI::Validator oneOf(std::initializer_list<const char*> words) {
  // Copied into a vector that the lambda then owns: the array behind an initializer_list is gone
  // by the time the parse runs the check.
  std::vector<std::string> allowed(words.begin(), words.end());
  return CLI::Validator(
      [allowed](std::string& text) -> std::string {
        for (const std::string& word : allowed) {
          if (text == word) return {};
        }
        std::string list;
        // Joins the words with bars, so "yes" for an on/off flag gives "expected on|off, got
        // 'yes'".
        for (const std::string& word : allowed) list += (list.empty() ? "" : "|") + word;
        return "expected " + list + ", got '" + text + "'";
      },
      "");
}

// Fractions and exponents pass, so 0.5 and 1e3 are both fine. The unit only changes the message;
// no conversion happens here, and --table-minutes stays in minutes.
CLI::Validator positiveSeconds(std::string unit = "seconds") {
  return CLI::Validator(
      [unit](std::string& text) -> std::string {
        std::optional<double> value = parseNumber<double>(text);
        // Written as !(value > 0) rather than value <= 0 so that "nan", which from_chars can read
        // as a double, is refused too: every comparison with NaN is false. The upper bound refuses
        // "inf".
        if (!value || !(*value > 0) || *value > 1e9) return "expected a number of " + unit + " above 0, got '" + text + "'";
        return {};
      },
      "");
}

// Splits at the first colon, so "9:1" gives blue 9 and red 1, while "9:1:2" fails because "1:2" is
// not a number. An empty side fails in the same way.
std::optional<Options::Match> parseMatch(std::string_view text) {
  size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::optional<int> blue = parseNumber<int>(text.substr(0, colon));
  std::optional<int> red = parseNumber<int>(text.substr(colon + 1));
  if (!blue || !red || *blue < 1 || *blue > 9 || *red < 1 || *red > 9) return std::nullopt;
  return Options::Match{*blue, *red};
}

// BLUE:RED weapon numbers, each 0..34 (0 a random one, 32..34 the extras).
std::optional<std::pair<int, int>> parseWeaponPair(std::string_view text) {
  // Same split as parseMatch, but 0 is allowed here. Text without a colon, the empty string
  // included, gives nullopt, which parseOptions relies on when --weapons was not given.
  size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::optional<int> blue = parseNumber<int>(text.substr(0, colon));
  std::optional<int> red = parseNumber<int>(text.substr(colon + 1));
  if (!blue || !red || *blue < 0 || *blue > kAllWeaponCount || *red < 0 || *red > kAllWeaponCount) return std::nullopt;
  return std::pair{*blue, *red};
}

CLI::Validator weaponPair() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (parseWeaponPair(text)) return {};
        return "expected BLUE:RED weapon numbers, each 0.." + std::to_string(kAllWeaponCount) + ", got '" + text + "'";
      },
      "");
}

// Weapon numbers 1..34, comma separated, each once.
std::optional<std::vector<int>> parseWeaponList(std::string_view text) {
  // Takes one number per turn off the front: "3,7" yields 3, the prefix "3," is removed, then "7"
  // has no comma and ends the list as {3, 7}. A trailing comma leaves an empty rest, which fails
  // as a number, so "3," and "" are both refused, as is a repeat such as "3,3".
  std::vector<int> list;
  while (true) {
    size_t comma = text.find(',');
    std::optional<int> n = parseNumber<int>(text.substr(0, comma));
    if (!n || *n < 1 || *n > kAllWeaponCount || std::find(list.begin(), list.end(), *n) != list.end()) return std::nullopt;
    list.push_back(*n);
    // Without a comma, substr(0, npos) above has already read the whole rest, so this was the last
    // number. Returning here also keeps npos + 1, which wraps to 0, from reaching remove_prefix
    // and looping on the same text.
    if (comma == std::string_view::npos) return list;
    text.remove_prefix(comma + 1);
  }
}

CLI::Validator weaponList() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (parseWeaponList(text)) return {};
        return "expected weapon numbers W[,W2...], each 1.." + std::to_string(kAllWeaponCount) + " and once, got '" +
               text + "'";
      },
      "");
}

CLI::Validator matchOfLevels() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (parseMatch(text)) return {};
        return "expected BLUE:RED computer levels, each 1..9, got '" + text + "'";
      },
      "");
}

// Writes width and height only once both sides have passed, so a refused text leaves the caller's
// values as they were. The separator is a lower-case x: "1920x1080" passes, "1920X1080" does not.
bool parseSize(std::string_view text, int& width, int& height) {
  size_t x = text.find('x');
  if (x == std::string_view::npos) return false;
  std::optional<int> w = parseNumber<int>(text.substr(0, x));
  std::optional<int> h = parseNumber<int>(text.substr(x + 1));
  if (!w || !h || *w < 1 || *h < 1 || *w > kMaxScreenSide || *h > kMaxScreenSide) return false;
  width = *w;
  height = *h;
  return true;
}

CLI::Validator screenSize() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // Throwaway targets: the check needs only the verdict, and parseOptions calls parseSize
        // again to fill the real fields.
        int w = 0, h = 0;
        if (!parseSize(text, w, h)) {
          return "expected WIDTHxHEIGHT with each side 1.." + std::to_string(kMaxScreenSide) + ", got '" + text + "'";
        }
        return {};
      },
      "");
}

// Keeps an error to a single line even when the library's message spans several: "a\nb\n" becomes
// "a b". Line breaks turn into blanks first, so the trim at the end removes trailing ones as well.
std::string oneLine(std::string text) {
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  while (!text.empty() && text.back() == ' ') text.pop_back();
  return text;
}

// Every refusal leaves through here with no options and code 2, which sets it apart from the help
// text, which also carries no options but has code 0.
ParseResult failure(const std::string& what) { return ParseResult{std::nullopt, 2, "quorvane: error: " + oneLine(what)}; }

}  // namespace

namespace {
// Nanoseconds since the clock's epoch, so that runs started shortly after one another still tend
// to get different seeds.
uint64_t clockSeed() {
  auto now = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
}
}  // namespace

// Works in a fixed order: register the flags, declare which exclude each other, parse, translate
// the raw strings, apply the weapon table's defaults, then test the rules across flags. The later
// stages depend on what the earlier ones have set, so a new flag has to be registered before any
// get_option call that names it, as CLI11 throws on an unknown name.
ParseResult parseOptions(int argc, const char* const* argv) {
  Options o;
  // Raw texts of flags that need translating before they fit a field of Options. CLI11 holds
  // references to them, so they must outlive the parse. Since their checks refuse an empty value,
  // an empty string afterwards means the flag was not given.
  std::string screen, geometry, lifeBars, leftHanded, mapChoice, weapons;
  std::vector<std::string> matches;

  CLI::App app("Stick-figure ragdoll fights on a touch screen.", "quorvane");
  app.set_help_flag("-h,--help", "Show this help and exit");

  app.add_flag("--headless", o.headless, "Run without a window: fixed time steps, no display or sound");
  app.add_option("--steps", o.steps, "Stop after N physics steps (0.02 s each)")
      ->type_name("N")->check(wholeNumberIn(0, INT_MAX));
  app.add_option("--seed", o.seed, "Seed for everything random in the game")
      ->type_name("N")->check(unsignedNumber());
  app.add_option("--settings", o.settingsPath, "Settings file to use instead of the default one")->type_name("FILE");
  app.add_option("--screen", screen, "Headless screen size (default 1920x1080)")
      ->type_name("WxH")->check(screenSize());
  app.add_option("--geometry", geometry, "Window size (default 1280x720)")->type_name("WxH")->check(screenSize());
  app.add_flag("--fullscreen", o.fullscreen, "Start in full screen");
  app.add_option("--input", o.inputPath, "Play the touches of an input script")->type_name("FILE");
  app.add_option("--trace", o.tracePath, "Write a JSON line per traced step to FILE (- for stdout)")->type_name("FILE");
  app.add_option("--trace-every", o.traceEvery, "Trace every Nth step (default 1)")
      ->type_name("N")->check(wholeNumberIn(1, INT_MAX));
  app.add_option("--dump-objects", o.dumpObjectsPath, "Write the scene's objects as JSON to FILE at the end")
      ->type_name("FILE");
  app.add_option("--screenshot", o.screenshotPaths, "Save a PNG screenshot; with several steps FILE-<step>.png")
      ->type_name("FILE.png");
  app.add_option("--screenshot-step", o.screenshotSteps, "Step to take a screenshot at (repeatable)")
      ->type_name("N")->check(wholeNumberIn(0, INT_MAX));
  app.add_flag("--offline", o.offline, "Never use the network");
  app.add_option("--scene", o.scene, "Start in the named scene")->type_name("NAME");
  app.add_option("--log-level", o.logLevel, "Log level: debug, info, warning, error or off (default info)")
      ->type_name("LEVEL")->check(oneOf({"debug", "info", "warning", "error", "off"}));
  app.add_flag("--memory-settings", o.memorySettings, "Keep settings in memory: never read or write the settings file");
  // The pointer is kept so that --no-analytics can exclude it; CLI11 makes an exclusion work both
  // ways, so declaring it on one side is enough.
  auto* analytics = app.add_option("--analytics", o.analyticsPath,
                                   "Write analytics events to FILE, one JSON line each (default: the player's data "
                                   "folder; kept in memory in headless, scripted and automatic runs)")
                        ->type_name("FILE");
  app.add_flag("--no-analytics", o.noAnalytics, "Report no analytics events at all")->excludes(analytics);

  const std::string quick = "Quick start of a fight";
  app.add_option("--start", o.quick.start,
                 "Go straight to a fight: duel, two-players, survival, two-player-survival, campaign, coop, kills or online")
      ->type_name("MODE")
      ->check(oneOf({"duel", "two-players", "survival", "two-player-survival", "campaign", "coop", "kills", "online"}))
      ->group(quick);
  app.add_option("--level", o.quick.level, "Campaign level, 1..31 (with --start campaign or coop)")
      ->type_name("N")->check(wholeNumberIn(1, 31))->group(quick);
  app.add_option("--ai-level", o.quick.aiLevel, "Computer opponent level, 1..9 (with --start)")
      ->type_name("N")->check(wholeNumberIn(1, 9))->group(quick);
  app.add_option("--weapon-blue", o.quick.weaponBlue, "Blue fighter's weapon, 0..34 (32 whip, 33 boomerang, 34 two-player sword; with --start)")
      ->type_name("N")->check(wholeNumberIn(0, kAllWeaponCount))->group(quick);
  app.add_option("--weapon-red", o.quick.weaponRed, "Red fighter's weapon, 0..34 (with --start)")
      ->type_name("N")->check(wholeNumberIn(0, kAllWeaponCount))->group(quick);
  app.add_option("--map", mapChoice, "Map, 0..31, or random (with --start)")
      ->type_name("N|random")->check(mapNumber())->group(quick);
  app.add_option("--life-bars", lifeBars, "Show life bars: on or off (with --start)")
      ->type_name("on|off")->check(oneOf({"on", "off"}))->group(quick);
  app.add_option("--left-handed", leftHanded, "Mirror the controls: on or off (with --start)")
      ->type_name("on|off")->check(oneOf({"on", "off"}))->group(quick);
  app.add_option("--blue-bot", o.blueBot, "Let a scripted player take the Blue stick: newcomer")
      ->type_name("NAME")->check(CLI::IsMember({"newcomer"}));
  app.add_option("--blue-ai", o.quick.blueAi, "Let the computer play blue too, at level 1..9")
      ->type_name("LEVEL")->check(wholeNumberIn(1, 9))->group(quick);

  const std::string replays = "Replays and soak runs";
  auto* record = app.add_option("--record", o.recordPath, "Write the seed, the choices, the stored settings, the network state and every touch of the run to FILE, with state hashes")
      ->type_name("FILE")->group(replays);
  auto* replay = app.add_option("--replay", o.replayPath, "Play back a run written by --record, checking its hashes")
      ->type_name("FILE")->group(replays);
  app.add_option("--hash-every", o.hashEvery, "Hash the whole simulation every K steps, into the trace and the recording (a recording hashes every 100 without it)")
      ->type_name("K")->check(wholeNumberIn(1, INT_MAX))->group(replays);
  auto* monkey = app.add_option("--monkey", o.monkeySeconds, "Drive the game with random touches for SECONDS of wall time")
      ->type_name("SECONDS")->check(positiveSeconds())->group(replays);
  auto* monkeySteps = app.add_option("--monkey-steps", o.monkeySteps, "Drive the game with random touches for N steps")
      ->type_name("N")->check(wholeNumberIn(1, INT_MAX))->group(replays);
  auto* fightResult = app.add_flag("--fight-result", o.fightResult,
                                   "Stop when the first fight ends and print how it ended as one JSON line")
      ->group(replays);

  const std::string tournaments = "Tournaments";
  auto* tournament = app.add_flag("--tournament", o.tournament,
                                  "Play computer against computer headless, one process per fight, and print a table")
      ->group(tournaments);
  app.add_option("--match", matches, "Levels of a match, BLUE:RED (repeatable; default 9:1)")
      ->type_name("B:R")->check(matchOfLevels())->group(tournaments);
  auto* weaponsOption = app.add_option("--weapons", weapons, "Weapons of every fight, BLUE:RED weapon numbers")
      ->type_name("B:R")->check(weaponPair())->group(tournaments);
  // All three flags end up in quick.weaponBlue and quick.weaponRed, so a pair given together with
  // a single side would leave one silently overwriting the other.
  weaponsOption->excludes(app.get_option("--weapon-blue"))->excludes(app.get_option("--weapon-red"));
  app.add_option("--fights", o.fights, "Fights per match, seeds from --seed on (default 100; a pair in the weapon table, default 20)")
      ->type_name("N")->check(wholeNumberIn(1, 1000000))->group(tournaments);
  app.add_option("--jobs", o.jobs, "Fights at once (default one per core)")
      ->type_name("N")->check(wholeNumberIn(1, 1024))->group(tournaments);
  std::string rule;
  auto* ruleOption = app.add_option("--rule", rule, "The rule of every fight: on (life bars), off, or both (each match under each)")
      ->type_name("on|off|both")->check(CLI::IsMember({"on", "off", "both"}))->group(tournaments);
  // Both flags write quick.lifeBars, and --rule is applied later, so it would override --life-bars
  // unnoticed.
  ruleOption->excludes(app.get_option("--life-bars"));
  app.add_option("--time-limit", o.timeLimit, "Fight seconds before a fight counts as a draw (default 180)")
      ->type_name("SECONDS")->check(positiveSeconds())->group(tournaments);

  std::string weaponRows;
  auto* weaponTable = app.add_flag("--weapon-table", o.weaponTable,
                                   "Play every pair of weapons 1..34, level 9 v 9, sides swapped half the time, both "
                                   "rules over random maps; write the table as CSV and PNG (see --table-out)")
      ->group(tournaments);
  auto* weaponRow = app.add_option("--weapon-row", weaponRows,
                                   "With the weapon table: only these weapons against every other, W[,W2...]")
      ->type_name("W,...")->check(weaponList())->group(tournaments);
  app.add_option("--table-out", o.tableOut,
                 "Where the weapon table goes: PREFIX.csv, PREFIX-summary.csv and PREFIX.png (default "
                 "bench/results/weapon-table)")
      ->type_name("PREFIX")->group(tournaments);
  app.add_option("--table-minutes", o.tableMinutes,
                 "With the weapon table: start no fight after MINUTES and write the table of the whole rounds "
                 "played (each round one fight of every pair)")
      ->type_name("MINUTES")->check(positiveSeconds("minutes"))->group(tournaments);
  for (const char* name : {"--match", "--weapons", "--weapon-blue", "--weapon-red", "--blue-bot", "--blue-ai", "--ai-level"})
    weaponTable->excludes(app.get_option(name)), weaponRow->excludes(app.get_option(name));

  auto* gallery = app.add_option("--gallery", o.gallery, "Write the contact sheet NAME (arenas, weapons) to the --screenshot file; menu writes each menu screen beside it")
      ->type_name("NAME")->group(tournaments);
  gallery->excludes(tournament)->excludes(record)->excludes(replay)->excludes(monkey)->excludes(monkeySteps);

  // A replay brings its own seed, choices, touches, stored settings, network state and hashes.
  for (const char* name : {"--input", "--seed", "--screen", "--scene", "--start", "--ai-level", "--weapon-blue",
                           "--weapon-red", "--map", "--life-bars", "--left-handed", "--level", "--blue-ai", "--blue-bot", "--settings",
                           "--offline", "--hash-every"})
    replay->excludes(app.get_option(name));
  replay->excludes(record)->excludes(monkey)->excludes(monkeySteps);
  // The two monkey flags are two ways to bound the same kind of run, by wall time or by steps, so
  // one run takes one of them. A script of touches would compete with the random ones.
  monkey->excludes(monkeySteps)->excludes(app.get_option("--input"));
  monkeySteps->excludes(app.get_option("--input"));
  tournament->excludes(record)->excludes(replay)->excludes(monkey)->excludes(monkeySteps)->excludes(fightResult);
  tournament->excludes(app.get_option("--input"));
  // --weapon-row needs the full set of exclusions itself: it turns the table and the tournament on
  // only after the parse, when CLI11 has already finished checking which flags clash.
  for (CLI::Option* table : {weaponTable, weaponRow}) {
    table->excludes(record)->excludes(replay)->excludes(monkey)->excludes(monkeySteps)->excludes(fightResult);
    table->excludes(app.get_option("--input"))->excludes(gallery);
  }

  // CallForHelp derives from ParseError, so it has to be caught first; the other way round, --help
  // would come back as an error with code 2 instead of the help text with code 0.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return ParseResult{std::nullopt, 0, app.help()};
  } catch (const CLI::ParseError& e) {
    return failure(e.what());
  }

  // A plain run without --seed gets a fresh one from the clock. Tournaments, weapon tables and
  // galleries keep the default seed of Options, and a replay brings its own. weaponRows is tested
  // beside o.weaponTable because --weapon-row has not switched the table on yet at this point.
  if (app.count("--seed") == 0 && !o.tournament && !o.weaponTable && weaponRows.empty() && o.gallery.empty() &&
      o.replayPath.empty()) {
    o.seed = clockSeed();
    o.seedFromClock = true;
  }
  // The result can be ignored, as the flag's check has already accepted this same text; the
  // default size stays when the flag is absent.
  if (!screen.empty()) parseSize(screen, o.screenW, o.screenH);
  if (!geometry.empty()) parseSize(geometry, o.windowW, o.windowH);
  // stoi cannot throw here: mapNumber let through only "random" or a whole number from 0 to 31.
  if (!mapChoice.empty()) o.quick.map = mapChoice == "random" ? maps::kRandom : std::stoi(mapChoice);
  if (!lifeBars.empty()) o.quick.lifeBars = lifeBars == "on" ? 1 : 0;
  // "both" is left out on purpose: it sets bothRules on the next line and does not touch
  // quick.lifeBars.
  if (rule == "on" || rule == "off") o.quick.lifeBars = rule == "on" ? 1 : 0;
  o.bothRules = rule == "both";
  if (!leftHanded.empty()) o.quick.leftHanded = leftHanded == "on" ? 1 : 0;
  // Dereferenced without a test because matchOfLevels ran the same parseMatch on each entry during
  // the parse.
  for (const std::string& match : matches) o.matches.push_back(*parseMatch(match));
  // "5:0" sets blue to 5 and red to 0. Without --weapons the empty text gives nullopt, and the
  // values from --weapon-blue and --weapon-red stand.
  if (auto pair = parseWeaponPair(weapons)) std::tie(o.quick.weaponBlue, o.quick.weaponRed) = *pair;
  // Either table flag switches on both the table and the tournament, which must happen before the
  // checks below that look at o.tournament. With "--weapon-row 3,7" alone, the rows are {3, 7},
  // fights is kWeaponTableFights, both rules are played and the map is random.
  if (!weaponRows.empty() || o.weaponTable) {
    o.tournament = o.weaponTable = true;
    // With --weapon-table alone the text is empty, the parse gives nullopt and weaponRows keeps
    // its default.
    if (auto rows = parseWeaponList(weaponRows)) o.weaponRows = *rows;
    // Asks whether the flag was given instead of comparing values, so a --fights that happens to
    // equal the ordinary default is still respected.
    if (app.count("--fights") == 0) o.fights = kWeaponTableFights;
    // An explicit --rule or --life-bars picks the rule for the table; both rules are the default
    // only when neither was given.
    if (app.count("--rule") == 0 && lifeBars.empty()) o.bothRules = true;
    if (app.count("--map") == 0) o.quick.map = maps::kRandom;
  } else {
    for (const char* name : {"--table-out", "--table-minutes"})
      if (app.count(name) > 0) return failure(std::string(name) + ": needs --weapon-table or --weapon-row");
  }

  // The fight's choices only count for a fight started from the command line (or a tournament's).
  if (o.quick.start.empty() && !o.tournament)
    for (const char* name : {"--ai-level", "--weapon-blue", "--weapon-red", "--map", "--life-bars", "--left-handed", "--level"})
      if (app.count(name) > 0)
        return failure(std::string(name) + ": needs --start MODE (it sets the fight that --start begins; the menu keeps its own choices)");
  // The sheet goes to the --screenshot file, so exactly one path is needed. The next check leaves
  // galleries out, since they need no step.
  if (!o.gallery.empty() && o.screenshotPaths.size() != 1) return failure("--gallery: needs one --screenshot FILE.png");
  if (o.gallery.empty() && !o.screenshotPaths.empty() && o.screenshotSteps.empty())
    return failure("--screenshot: needs --screenshot-step N (the step to take it at)");
  // A negative o.steps means no step limit was set, so no step can come too late. The last step
  // itself is allowed: with --steps 100, step 100 passes and 101 is refused.
  for (int step : o.screenshotSteps)
    if (o.steps >= 0 && step > o.steps)
      return failure("--screenshot-step: " + std::to_string(step) + " comes after the run's last step (--steps " +
                     std::to_string(o.steps) + ")");
  if (!o.screenshotSteps.empty() && o.screenshotPaths.empty()) {
    return failure("--screenshot-step: needs --screenshot FILE.png");
  }
  // One path may serve any number of steps, because screenshotPathFor adds the step to its name.
  // Several paths are paired with the steps by position, so the counts must match: two paths with
  // three steps would leave the third without a file.
  if (o.screenshotPaths.size() > 1 && o.screenshotPaths.size() != o.screenshotSteps.size()) {
    return failure("--screenshot: give one path, or one per --screenshot-step (" +
                   std::to_string(o.screenshotPaths.size()) + " paths, " +
                   std::to_string(o.screenshotSteps.size()) + " steps)");
  }
  return ParseResult{std::move(o), 0, {}};
}

// "info" and any name not listed, the empty string included, end at Info.
LogLevel logLevelNamed(const std::string& name) {
  if (name == "debug") return LogLevel::Debug;
  if (name == "warning") return LogLevel::Warning;
  if (name == "error") return LogLevel::Error;
  if (name == "off") return LogLevel::Off;
  return LogLevel::Info;
}

// Index is the position in screenshotSteps. With no path the result is empty, and with several
// paths the one at that position is used unchanged.
std::string screenshotPathFor(const Options& options, size_t index) {
  if (options.screenshotPaths.empty()) return {};
  if (options.screenshotPaths.size() > 1) return options.screenshotPaths.at(index);
  const std::string& path = options.screenshotPaths.front();
  // With a single step there is nothing to tell apart, so the path is used exactly as given.
  if (options.screenshotSteps.size() <= 1) return path;
  std::string step = std::to_string(options.screenshotSteps.at(index));
  // The step goes before the extension: "out/shot.png" at step 100 becomes "out/shot-100.png". A
  // dot ahead of the last slash belongs to a folder, so "run.1/shot" becomes "run.1/shot-100"
  // instead of being split inside the folder's name.
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path + "-" + step;
  return path.substr(0, dot) + "-" + step + path.substr(dot);
}

}  // namespace qv
