/*
 * Plays batches of headless fights by starting this same program once per fight, then turns the
 * printed results into tables. runTournament lists the jobs by rule, match and seed; playFights
 * hands them to worker threads, which build the command line, capture the output and parse it into
 * the outcome at the job's own index. Those equal indexes are what tie an outcome back to its
 * match and rule. The workers share the next job's number and the stop flag under one mutex.
 */
#include "app/tournament.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <map>
#include <random>
#include <thread>

#include "app/weapon_table.h"
#include "core/arena_table.h"
#include "engine/random.h"

// POSIX leaves this declaration to the program; each fight inherits this process's environment
// through it.
extern char** environ;

namespace qv {

namespace {

// Compares with fightEndName, so the spelling lives in one place. An unknown name gives nothing,
// and parseFightOutput then counts the fight as failed.
std::optional<FightEnd> fightEndFrom(const std::string& name) {
  for (FightEnd end : {FightEnd::None, FightEnd::Life, FightEnd::KillZone, FightEnd::TimeLimit})
    if (name == fightEndName(end)) return end;
  return std::nullopt;
}

// Runs the binary with `args`, its output and errors into one string; returns the exit status
// (128 + signal for a crash, -1 when it could not start).
int runProcess(const std::string& binary, const std::vector<std::string>& args, std::string& output) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Both streams share the pipe, so error messages end up in the text a failure quotes. The
  // child's spare descriptors are closed only after they are duplicated.
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(binary.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  // The argument list must end in a null pointer. The others point into binary and args, which
  // outlive the spawn call.
  argv.push_back(nullptr);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, binary.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent has to drop its write end, or the read loop below would never see the end of the
  // output.
  close(pipeFds[1]);
  if (spawned != 0) {
    close(pipeFds[0]);
    return -1;
  }
  // The output is drained before waitpid: a child that filled the pipe would block on writing and
  // never exit.
  char buffer[4096];
  ssize_t n;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(n));
  close(pipeFds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Drops empty lines and a carriage return at a line's end; a last line without a newline still
// counts.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t begin = 0;
  while (begin < text.size()) {
    size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(std::move(line));
    begin = end + 1;
  }
  return lines;
}

std::string lastLines(const std::vector<std::string>& lines, size_t count) {
  std::string out;
  // The size is compared first because an unsigned subtraction would wrap: with a count of 3, five
  // lines start at index 2 and two lines at 0.
  for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
    out += (out.empty() ? "" : " / ") + lines[i];
  return out.empty() ? "(no output)" : out;
}

}  // namespace

// A job's own value wins over the shared options, and a negative one means the job has none.
std::vector<std::string> fightArguments(const Options& o, const FightJob& job) {
  const Options::Match& match = job.match;
  uint64_t seed = job.seed;
  int lifeBars = job.lifeBars < 0 ? o.quick.lifeBars : job.lifeBars;
  std::vector<std::string> args = {"--headless", "--memory-settings", "--log-level", "error", "--start", "duel",
                                   "--ai-level", std::to_string(match.red), "--seed", std::to_string(seed),
                                   "--fight-result", "--time-limit", std::to_string(o.timeLimit)};
  // Blue is the computer at the match's level, or the scripted player on the stick.
  if (o.blueBot.empty()) {
    args.push_back("--blue-ai");
    args.push_back(std::to_string(match.blue));
  } else {
    args.push_back("--blue-bot");
    args.push_back(o.blueBot);
  }
  // Leaves the flag out when the value is negative, so the fight's process decides for itself.
  auto optional = [&](const char* flag, int value) {
    if (value < 0) return;
    args.push_back(flag);
    args.push_back(std::to_string(value));
  };
  optional("--weapon-blue", job.weaponBlue >= 0 ? job.weaponBlue : o.quick.weaponBlue);
  optional("--weapon-red", job.weaponRed >= 0 ? job.weaponRed : o.quick.weaponRed);
  // A random map is drawn here and passed as a plain number. playFights repeats the draw with the
  // same seed and rule to learn which map was played, so the two calls must stay alike.
  optional("--map", o.quick.map == maps::kRandom ? mapForFight(seed, lifeBars == 1) : o.quick.map);
  if (lifeBars >= 0) {
    args.push_back("--life-bars");
    args.push_back(lifeBars == 1 ? "on" : "off");
  }
  return args;
}

// Draws again until the map is neither the random marker nor, without life bars, one that forces
// them. The generator is made afresh from the seed, so the same seed and rule give the same map.
int mapForFight(uint64_t seed, bool lifeBars) {
  Random draw(seed);
  int map;
  do map = draw.range(0, maps::kCount);
  while (map == maps::kRandom || (!lifeBars && lifeBarsForced(map)));
  return map;
}

std::string formatFamilyTable(const std::vector<FightOutcome>& outcomes, double stepSeconds, double limitSeconds) {
  struct Family {
    int fights = 0, byKillZone = 0, byLife = 0, timeLimit = 0, failed = 0, winnerFell = 0;
    std::vector<double> seconds;
  };
  // An ordered map, so the rows come out sorted by family name.
  std::map<std::string, Family> families;
  Family all;
  for (const FightOutcome& o : outcomes) {
    if (o.map < 0) continue;
    // Each outcome counts twice, once for its family and once for the totals row. A failed one
    // adds to the fights but has no length, so the times cover only fights that ran.
    for (Family* f : {&families[arenaFor(o.map).family], &all}) {
      ++f->fights;
      if (!o.ran) {
        ++f->failed;
        continue;
      }
      double s = static_cast<double>(o.result.fightSteps) * stepSeconds;
      f->seconds.push_back(s);
      if (o.result.end == FightEnd::KillZone) ++f->byKillZone;
      if (o.result.end == FightEnd::KillZone && o.result.winnerFell) ++f->winnerFell;
      if (o.result.end == FightEnd::Life) ++f->byLife;
      // An end of None is counted here too, so the kill zone, life, time limit and failed columns
      // add up to the fights.
      if (o.result.end == FightEnd::TimeLimit || o.result.end == FightEnd::None) ++f->timeLimit;
    }
  }
  // Takes a copy because it sorts: 2, 4, 9 gives 4, and 2, 4, 6, 9 gives 5.
  auto median = [](std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    size_t mid = v.size() / 2;
    return v.size() % 2 ? v[mid] : (v[mid - 1] + v[mid]) / 2;
  };
  std::string out = "family      fights  by kill zone  winner fell  by life  time limit  failed  median s  longest s\n";
  char line[180];
  auto print = [&](const std::string& name, const Family& f) {
    double longest = f.seconds.empty() ? 0 : *std::max_element(f.seconds.begin(), f.seconds.end());
    // The share is of the kill zone endings, not of all fights: 3 of 8 is 37.5, printed as 38%.
    // With none, the division is skipped.
    int fellShare = f.byKillZone > 0 ? static_cast<int>(std::lround(100.0 * f.winnerFell / f.byKillZone)) : 0;
    // The longest time is capped at the limit, so 60.02 s under a limit of 60 prints as 60.0.
    std::snprintf(line, sizeof line, "%-10s  %6d  %12d  %6d %3d%%  %7d  %10d  %6d  %8.1f  %9.1f\n", name.c_str(), f.fights,
                  f.byKillZone, f.winnerFell, fellShare, f.byLife, f.timeLimit, f.failed, median(f.seconds),
                  std::min(longest, limitSeconds));
    out += line;
  };
  for (const auto& [name, f] : families) print(name, f);
  print("all", all);
  return out;
}

FightOutcome parseFightOutput(const std::string& output, int exitStatus) {
  FightOutcome outcome;
  std::vector<std::string> lines = linesOf(output);
  // A bad exit status fails the fight even if a result was printed before it.
  if (exitStatus != 0) {
    outcome.failure = "exit status " + std::to_string(exitStatus) + ": " + lastLines(lines, 3);
    return outcome;
  }
  // Searches from the last line up, skipping whatever is not a JSON object with an end. The first
  // such object decides: if its required fields are missing or of the wrong type, the fight fails
  // and no earlier line is tried.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    // With exceptions off, a line that is not JSON comes back discarded; a throw here would leave
    // the worker thread and end the whole program.
    nlohmann::json j = nlohmann::json::parse(*line, nullptr, false);
    if (j.is_discarded() || !j.is_object() || !j.contains("end")) continue;
    std::optional<FightEnd> how = j["end"].is_string() ? fightEndFrom(j["end"].get<std::string>()) : std::nullopt;
    if (!how || !j.contains("winner") || !j["winner"].is_string() || !j.contains("fightSteps") ||
        !j["fightSteps"].is_number_unsigned())
      break;
    outcome.ran = true;
    outcome.result.end = *how;
    outcome.result.winner = j["winner"].get<std::string>();
    outcome.result.fightSteps = j["fightSteps"].get<uint64_t>();
    // These counters are optional: a missing or mistyped one reads as 0 and the fight still
    // counts.
    auto steps = [&](const char* key) { return j.contains(key) && j[key].is_number_unsigned() ? j[key].get<uint64_t>() : 0; };
    outcome.result.blueUprightSteps = steps("blueUpright");
    outcome.result.redUprightSteps = steps("redUpright");
    outcome.result.longestBothDownSteps = steps("bothDown");
    outcome.result.winnerFell = j.contains("winnerFell") && j["winnerFell"].is_boolean() && j["winnerFell"].get<bool>();
    return outcome;
  }
  outcome.failure = "no fight result in its output: " + lastLines(lines, 3);
  return outcome;
}

