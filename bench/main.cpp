// Runs the benchmarks, then counts instructions per step under callgrind (when valgrind is there) and
// the peak memory of a whole fight in its own process, and prints one table against the targets.
//
//   quorvane_bench [benchmark flags]     everything
//   quorvane_bench --timings-only [benchmark flags]
//                                        the timed benchmarks alone, e.g. --benchmark_filter=Frame
//   quorvane_bench --count-steps duel|box2d N
//                                        the steps callgrind counts (collection on only around them)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <future>
#include <map>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define RUNNING_ON_VALGRIND 0
#endif

#include "bench_fight.h"
#include "bench_names.h"
#include "content/game_tables.h"
#include "core/arena_table.h"
#include "frame_layers.h"
#include "engine/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_renderer.h"

extern char** environ;

namespace {

using namespace qv::bench;
using qv::createOffscreenRenderer, qv::DrawList, qv::Renderer, qv::SceneRenderer;

// The same steps as the timed step benchmarks, so both ratios speak of one stretch of the fight.
constexpr int kCountedSteps = kMeasuredSteps;

// Keeps each benchmark's median (seconds per iteration) or why it did not run, and prints as usual.
class Collector : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // A benchmark with an argument is "Name/argument".
      std::string name = run.run_name.function_name;
      if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
      if (run.error_occurred) {
        skipped[name] = run.error_message;
      } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
        seconds[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        cpuSeconds[name] = run.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counter, value] : run.counters) counters[name][counter] = value;
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> seconds, cpuSeconds;  // wall time, and this thread's time
  std::map<std::string, std::string> skipped;
  std::map<std::string, std::map<std::string, double>> counters;
};

// What --count-steps counts: "duel" (the menu's map), "box2d" (its bare Box2D step), "survival" (every
// enemy slot filled), "campaign" (six enemies), "fighters:N" (the player and N - 1 campaign enemies),
// or "map:N" (the duel on arena N).
FightSetup setupFor(const std::string& which) {
  if (which == "survival") return {.mode = "survival"};
  if (which == "campaign") return {.mode = "campaign", .level = 10};
  if (which.rfind("fighters:", 0) == 0) return {.mode = "campaign", .level = 10};
  if (which.rfind("map:", 0) == 0) return {.map = std::atoi(which.c_str() + 4)};
  return {};
}

int countSteps(const std::string& which, int steps) {
  auto engine = fightInProgress(kFightLeadSteps, setupFor(which));
  bool bare = which == "box2d";
  bool survival = which == "survival";
  bool fighters = which.rfind("fighters:", 0) == 0;
  bool campaign = which == "campaign" || fighters;
  int enemies = fighters ? std::atoi(which.c_str() + std::strlen("fighters:")) - 1 : kCampaignEnemies;
  SurvivalPools pools(*engine);
  CampaignCrowd crowd(*engine, enemies);
  if (campaign) crowd.fill();
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < steps; ++i) {
    if (survival) pools.fill();
    if (campaign) crowd.fill();
    if (bare)
      engine->physics().stepSolverOnly(engine->fixedDeltaTime());
    else
      engine->step();
  }
  CALLGRIND_TOGGLE_COLLECT;
  return 0;
}

// What --count-duel counts: a whole duel, as --count-steps names it.
int countDuel(const std::string& which) {
  CALLGRIND_TOGGLE_COLLECT;
  playWholeDuel(setupFor(which));
  CALLGRIND_TOGGLE_COLLECT;
  return 0;
}

// What --count-frames counts: software frames of one layer alone ("clear": nothing but the clear),
// or of every layer ("all").
int countFrames(const std::string& which, int frames) {
  std::unique_ptr<Renderer> renderer = createOffscreenRenderer({1920, 1080});
  if (!renderer) return 1;
  auto engine = fightInProgress(kFightLeadSteps);
  engine->frameUpdate();
  SceneRenderer scene(*engine);
  LayerSplit split(*engine);
  std::optional<int> layer;
  for (int i = 0; i < kFrameLayers; ++i)
    if (which == kFrameLayerNames[static_cast<size_t>(i)]) layer = i;
  if (layer) split.showOnly(FrameLayer(*layer));
  DrawList list;
  auto frame = [&] { drawSoftwareFrame(scene, *renderer, list, which != "clear"); };
  frame();  // text textures made
  CALLGRIND_TOGGLE_COLLECT;
  for (int i = 0; i < frames; ++i) frame();
  CALLGRIND_TOGGLE_COLLECT;
  return 0;
}


