#include "app/monkey_watch.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <utility>

#include "app/peak_memory.h"
#include "engine/engine.h"

namespace qv {

namespace {

// Counting every object is a walk over the scene: every few steps is enough to see a trend.
constexpr uint64_t kSampleSteps = 10;
// A scene load's set-up: what it makes in these first steps belongs to the scene as built.
constexpr uint64_t kSettleSteps = 100;
// The first minute of play fills caches, pools and the allocator's free lists for good.
constexpr double kFirstMinuteSeconds = 60;
// After it the heap moves with the scene being played, but does not climb: the most it holds in the
// later half of the run's minutes may pass the most of the earlier half by this much and no more.
constexpr double kHeapSlackMegabytes = 1;
constexpr double kHeapSlackShare = 0.5;
// Fewer minutes than this after the first give no verdict on the heap.
constexpr size_t kFewestMinutesJudged = 4;
// A scene load may spawn subtrees during play (a level's waves of enemies: 17 at most on the last
// level), but no endless stream of one kind: more than this alive at once is a scene that keeps making
// what it does not reuse.
constexpr size_t kMostSpawnedOfAKind = 24;

}  // namespace

void MonkeyWatch::afterStep(const Engine& engine) {
  uint64_t step = engine.stepCount();
  if (step % kSampleSteps == 0) sample(engine, step);
  auto minute = static_cast<uint64_t>(std::llround(kFirstMinuteSeconds / engine.fixedDeltaTime()));
  if (step == minute) {
    heapAtMinute_ = heapInUseMegabytes();
    residentAtMinute_ = residentMemoryMegabytes();
  } else if (step > minute && step % kSampleSteps == 0) {
    auto window = static_cast<size_t>((step - minute - 1) / minute);
    if (minutePeaks_.size() <= window) minutePeaks_.resize(window + 1, 0);
    minutePeaks_[window] = std::max(minutePeaks_[window], heapInUseMegabytes());
  }
}

void MonkeyWatch::sample(const Engine& engine, uint64_t step) {
  bool newLoad = engine.scenesLoaded() != visit_.load;
  // What the scene's set-up makes in its first moments (an arena, a generated course) counts as built.
  bool settling = newLoad || step < visit_.firstStep + kSettleSteps;
  size_t loaded = 0, active = 0;
  uint64_t lastSerial = 0;
  std::unordered_map<std::string, size_t> spawned;  // subtrees spawned during play, by their root's name
  engine.forEachObject([&](const GameObject& o) {
    ++loaded;
    active += o.activeInHierarchy();
    lastSerial = std::max(lastSerial, o.serial());
    bool spawnedRoot = !settling && o.serial() > visit_.lastBuiltSerial &&
                       (!o.parent() || o.parent()->serial() <= visit_.lastBuiltSerial);
    if (spawnedRoot) ++spawned[o.name()];
  });
  if (newLoad) {
    closeVisit();
    visit_ = {engine.scenesLoaded(), engine.activeSceneName(), loaded, loaded, active, step, step, lastSerial, {}, 0};
  } else if (settling) {
    visit_.built = visit_.mostLoaded = loaded;
    visit_.lastBuiltSerial = lastSerial;
  }
  if (settling) mostBuilt_ = std::max(mostBuilt_, loaded);
  for (const auto& [kind, count] : spawned)
    if (count > visit_.crowd) visit_.crowd = count, visit_.crowdKind = kind;
  visit_.mostLoaded = std::max(visit_.mostLoaded, loaded);
  visit_.mostActive = std::max(visit_.mostActive, active);
  visit_.lastStep = step;
  mostLoaded_ = std::max(mostLoaded_, loaded);
  mostActive_ = std::max(mostActive_, active);
  lookForWeapons(engine);
}

void MonkeyWatch::closeVisit() {
  if (visit_.load < 0) return;
  if (visit_.grown() >= mostGrown_.grown()) mostGrown_ = visit_;
  if (visit_.crowd >= mostCrowded_.crowd) mostCrowded_ = visit_;
}

// A weapon is in play when its first object is active in some fighter's hand, on either side's column.
void MonkeyWatch::lookForWeapons(const Engine& engine) {
  for (const WeaponEntry& entry : kWeapons) {
    if (seen_[static_cast<size_t>(entry.number)]) continue;
    for (const char* name : {entry.blue[0], entry.red[0]})
      for (const GameObject* o : engine.findAll(name))
        if (o->activeInHierarchy() && o->compareTag("arme")) seen_[static_cast<size_t>(entry.number)] = true;
  }
}

std::vector<int> MonkeyWatch::weaponsSeen() const {
  std::vector<int> numbers;
  for (int n = 1; n <= kAllWeaponCount; ++n)
    if (seen_[static_cast<size_t>(n)]) numbers.push_back(n);
  return numbers;
}

// The visits so far, the one being watched included: the one that grew the most and the most crowded.
std::pair<MonkeyWatch::Visit, MonkeyWatch::Visit> MonkeyWatch::worstVisits() const {
  Visit grown = mostGrown_, crowded = mostCrowded_;
  if (visit_.load >= 0 && visit_.grown() >= grown.grown()) grown = visit_;
  if (visit_.load >= 0 && visit_.crowd >= crowded.crowd) crowded = visit_;
  return {grown, crowded};
}

std::pair<double, double> MonkeyWatch::heapHalves() const {
  auto middle = minutePeaks_.begin() + static_cast<std::ptrdiff_t>(minutePeaks_.size() / 2);
  double earlier = middle == minutePeaks_.begin() ? 0 : *std::max_element(minutePeaks_.begin(), middle);
  double later = middle == minutePeaks_.end() ? 0 : *std::max_element(middle, minutePeaks_.end());
  return {earlier, later};
}

std::vector<std::string> MonkeyWatch::faults() const {
  std::vector<std::string> found;
  Visit crowded = worstVisits().second;
  if (crowded.crowd > kMostSpawnedOfAKind)
    found.push_back("scene " + crowded.scene + " held " + std::to_string(crowded.crowd) + " spawned '" + crowded.crowdKind +
                    "' at once within one load (steps " + std::to_string(crowded.firstStep) + " to " +
                    std::to_string(crowded.lastStep) + "): more than " + std::to_string(kMostSpawnedOfAKind) +
                    " means it keeps making what it does not reuse");
  if (minutePeaks_.size() >= kFewestMinutesJudged) {
    auto [earlier, later] = heapHalves();
    if (later > earlier * (1 + kHeapSlackShare) + kHeapSlackMegabytes) {
      char line[200];
      std::snprintf(line, sizeof line,
                    "live heap grew: at most %.1f MB in the earlier half of the minutes after the first, %.1f MB in "
                    "the later half",
                    earlier, later);
      found.emplace_back(line);
    }
  }
  return found;
}

void MonkeyWatch::report() const {
  auto [grown, crowded] = worstVisits();
  std::fprintf(stderr,
               "monkey objects: peak active %zu, peak alive %zu, most built by one scene load %zu (pools included), "
               "most spawned after its load %zu (%s), most spawned of one kind at once %zu (%s)\n",
               mostActive_, mostLoaded_, mostBuilt_, grown.grown(), grown.scene.empty() ? "-" : grown.scene.c_str(),
               crowded.crowd, crowded.crowdKind.empty() ? "-" : crowded.crowdKind.c_str());
  std::string numbers;
  for (int n : weaponsSeen()) numbers += (numbers.empty() ? "" : " ") + std::to_string(n);
  std::fprintf(stderr, "monkey weapons: %zu seen: %s\n", weaponsSeen().size(), numbers.empty() ? "none" : numbers.c_str());
  double heapNow = heapInUseMegabytes();
  if (heapAtMinute_ < 0) {
    std::fprintf(stderr, "monkey memory: heap %.1f MB, resident %.1f MB, peak resident %.1f MB (a run shorter than a minute)\n",
                 heapNow, residentMemoryMegabytes(), peakMemoryMegabytes());
  } else {
    auto [earlier, later] = heapHalves();
    std::fprintf(stderr,
                 "monkey memory: heap %.1f MB at 1 min, most %.1f MB in the earlier half of the minutes after, %.1f MB "
                 "in the later half, %.1f MB at the end; resident %.1f MB at 1 min, %.1f MB at the end, peak %.1f MB\n",
                 heapAtMinute_, earlier, later, heapNow, residentAtMinute_, residentMemoryMegabytes(),
                 peakMemoryMegabytes());
  }
  for (const std::string& fault : faults()) std::fprintf(stderr, "monkey fault: %s\n", fault.c_str());
}

}  // namespace qv