// Failed fights count in fights and failed only, so wins, shares and times describe the fights
// that ran.
MatchSummary summarizeMatch(const Options::Match& match, const std::vector<FightOutcome>& outcomes, double stepSeconds,
                            int lifeBars) {
  MatchSummary s;
  s.blue = match.blue;
  s.red = match.red;
  s.lifeBars = lifeBars;
  std::vector<uint64_t> lengths;
  uint64_t watched = 0, blueUp = 0, redUp = 0, bothDown = 0;
  for (const FightOutcome& o : outcomes) {
    ++s.fights;
    if (!o.ran) {
      ++s.failed;
      continue;
    }
    lengths.push_back(o.result.fightSteps);
    if (o.result.winner == "blue") ++s.blueWins;
    if (o.result.winner == "red") ++s.redWins;
    if (o.result.end == FightEnd::Life) ++s.byLife;
    if (o.result.end == FightEnd::KillZone) ++s.byKillZone;
    if (o.result.end == FightEnd::KillZone && o.result.winnerFell) ++s.winnerFell;
    if (o.result.end == FightEnd::TimeLimit || o.result.end == FightEnd::None) ++s.timeLimit;
    // Summing steps weights the upright shares by fight length: 100 of 100 steps and 150 of 300
    // give 250 of 400, or 62.5%, not the 75% a mean of the two shares would give.
    watched += o.result.fightSteps;
    blueUp += o.result.blueUprightSteps;
    redUp += o.result.redUprightSteps;
    // The longest single stretch over all the fights, not a sum.
    bothDown = std::max(bothDown, o.result.longestBothDownSteps);
  }
  if (watched > 0) {
    s.blueUpright = static_cast<double>(blueUp) / static_cast<double>(watched);
    s.redUpright = static_cast<double>(redUp) / static_cast<double>(watched);
  }
  s.longestBothDownSeconds = static_cast<double>(bothDown) * stepSeconds;
  if (!lengths.empty()) {
    std::sort(lengths.begin(), lengths.end());
    size_t mid = lengths.size() / 2;
    // Halved in floating point before the conversion: lengths of 101 and 200 steps give 150.5, or
    // 3.01 s at 0.02 s a step.
    double median = lengths.size() % 2 ? static_cast<double>(lengths[mid])
                                       : (static_cast<double>(lengths[mid - 1]) + static_cast<double>(lengths[mid])) / 2;
    s.medianSeconds = median * stepSeconds;
  }
  return s;
}