// Runs a program to its end; its output goes nowhere. The exit status, or -1.
int runQuietly(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string selfPath() {
  std::error_code error;
  return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

struct StepCount {
  double total = 0;  // instructions per step
  double box2d = 0;  // of which inside Box2D's own step, 0 when unknown
};

// The first number of the callgrind_annotate line naming `function`, commas removed; 0 when absent.
double inclusiveCost(const std::string& annotated, const std::string& function) {
  size_t at = annotated.find(function);
  if (at == std::string::npos) return 0;
  size_t begin = annotated.rfind('\n', at);
  begin = begin == std::string::npos ? 0 : begin + 1;
  std::string digits;
  for (size_t i = begin; i < at && (std::isdigit(static_cast<unsigned char>(annotated[i])) || annotated[i] == ',' || annotated[i] == ' '); ++i)
    if (std::isdigit(static_cast<unsigned char>(annotated[i]))) digits += annotated[i];
  return digits.empty() ? 0 : std::stod(digits);
}

std::string outputOf(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return output;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  pclose(pipe);
  return output;
}

// Runs this program again under callgrind with `what`, `which` and `count` (collection on only around
// the counted work): instructions per counted item, and how many of them Box2D's step takes; zeros
// without valgrind.
StepCount instructionsPer(const char* what, const std::string& which, int count) {
  if (RUNNING_ON_VALGRIND) return {};
  std::string out = (std::filesystem::temp_directory_path() /
                     ("quorvane-callgrind-" + std::to_string(getpid()) + "-" + what + "-" + which)).string();
  int status = runQuietly({"valgrind", "--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=" + out,
                           selfPath(), what, which, std::to_string(count)});
  StepCount result;
  std::ifstream in(out);
  for (std::string line; status == 0 && std::getline(in, line);) {
    for (const char* key : {"totals: ", "summary: "})
      if (line.rfind(key, 0) == 0) result.total = std::stod(line.substr(std::strlen(key))) / count;
  }
  if (result.total > 0) {
    std::string annotated = outputOf("callgrind_annotate --inclusive=yes --threshold=100 '" + out + "' 2>/dev/null");
    result.box2d = inclusiveCost(annotated, "b2World::Step(") / count;
  }
  std::filesystem::remove(out);
  return result;
}


struct CountedRun {
  const char* what;
  std::string which;
  int count;
};

// instructionsPer for every run, a few side by side.
std::vector<StepCount> instructionsForAll(const std::vector<CountedRun>& runs) {
  constexpr size_t kSideBySide = 8;
  std::vector<StepCount> out(runs.size());
  for (size_t first = 0; first < runs.size(); first += kSideBySide) {
    std::vector<std::future<StepCount>> batch;
    for (size_t i = first; i < std::min(runs.size(), first + kSideBySide); ++i)
      batch.push_back(std::async(std::launch::async, [&run = runs[i]] { return instructionsPer(run.what, run.which, run.count); }));
    for (size_t i = 0; i < batch.size(); ++i) out[first + i] = batch[i].get();
  }
  return out;
}

// Per arena family: the arena whose duel step counts the most instructions over a stretch of its
// fight, and the instructions of a whole duel there.
struct FamilyCount {
  std::string family;
  int busiestMap = -1;
  double step = 0, wholeDuel = 0;
};

std::vector<FamilyCount> countFamilies() {
  constexpr int kScanSteps = 500;
  std::vector<CountedRun> scans;
  std::vector<const qv::ArenaDef*> arenas;
  for (const qv::ArenaDef& arena : qv::arenaTable()) {
    arenas.push_back(&arena);
    scans.push_back({"--count-steps", "map:" + std::to_string(arena.map), kScanSteps});
  }
  std::vector<StepCount> steps = instructionsForAll(scans);
  std::vector<FamilyCount> families;
  for (size_t i = 0; i < arenas.size(); ++i) {
    auto known = std::find_if(families.begin(), families.end(), [&](const FamilyCount& f) { return f.family == arenas[i]->family; });
    if (known == families.end()) known = families.insert(families.end(), {arenas[i]->family});
    if (steps[i].total > known->step) known->step = steps[i].total, known->busiestMap = arenas[i]->map;
  }
  std::vector<CountedRun> duels;
  for (const FamilyCount& f : families) duels.push_back({"--count-duel", "map:" + std::to_string(f.busiestMap), 1});
  std::vector<StepCount> whole = instructionsForAll(duels);
  for (size_t i = 0; i < families.size(); ++i) families[i].wholeDuel = whole[i].total;
  return families;
}

void printFamilies(const std::vector<FamilyCount>& families) {
  std::printf("\nWhole duel per arena family, on its busiest arena          map   step, instructions   whole duel\n");
  for (const FamilyCount& f : families)
    std::printf("  %-54s %4d %20.0f %11.2f G\n", f.family.c_str(), f.busiestMap, f.step, f.wholeDuel / 1e9);
}

// The game binary's peak resident memory over a whole computer-against-computer fight, in MB, as the
// game reports it at the fight's end.
double peakMemoryOfAFight() {
  std::string game = (std::filesystem::path(selfPath()).parent_path() / "quorvane").string();
  if (!std::filesystem::exists(game)) return 0;
  nlohmann::json line = nlohmann::json::parse(
      outputOf("'" + game + "' --headless --memory-settings --log-level error --start duel --ai-level 9 --blue-ai 9 " +
               "--fight-result --time-limit " + std::to_string(kDuelSteps / 50) + " 2>/dev/null"),
      nullptr, false);
  if (line.is_discarded() || !line.contains("peakMemoryMB") || !line["peakMemoryMB"].is_number()) return 0;
  return line["peakMemoryMB"].get<double>();
}

void row(const char* what, const std::string& measured, const char* target) {
  std::printf("  %-52s %26s   %s\n", what, measured.c_str(), target);
}

std::string format(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

// Zero stands for "not measured" throughout the table.
struct ModeCounts {
  StepCount flat;      // the duel on the flat arena
  StepCount survival;  // every enemy slot filled
  StepCount campaign;  // six campaign enemies in front of the player
  StepCount busiest;   // the duel on the busiest arena
  int busiestMap = -1;
  double wholeDuel = 0;  // instructions of a whole duel with its frames
};

// Frames counted per layer under callgrind.
constexpr int kCountedFrames = 5;

// The software frame layer by layer: each drawn alone on a cleared screen, without the update.
void printLayers(const Collector& c, bool countInstructions) {
  std::vector<CountedRun> runs;
  for (int layer = 0; layer <= kFrameLayers; ++layer)
    runs.push_back({"--count-frames", layer < kFrameLayers ? kFrameLayerNames[static_cast<size_t>(layer)] : "clear", kCountedFrames});
  runs.push_back({"--count-frames", "all", kCountedFrames});
  std::vector<StepCount> counted = countInstructions ? instructionsForAll(runs) : std::vector<StepCount>(runs.size());
  auto millions = [](double instructions) { return instructions > 0 ? format("%.2f M", instructions / 1e6) : std::string("-"); };
  std::printf("\nSoftware frame 1920x1080 by layer, each alone      ms    instructions  triangles  screens visited\n");
  for (int layer = 0; layer <= kFrameLayers; ++layer) {
    std::string name = "FrameLayerSoftware/" + std::to_string(layer);
    auto time = c.seconds.find(name);
    auto counters = c.counters.find(name);
    auto counter = [&](const char* key) {
      if (counters == c.counters.end()) return 0.0;
      auto found = counters->second.find(key);
      return found == counters->second.end() ? 0.0 : found->second;
    };
    std::printf("  %-44s %8.2f %13s %10.0f %10.2f\n", layer < kFrameLayers ? runs[static_cast<size_t>(layer)].which.c_str() : "the clear alone",
                time == c.seconds.end() ? 0.0 : time->second * 1e3, millions(counted[static_cast<size_t>(layer)].total).c_str(),
                counter("triangles"), counter("screens"));
  }
  std::printf("  %-44s %8s %13s\n", "every layer", "", millions(counted.back().total).c_str());
}

void printTable(const Collector& c, StepCount duel, StepCount bare, double memory, const ModeCounts& modes,
                bool countInstructions = true) {
  auto seconds = [&](const char* name) {
    auto found = c.seconds.find(name);
    return found == c.seconds.end() ? 0.0 : found->second;
  };
  // Wall time, and in brackets the benchmark thread's own time: on a busy machine the second
  // scatters less; through a window the display's work is in the first only.
  auto time = [&](const char* name, double scale, const char* pattern) -> std::string {
    if (seconds(name) > 0) return format(pattern, seconds(name) * scale) + " (" + format(pattern, c.cpuSeconds.at(name) * scale) + ")";
    auto skipped = c.skipped.find(name);
    return skipped != c.skipped.end() ? "skipped: " + skipped->second : "not run";
  };
  auto ratio = [](double a, double b) { return a > 0 && b > 0 ? format("%.2f", a / b) : std::string("-"); };
  auto count = [](double ir) { return ir > 0 ? format("%.0f Ir", ir) : std::string("no valgrind"); };
  auto share = [&](const char* name) {
    auto found = c.counters.find(name);
    if (found == c.counters.end() || !found->second.count("over60Hz")) return std::string("-");
    return format("%.0f %%", 100 * found->second.at("over60Hz"));
  };

  std::printf("\nQuorvane benchmarks (medians)                                 measured   target\n");
  row("duel step: behaviours, engine, Box2D", time("DuelStep", 1e6, "%.1f us"), "");
  row("bare Box2D step of the same world", time("DuelBox2dStep", 1e6, "%.1f us"), "");
  row("  ratio, time", ratio(seconds("DuelStep"), seconds("DuelBox2dStep")), "at most 1.5, aim 1.2");
  row("duel step, instructions", count(duel.total), "");
  row("bare Box2D step, instructions", count(bare.total), "");
  row("  duel step / bare Box2D step, instructions", ratio(duel.total, bare.total), "at most 1.15");
  row("Box2D's own step inside the duel step", count(duel.box2d), "");
  row("  our code around Box2D: duel step / its Box2D part", ratio(duel.total, duel.box2d), "at most 1.05");
  row("duel step on the flat arena, instructions", count(modes.flat.total), "");
  row("survival step, every enemy slot filled", time("SurvivalFullStep", 1e6, "%.1f us"), "");
  row("survival step, every slot filled, instructions", count(modes.survival.total), "");
  row("  survival / flat duel, instructions", ratio(modes.survival.total, modes.flat.total), "at most 2.5");
  row("campaign step, 6 enemies on screen", time("CampaignSixEnemiesStep", 1e6, "%.1f us"), "");
  row("campaign step, 6 enemies on screen, instructions", count(modes.campaign.total), "");
  row("  campaign / duel step, instructions", ratio(modes.campaign.total, duel.total), "under 3");
  std::string busiest = "busiest arena (map " + std::to_string(modes.busiestMap) + "), instructions";
  row(busiest.c_str(), count(modes.busiest.total), "");
  row("  busiest arena / flat duel, instructions", ratio(modes.busiest.total, modes.flat.total), "");
  row("demo scene step / its bare Box2D step", ratio(seconds("DemoEngineStep"), seconds("DemoBox2dStep")), "");
  row("whole duel, 9000 steps, computer v computer", time("WholeDuel", 1e3, "%.0f ms"), "at most 200 ms");
  row("  whole duel, instructions", modes.wholeDuel > 0 ? format("%.2f G", modes.wholeDuel / 1e9) : "no valgrind",
      "at most 1.5 G");
  row("fight scene load from the menu", time("FightSceneLoad", 1e3, "%.2f ms"), "under 20 ms");
  row("frame update + draw, software 1920x1080", time("FrameSoftware1080p", 1e3, "%.2f ms"), "at most 8 ms");
  row("frame update + draw list, no renderer", time("FrameDrawListOnly", 1e3, "%.3f ms"), "at most 0.2 ms");
  row("frame through the window, OpenGL", time("FrameWindowAccelerated", 1e3, "%.2f ms"), "at most 4 ms");
  row("  of its frames over 60 Hz", share("FrameWindowAccelerated"), "");
  row("frame through the window, SDL software renderer", time("FrameWindowSoftware", 1e3, "%.2f ms"), "");
  row("  of its frames over 60 Hz", share("FrameWindowSoftware"), "");
  row("peak memory of a whole fight", memory > 0 ? format("%.1f MB", memory) : "not measured", "under 80 MB");
  printLayers(c, countInstructions);
}

}  // namespace

// The scale line: a campaign step with the player and more and more enemies in front of them.
void printScale() {
  constexpr int kScaleSteps = 500;
  constexpr int kFighters[] = {2, 4, 8, 16};
  std::vector<CountedRun> runs;
  for (int n : kFighters) runs.push_back({"--count-steps", "fighters:" + std::to_string(n), kScaleSteps});
  std::vector<StepCount> counted = instructionsForAll(runs);
  std::printf("\nCampaign step by fighters (level 10)           fighters   step, instructions   per fighter   per fighter / with 2\n");
  for (size_t i = 0; i < runs.size(); ++i) {
    double perFighter = counted[i].total / kFighters[i];
    double perFighterOfTwo = counted[0].total / kFighters[0];
    std::printf("  %-44s %8d %20.0f %13.0f %22s\n", "", kFighters[i], counted[i].total, perFighter,
                perFighterOfTwo > 0 ? format("%.2f", perFighter / perFighterOfTwo).c_str() : "-");
  }
  std::printf("  (growing no worse than linearly: the last column at most 1)\n");
}

int main(int argc, char** argv) {
  qv::registerGameTables();
  if (argc == 4 && std::strcmp(argv[1], "--count-steps") == 0) return countSteps(argv[2], std::atoi(argv[3]));
  if (argc == 4 && std::strcmp(argv[1], "--count-duel") == 0) return countDuel(argv[2]);
  if (argc == 4 && std::strcmp(argv[1], "--count-frames") == 0) return countFrames(argv[2], std::atoi(argv[3]));
  // --timings-only: the timed benchmarks and their table, without the counts under callgrind.
  bool timingsOnly = false;
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--timings-only") == 0) {
      timingsOnly = true;
      std::copy(argv + i + 1, argv + argc + 1, argv + i);
      --argc;
      break;
    }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Collector collector;
  benchmark::RunSpecifiedBenchmarks(&collector);
  benchmark::Shutdown();
  if (timingsOnly) {
    printTable(collector, {}, {}, 0, {}, false);
    return 0;
  }
  std::vector<StepCount> steps = instructionsForAll({{"--count-steps", "duel", kCountedSteps},
                                                     {"--count-steps", "box2d", kCountedSteps},
                                                     {"--count-steps", "map:0", kCountedSteps},
                                                     {"--count-steps", "survival", kCountedSteps},
                                                     {"--count-duel", "duel", 1},
                                                     {"--count-steps", "campaign", kCountedSteps}});
  StepCount duel = steps[0], bare = steps[1];
  ModeCounts modes;
  modes.flat = steps[2];
  modes.survival = steps[3];
  modes.wholeDuel = steps[4].total;
  modes.campaign = steps[5];
  std::vector<FamilyCount> families = countFamilies();
  for (const FamilyCount& f : families)
    if (modes.busiestMap < 0 || f.step > modes.busiest.total) modes.busiestMap = f.busiestMap, modes.busiest.total = f.step;
  printTable(collector, duel, bare, peakMemoryOfAFight(), modes);
  printFamilies(families);
  printScale();
  return 0;
}