std::string formatTournamentTable(const std::vector<MatchSummary>& rows) {
  std::string out =
      "blue v red  bars  fights  blue wins  red wins  median s  by life  by kill zone  winner fell  time limit  failed"
      "  blue up  red up  both down s\n";
  char line[220];
  for (const MatchSummary& r : rows) {
    const char* bars = r.lifeBars == 1 ? "on" : r.lifeBars == 0 ? "off" : "-";
    int fellShare = r.byKillZone > 0 ? static_cast<int>(std::lround(100.0 * r.winnerFell / r.byKillZone)) : 0;
    // A blue level of 0, which runTournament sets when blueBot is given, prints as nb in place of
    // a number.
    char blue[8];
    std::snprintf(blue, sizeof blue, "%4d", r.blue);
    std::snprintf(line, sizeof line, "%4s v %-3d  %4s  %6d  %9d  %8d  %8.1f  %7d  %12d  %7d %3d%%  %10d  %6d  %6.0f%%  %5.0f%%  %11.1f\n",
                  r.blue > 0 ? blue : "  nb", r.red, bars, r.fights, r.blueWins, r.redWins, r.medianSeconds, r.byLife, r.byKillZone,
                  r.winnerFell, fellShare, r.timeLimit, r.failed, 100 * r.blueUpright, 100 * r.redUpright,
                  r.longestBothDownSeconds);
    out += line;
  }
  return out;
}

// Gives nothing only when the program's own file cannot be found; a fight that fails is an outcome
// like the others. When time runs out the list is shorter than jobs but still matches it from the
// start.
std::optional<std::vector<FightOutcome>> playFights(const Options& options, const std::vector<FightJob>& jobs,
                                                    const std::string& label,
                                                    std::chrono::steady_clock::time_point stopStarting) {
  std::error_code error;
  // On Linux this link names the running program's file, whatever directory or name it was started
  // with.
  std::string binary = std::filesystem::read_symlink("/proc/self/exe", error).string();
  if (error || binary.empty()) {
    std::fprintf(stderr, "quorvane: error: --tournament: cannot find this program's own file to start the fights\n");
    return std::nullopt;
  }
  int workers = options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  // hardware_concurrency may be 0 when unknown, and there may be no jobs; one worker starts even
  // then and returns at once.
  workers = std::max(1, std::min<int>(workers, static_cast<int>(jobs.size())));
  std::fprintf(stderr, "%s: %zu fights over %d processes at a time\n", label.c_str(), jobs.size(), workers);

  // Progress every 50 fights, or every 1% of a long run.
  size_t reportEvery = std::max<size_t>(50, jobs.size() / 100);
  auto begun = std::chrono::steady_clock::now();
  // Sized before the threads start, so each worker fills its own slot without the lock and no slot
  // moves.
  std::vector<FightOutcome> outcomes(jobs.size());
  std::atomic<size_t> done{0};
  size_t next = 0;  // the next job to start, taken under the lock
  bool stopped = false;
  std::mutex printing;
  auto work = [&] {
    while (true) {
      // Jobs are taken in order, so the ones begun are always the first ones.
      std::unique_lock<std::mutex> taking(printing);
      // The time is checked only before a job is taken, so fights already running are finished.
      if (std::chrono::steady_clock::now() >= stopStarting) stopped = true;
      size_t i = next;
      if (stopped || i >= jobs.size()) return;
      next = i + 1;
      // Released before the fight; held any longer, it would make the fights run one after
      // another.
      taking.unlock();
      std::string output;
      const FightJob& job = jobs[i];
      int status = runProcess(binary, fightArguments(options, job), output);
      outcomes[i] = parseFightOutput(output, status);
      int rule = job.lifeBars < 0 ? options.quick.lifeBars : job.lifeBars;
      outcomes[i].lifeBars = rule;
      if (options.quick.map == maps::kRandom) outcomes[i].map = mapForFight(job.seed, rule == 1);
      // Counts fights finished, while next counts fights started. Each worker gets a different
      // number, so a progress line is printed once.
      size_t finished = ++done;
      std::lock_guard<std::mutex> lock(printing);
      if (!outcomes[i].ran)
        std::fprintf(stderr, "%s: fight %d v %d, weapons %d v %d, seed %llu failed: %s\n", label.c_str(), job.match.blue,
                     job.match.red, job.weaponBlue, job.weaponRed, static_cast<unsigned long long>(job.seed),
                     outcomes[i].failure.c_str());
      if (finished % reportEvery == 0 || finished == jobs.size()) {
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
        std::fprintf(stderr, "%s: %zu of %zu fights done, %.0f s\n", label.c_str(), finished, jobs.size(), seconds);
      }
    }
  };
  std::vector<std::thread> threads;
  for (int w = 0; w < workers; ++w) threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  // The threads have joined, so next needs no lock and every job below it has its outcome.
  if (next < jobs.size()) {
    std::fprintf(stderr, "%s: out of time: %zu of %zu fights played\n", label.c_str(), next, jobs.size());
    outcomes.resize(next);
  }
  return outcomes;
}

// Returns 0 when no fight failed, 1 when at least one did and 2 when they could not be started.
int runTournament(const Options& options) {
  if (options.weaponTable) return runWeaponTable(options);
  std::vector<Options::Match> matches = options.matches.empty() ? std::vector<Options::Match>{{9, 1}} : options.matches;
  std::vector<int> rules = options.bothRules ? std::vector<int>{0, 1} : std::vector<int>{options.quick.lifeBars};
  std::vector<FightJob> jobs;
  std::vector<size_t> matchOf;
  for (int rule : rules)
    for (size_t m = 0; m < matches.size(); ++m)
      for (int i = 0; i < options.fights; ++i) {
        // The seeds start over for each match and rule: from seed 7, three fights use 7, 8 and 9
        // in every row, so rows differ by match or rule and not by luck of the seed.
        jobs.push_back({matches[m], rule, options.seed + static_cast<uint64_t>(i)});
        // Runs parallel to jobs. Matches are told apart by index, so the same pair listed twice
        // keeps two rows.
        matchOf.push_back(m);
      }
  if (options.quick.weaponBlue >= 0 && options.quick.weaponRed >= 0)
    std::fprintf(stderr, "tournament: blue weapon %d against red weapon %d\n", options.quick.weaponBlue,
                 options.quick.weaponRed);
  std::optional<std::vector<FightOutcome>> played = playFights(options, jobs, "tournament");
  if (!played) return 2;
  const std::vector<FightOutcome>& outcomes = *played;

  std::vector<MatchSummary> rows;
  bool anyFailed = false;
  for (int rule : rules)
    for (size_t m = 0; m < matches.size(); ++m) {
      std::vector<FightOutcome> mine;
      for (size_t i = 0; i < jobs.size(); ++i)
        if (matchOf[i] == m && jobs[i].lifeBars == rule) mine.push_back(outcomes[i]);
      rows.push_back(summarizeMatch(matches[m], mine, 0.02, rule));
      if (!options.blueBot.empty()) rows.back().blue = 0;
      anyFailed = anyFailed || rows.back().failed > 0;
    }
  // Tables go to standard output and progress to standard error, so the result can be redirected
  // alone.
  std::fputs(formatTournamentTable(rows).c_str(), stdout);
  // Outcomes get their map only when it is drawn at random, so only then is there a family to sort
  // them by.
  if (options.quick.map == maps::kRandom)
    for (int rule : rules) {
      std::vector<FightOutcome> underRule;
      for (const FightOutcome& o : outcomes)
        if (o.lifeBars == rule) underRule.push_back(o);
      std::string title = rule == 1 ? "life bars on" : rule == 0 ? "life bars off" : "the game's rule";
      std::fputs(("\n" + title + ", by arena family:\n" + formatFamilyTable(underRule, 0.02, options.timeLimit)).c_str(),
                 stdout);
    }
  return anyFailed ? 1 : 0;
}

}  // namespace qv
