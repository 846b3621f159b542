/*
 * Plays every chosen pairing of weapons over many fights and turns the outcomes into a printed
 * summary, two CSV files and a heat map picture. Control runs through runWeaponTable: pairs become
 * a job list, playFights returns outcomes in job order, and each one is added to a WeaponTable,
 * which the text, CSV and drawing functions then only read. Jobs are laid out round by round, so a
 * run cut short by the time limit can be trimmed to rounds that treat every pair and rule alike.
 * The table keeps each fight twice, once from either weapon's side, so a weapon's row can be read
 * without looking at its mirror cells.
 */
#include "app/weapon_table.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/exit_codes.h"
#include "core/loadout.h"
#include "engine/platform/output_file.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace qv {

namespace {

// The balance goals the table is read against.
constexpr double kLowestMean = 0.40, kHighestMean = 0.60;
// A pair is judged by its weaker side, so 0.25 allows anything up to 25 against 75. The goal lines
// in weaponSummaryText spell these limits out as words, so a change here has to be made there too.
constexpr double kLowestPairShare = 0.25;
constexpr double kMostTimeLimit = 0.03;
constexpr size_t kListedPairs = 20;

// Gives "?" for a number that has no entry, so the result can be passed straight to a %s format.
const char* weaponName(int number) {
  const WeaponEntry* entry = weaponEntry(number);
  return entry ? entry->weapon : "?";
}

// Any value other than 1 and 0, such as the -1 of FightJob, reads as the game's own rule.
std::string ruleName(int rule) { return rule == 1 ? "life bars on" : rule == 0 ? "life bars off" : "the game's rule"; }
const char* ruleWord(int rule) { return rule == 1 ? "on" : rule == 0 ? "off" : "default"; }

// Takes its own copy because sorting would otherwise reorder the caller's tally. With an even
// count the two middle values are averaged: steps 500, 100, 300, 200 sort to 100, 200, 300, 500,
// giving 250 steps and, at 0.02 seconds a step, 5 seconds. No fights gives 0.
double medianSecondsOf(std::vector<uint64_t> steps) {
  if (steps.empty()) return 0;
  std::sort(steps.begin(), steps.end());
  size_t mid = steps.size() / 2;
  double median = steps.size() % 2 ? static_cast<double>(steps[mid])
                                   : (static_cast<double>(steps[mid - 1]) + static_cast<double>(steps[mid])) / 2;
  return median * 0.02;
}

// Rounds to the nearest whole number, so 0.604 shows as 60. Goals are tested on the unrounded
// share, which is why a weapon can be listed as missing the 40-60% goal while showing 60%.
int percent(double share) { return static_cast<int>(std::lround(100 * share)); }

}  // namespace

std::vector<int> allTableWeapons() {
  std::vector<int> all;
  for (int w = 1; w <= kAllWeaponCount; ++w) all.push_back(w);
  return all;
}

// Lists each unordered pair once, lower number first, and leaves out a weapon against itself. An
// empty `rows` keeps all pairs; otherwise a pair stays when either of its weapons is in `rows`.
std::vector<WeaponPair> weaponTablePairs(const std::vector<int>& rows) {
  std::vector<WeaponPair> pairs;
  int index = 0;
  // The index advances for skipped pairs as well, so it depends only on the two weapons. With rows
  // {3}, the pair 1 and 3 still has index 1, as in the full table, and so draws the same seeds for
  // the same number of fights.
  for (int a = 1; a <= kAllWeaponCount; ++a)
    for (int b = a + 1; b <= kAllWeaponCount; ++b, ++index) {
      bool wanted = rows.empty() || std::find(rows.begin(), rows.end(), a) != rows.end() ||
                    std::find(rows.begin(), rows.end(), b) != rows.end();
      if (wanted) pairs.push_back({a, b, index});
    }
  return pairs;
}

// The order of the loops matters: the round is outermost, then the rule, then the pair. Any first
// part of the list therefore holds complete rounds followed by at most one partial one, which is
// what wholeRounds and the trimming in runWeaponTable count on.
std::vector<FightJob> weaponTableJobs(const std::vector<WeaponPair>& pairs, const std::vector<int>& rules, int fights,
                                      uint64_t seed) {
  std::vector<FightJob> jobs;
  for (int i = 0; i < fights; ++i)
    for (int rule : rules)
      for (const WeaponPair& pair : pairs) {
        FightJob job;
        job.match = {kWeaponTableLevel, kWeaponTableLevel};
        job.lifeBars = rule;
        // Each pair owns a block of `fights` consecutive seeds. With seed 100, 10 fights, pair
        // index 3 and round 4 this gives 100 + 30 + 4 = 134, and the next pair starts at 140. The
        // rule is not part of the sum, so both rules are played on the same seeds.
        job.seed = seed + static_cast<uint64_t>(pair.index) * static_cast<uint64_t>(fights) + static_cast<uint64_t>(i);
        // Odd rounds swap the sides, so that over an even number of rounds each weapon is blue as
        // often as red and an advantage of one side cancels out.
        bool swapped = i % 2 == 1;
        job.weaponBlue = swapped ? pair.second : pair.first;
        job.weaponRed = swapped ? pair.first : pair.second;
        jobs.push_back(job);
      }
  return jobs;
}

// A draw counts half: 3 wins and 2 draws in 10 fights give 0.4. The -1 marks a pair without a
// completed fight and is no share, so callers check ran() before they average or colour it.
double PairTally::share() const {
  if (ran() == 0) return -1;
  return (wins + 0.5 * draws) / ran();
}

// Empty `rows` stands for all weapons. The rows are sorted so that the text, the CSV files and the
// picture list the weapons in ascending order, whatever order they were asked for in.
WeaponTable::WeaponTable(std::vector<int> rules, std::vector<int> rows, int fightsPerPair, uint64_t seed)
    : rules_(std::move(rules)), rows_(rows.empty() ? allTableWeapons() : std::move(rows)), fightsPerPair_(fightsPerPair),
      seed_(seed) {
  std::sort(rows_.begin(), rows_.end());
}

// Books one fight in two mirrored cells: blue's weapon as the row in the first pass, red's in the
// second. A win in one cell is thus a loss in the other, while draws, failures, time limits and
// lengths appear in both.
void WeaponTable::add(int rule, int blueWeapon, int redWeapon, const FightOutcome& outcome) {
  for (bool blueRow : {true, false}) {
    PairTally& t = cells_[{rule, blueRow ? blueWeapon : redWeapon, blueRow ? redWeapon : blueWeapon}];
    // A failed fight has no result to read, so it adds to the failure count alone and influences
    // neither shares nor medians.
    if (!outcome.ran) {
      ++t.failed;
      continue;
    }
    const std::string& winner = outcome.result.winner;
    if (winner.empty()) ++t.draws;
    else if ((winner == "blue") == blueRow) ++t.wins;
    else ++t.losses;
    // The time limit is counted apart from the winner, so a fight can be both a win and a
    // time-limit fight. A result without a recorded end is counted here too.
    if (outcome.result.end == FightEnd::TimeLimit || outcome.result.end == FightEnd::None) ++t.timeLimit;
    t.steps.push_back(outcome.result.fightSteps);
  }
}

// Looks up without inserting, so asking for a pair that was never played leaves the table as it is
// and yields a shared empty tally.
const PairTally& WeaponTable::cell(int rule, int row, int column) const {
  static const PairTally kNone;
  auto at = cells_.find({rule, row, column});
  return at == cells_.end() ? kNone : at->second;
}

// Every opponent weighs the same in the mean share, however many of its fights completed: shares
// of 0.8 over 10 fights and 0.4 over 2 average to 0.6. The median and the time-limit share are
// instead taken over all the weapon's fights pooled together.
WeaponSummary WeaponTable::summary(int rule, int weapon) const {
  WeaponSummary s;
  s.weapon = weapon;
  double shares = 0;
  int timeLimit = 0;
  std::vector<uint64_t> steps;
  for (int other = 1; other <= kAllWeaponCount; ++other) {
    const PairTally& t = cell(rule, weapon, other);
    if (other == weapon || t.ran() == 0) continue;
    ++s.opponents;
    s.fights += t.ran();
    shares += t.share();
    timeLimit += t.timeLimit;
    steps.insert(steps.end(), t.steps.begin(), t.steps.end());
    // A negative worstShare means that no opponent has been taken yet. The strict comparison keeps
    // the lowest-numbered opponent when several are equally bad.
    if (s.worstShare < 0 || t.share() < s.worstShare) {
      s.worstShare = t.share();
      s.worstOpponent = other;
    }
  }
  // Leaves before the divisions below, which would otherwise divide by zero. Readers recognise
  // this case by opponents being 0.
  if (s.opponents == 0) return s;
  s.meanShare = shares / s.opponents;
  s.medianSeconds = medianSecondsOf(std::move(steps));
  s.timeLimitShare = static_cast<double>(timeLimit) / s.fights;
  return s;
}

int WeaponTable::failed() const {
  int failed = 0;
  for (const auto& [key, tally] : cells_) failed += tally.failed;
  return failed / 2;  // each fight is counted in both weapons' cells
}

// Writes a line for each ordered pair, so a pair whose weapons are both rows appears twice, from
// either side. The fights column includes failed ones, and a pair where all failed is still
// written, with a win share of -1 and a median of 0.
std::string weaponTableCsv(const WeaponTable& table) {
  std::string out =
      "rule,weapon,weapon_name,opponent,opponent_name,fights,wins,losses,draws,failed,time_limit,win_share,median_s\n";
  char line[256];
  for (int rule : table.rules())
    for (int row : table.rows())
      for (int column = 1; column <= kAllWeaponCount; ++column) {
        const PairTally& t = table.cell(rule, row, column);
        if (column == row || t.ran() + t.failed == 0) continue;
        std::snprintf(line, sizeof line, "%s,%d,%s,%d,%s,%d,%d,%d,%d,%d,%d,%.4f,%.2f\n", ruleWord(rule), row,
                      weaponName(row), column, weaponName(column), t.ran() + t.failed, t.wins, t.losses, t.draws,
                      t.failed, t.timeLimit, t.share(), medianSecondsOf(t.steps));
        out += line;
      }
  return out;
}

std::string weaponSummaryCsv(const WeaponTable& table) {
  std::string out = "rule,weapon,weapon_name,opponents,fights,mean_share,median_s,time_limit_share,worst_opponent,worst_share\n";
  char line[256];
  for (int rule : table.rules())
    for (int row : table.rows()) {
      WeaponSummary s = table.summary(rule, row);
      std::snprintf(line, sizeof line, "%s,%d,%s,%d,%d,%.4f,%.2f,%.4f,%d,%.4f\n", ruleWord(rule), row, weaponName(row),
                    s.opponents, s.fights, s.meanShare, s.medianSeconds, s.timeLimitShare, s.worstOpponent,
                    s.worstShare);
      out += line;
    }
  return out;
}

// Builds one block per rule: a line for each weapon, then three goal lines naming what misses each
// goal. The misses are collected while the weapon lines are written, since the goal lines need the
// final counts first.
std::string weaponSummaryText(const WeaponTable& table) {
  std::string out;
  char line[256];
  for (int rule : table.rules()) {
    std::snprintf(line, sizeof line, "\n%s: %d fights a pair, level %d v %d, random maps, seeds from %llu\n",
                  ruleName(rule).c_str(), table.fightsPerPair(), kWeaponTableLevel, kWeaponTableLevel,
                  static_cast<unsigned long long>(table.seed()));
    out += line;
    out += " #  weapon              mean  worst (against)         median s  time limit  fights\n";
    std::string meansOut, limitsOut;
    int meansIn = 0, limitsIn = 0;
    for (int row : table.rows()) {
      WeaponSummary s = table.summary(rule, row);
      // A weapon with no completed fight has no shares to print or judge, so it gets no line and
      // meets no goal.
      if (s.opponents == 0) continue;
      std::string worst = std::to_string(percent(s.worstShare)) + "% (" + std::to_string(s.worstOpponent) + " " +
                          weaponName(s.worstOpponent) + ")";
      std::snprintf(line, sizeof line, "%2d  %-18s %4d%%  %-24s %8.1f  %9.1f%%  %6d\n", row, weaponName(row),
                    percent(s.meanShare), worst.c_str(), s.medianSeconds, 100 * s.timeLimitShare, s.fights);
      out += line;
      bool meanHolds = s.meanShare >= kLowestMean && s.meanShare <= kHighestMean;
      meansIn += meanHolds;
      if (!meanHolds) meansOut += " " + std::to_string(row) + " " + weaponName(row) + " " + std::to_string(percent(s.meanShare)) + "%,";
      bool limitHolds = s.timeLimitShare <= kMostTimeLimit;
      limitsIn += limitHolds;
      if (!limitHolds) {
        std::snprintf(line, sizeof line, " %d %s %.1f%%,", row, weaponName(row), 100 * s.timeLimitShare);
        limitsOut += line;
      }
    }
    // Each pair once: from the row weapon's side, or from the lower number's when both are rows. The
    // worst pairs are listed first, the first kListedPairs of them.
    int pairs = 0, pairsIn = 0;
    // Holds the weaker side's share with the finished text, so sorting by the share puts the most
    // one-sided pairs first. The text is copied out of `line`, which the next pair overwrites.
    std::vector<std::pair<double, std::string>> worstPairs;
    for (int row : table.rows())
      for (int column = 1; column <= kAllWeaponCount; ++column) {
        const PairTally& t = table.cell(rule, row, column);
        // When both weapons are rows the pair turns up twice, and only the visit where the column
        // is the higher number is kept. A column that is no row is met just once and always kept.
        bool columnIsRow = std::find(table.rows().begin(), table.rows().end(), column) != table.rows().end();
        if (column == row || t.ran() == 0 || (columnIsRow && column < row)) continue;
        ++pairs;
        // The weaker side's share, whichever weapon that is: 0.8 for the row gives 0.2, which
        // misses the goal and is printed with the column weapon named first as the loser.
        double low = std::min(t.share(), 1 - t.share());
        if (low >= kLowestPairShare) {
          ++pairsIn;
          continue;
        }
        bool rowLoses = t.share() < 0.5;
        std::snprintf(line, sizeof line, " %s %d%% v %s,", weaponName(rowLoses ? row : column), percent(low),
                      weaponName(rowLoses ? column : row));
        worstPairs.push_back({low, line});
      }
    // A stable sort keeps equally one-sided pairs in weapon order, so the same results give the
    // same text.
    std::stable_sort(worstPairs.begin(), worstPairs.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string pairsOut;
    for (size_t i = 0; i < worstPairs.size() && i < kListedPairs; ++i) pairsOut += worstPairs[i].second;
    if (worstPairs.size() > kListedPairs)
      pairsOut += " and " + std::to_string(worstPairs.size() - kListedPairs) + " more (see the CSV),";
    int rows = static_cast<int>(table.rows().size());
    // Drops the comma that ends the last item. The list is empty when nothing missed the goal, and
    // pop_back on an empty string is undefined, hence the check.
    auto trimmed = [](std::string list) {
      if (!list.empty()) list.pop_back();
      return list;
    };
    std::snprintf(line, sizeof line, "goals, %s: mean share 40-60%%: %d of %d weapons%s\n", ruleName(rule).c_str(), meansIn,
                  rows, meansIn == rows ? "" : ", not:");
    out += line + trimmed(meansOut) + (meansIn == rows ? "" : "\n");
    std::snprintf(line, sizeof line, "goals, %s: no pair worse than 25/75: %d of %d pairs%s\n", ruleName(rule).c_str(),
                  pairsIn, pairs, pairsIn == pairs ? "" : ", not:");
    out += line + trimmed(pairsOut) + (pairsIn == pairs ? "" : "\n");
    std::snprintf(line, sizeof line, "goals, %s: at most 3%% of fights at the time limit: %d of %d weapons%s\n",
                  ruleName(rule).c_str(), limitsIn, rows, limitsIn == rows ? "" : ", not:");
    out += line + trimmed(limitsOut) + (limitsIn == rows ? "" : "\n");
  }
  return out;
}

namespace {

// The heat map's layout, in pixels from the top left.
constexpr float kMargin = 20, kLabelWidth = 210, kCellW = 38, kCellH = 26;
constexpr int kNameLines = 4;
constexpr float kNameLineH = 19;
// The names' height follows from the number of staggered lines: 4 lines of 19 pixels plus 6 make
// 82.
constexpr float kTitleH = 40, kNamesH = kNameLineH * kNameLines + 6, kNumbersH = 24, kPanelGap = 30, kLegendH = 40;
constexpr float kSummaryGap = 16;
constexpr float kSummaryWidths[] = {64, 190, 84, 84};  // mean, worst, median s, time limit
constexpr float kCellText = 15, kNameText = 14, kLabelText = 16, kTitleText = 22;

const Color kBackground{0.11f, 0.11f, 0.13f, 1};
const Color kEmpty{0.22f, 0.22f, 0.25f, 1};
const Color kInk{0.93f, 0.93f, 0.93f, 1};
const Color kDark{0.08f, 0.08f, 0.08f, 1};
const Color kTick{0.36f, 0.36f, 0.40f, 1};

Color mix(Color a, Color b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, 1}; }

}  // namespace

// Blends in two halves that meet at the pale colour for an even 0.5. A share of 0.25 lies halfway
// between the losing red and pale, 0.75 halfway between pale and the winning blue. Values outside
// 0 to 1 are clamped, so the -1 of an unplayed pair would look like a total loss; drawPanel
// filters those out first.
Color weaponShareColor(double share) {
  const Color lose{0.80f, 0.16f, 0.13f, 1}, even{0.96f, 0.95f, 0.90f, 1}, win{0.13f, 0.33f, 0.78f, 1};
  float s = static_cast<float>(std::clamp(share, 0.0, 1.0));
  return s < 0.5f ? mix(lose, even, s * 2) : mix(even, win, (s - 0.5f) * 2);
}

namespace {

// Weighs the channels by how bright they look to the eye and picks light ink on dark fills. The
// pale middle colour comes to about 0.95 and gets dark ink; the full red, at about 0.35, and the
// full blue, at about 0.32, get light ink.
Color inkOn(Color fill) { return 0.3f * fill.r + 0.59f * fill.g + 0.11f * fill.b < 0.55f ? kInk : kDark; }

// Must add up the same parts that drawPanel steps through, since drawWeaponTable uses it both for
// the picture's height and for placing the next panel. Ten rows take 40 + 82 + 24 + 260 + 30 = 436
// pixels.
float panelHeight(size_t rows) { return kTitleH + kNamesH + kNumbersH + kCellH * static_cast<float>(rows) + kPanelGap; }

// Lets the layout count downwards from the top edge while the draw list's y grows upwards: every y
// is subtracted from the height. That height has to be the picture's real pixel height, or
// everything shifts vertically.
class Canvas {
 public:
  Canvas(DrawList& list, float height) : list_(list), height_(height) {}
  // A box by its top left corner.
  void box(float left, float top, float w, float h, Color color) {
    // The rectangle is given by its centre and size. Taking 2 pixels off each dimension leaves a
    // thin line of background between neighbouring cells.
    list_.rect(Affine2::identity(), {left + w / 2, height_ - top - h / 2}, {w - 2, h - 2}, color);
  }
  void text(const std::string& s, float x, float top, float size, Color color, HAlign h, float rotation = 0,
            TextStyle style = TextStyle::Regular) {
    list_.text(s, {x, height_ - top}, size, color, {h, VAlign::Middle}, rotation, style);
  }

 private:
  DrawList& list_;
  float height_;
};

// Draws one rule's heat map with its top edge at `top`: title, column names and numbers, then a
// line per row weapon with its cells and its summary to the right.
void drawPanel(Canvas& canvas, const WeaponTable& table, int rule, float top) {
  const std::vector<int>& rows = table.rows();
  float cellsLeft = kMargin + kLabelWidth;
  float summaryLeft = cellsLeft + kCellW * kAllWeaponCount + kSummaryGap;
  char title[200];
  std::snprintf(title, sizeof title, "%s: win share of the row weapon against the column weapon, %d fights a pair, level 9 v 9",
                ruleName(rule).c_str(), table.fightsPerPair());
  canvas.text(title, kMargin, top + kTitleH / 2, kTitleText, kInk, HAlign::Left, 0, TextStyle::Bold);

  // The column names on staggered lines, so that each has four columns' width to itself, with a tick
  // down to its column.
  float namesBottom = top + kTitleH + kNamesH;
  auto columnMiddle = [&](int column) { return cellsLeft + kCellW * static_cast<float>(column - 1) + kCellW / 2; };
  // The lines repeat every four columns: column 1 sits on the top line, its middle 66.5 pixels
  // above namesBottom, column 4 on the lowest, 9.5 above, and column 5 is back on top.
  auto nameMiddle = [&](int column) {
    int line = (column - 1) % kNameLines;
    return namesBottom - kNameLineH * static_cast<float>(kNameLines - line) + kNameLineH / 2;
  };
  for (int column = 1; column <= kAllWeaponCount; ++column) {
    float tickTop = nameMiddle(column) + kNameLineH / 2;
    canvas.box(columnMiddle(column) - 1, tickTop, 2, namesBottom - tickTop, kTick);
  }
  for (int column = 1; column <= kAllWeaponCount; ++column) {
    canvas.text(weaponName(column), columnMiddle(column), nameMiddle(column), kNameText, kInk, HAlign::Center);
    canvas.text(std::to_string(column), columnMiddle(column), namesBottom + kNumbersH / 2, kCellText, kInk,
                HAlign::Center, 0, TextStyle::Bold);
  }
  // Has to match kSummaryWidths in number and order, because the loop below takes each heading's
  // width by the same index, and the row code further down steps through the same widths.
  const char* headings[] = {"mean", "worst", "median s", "limit"};
  float x = summaryLeft;
  for (size_t i = 0; i < std::size(headings); ++i) {
    canvas.text(headings[i], x + kSummaryWidths[i] / 2, namesBottom + kNumbersH / 2, kCellText, kInk, HAlign::Center, 0,
                TextStyle::Bold);
    x += kSummaryWidths[i];
  }

  float rowTop = namesBottom + kNumbersH;
  for (int row : rows) {
    float middle = rowTop + kCellH / 2;
    canvas.text(std::to_string(row) + " " + weaponName(row), cellsLeft - 8, middle, kLabelText, kInk, HAlign::Right);
    for (int column = 1; column <= kAllWeaponCount; ++column) {
      float left = cellsLeft + kCellW * static_cast<float>(column - 1);
      const PairTally& t = table.cell(rule, row, column);
      // The diagonal and pairs without a completed fight get a neutral grey box and no number,
      // which keeps them apart from a real share of 0.
      if (column == row || t.ran() == 0) {
        canvas.box(left, rowTop, kCellW, kCellH, kEmpty);
        continue;
      }
      Color fill = weaponShareColor(t.share());
      canvas.box(left, rowTop, kCellW, kCellH, fill);
      canvas.text(std::to_string(percent(t.share())), left + kCellW / 2, middle, kCellText, inkOn(fill), HAlign::Center);
    }
    WeaponSummary s = table.summary(rule, row);
    float left = summaryLeft;
    // With no opponents the summary columns stay blank rather than showing figures that stand for
    // nothing.
    if (s.opponents > 0) {
      Color meanFill = weaponShareColor(s.meanShare);
      canvas.box(left, rowTop, kSummaryWidths[0], kCellH, meanFill);
      canvas.text(std::to_string(percent(s.meanShare)) + "%", left + kSummaryWidths[0] / 2, middle, kCellText,
                  inkOn(meanFill), HAlign::Center, 0, TextStyle::Bold);
      left += kSummaryWidths[0];
      canvas.text(std::to_string(percent(s.worstShare)) + "% v " + weaponName(s.worstOpponent), left + 8, middle,
                  kCellText, kInk, HAlign::Left);
      left += kSummaryWidths[1];
      char number[32];
      std::snprintf(number, sizeof number, "%.1f", s.medianSeconds);
      canvas.text(number, left + kSummaryWidths[2] / 2, middle, kCellText, kInk, HAlign::Center);
      left += kSummaryWidths[2];
      std::snprintf(number, sizeof number, "%.1f%%", 100 * s.timeLimitShare);
      bool over = s.timeLimitShare > kMostTimeLimit;
      canvas.text(number, left + kSummaryWidths[3] / 2, middle, kCellText, over ? Color{1, 0.55f, 0.45f, 1} : kInk,
                  HAlign::Center, 0, over ? TextStyle::Bold : TextStyle::Regular);
    }
    rowTop += kCellH;
  }
}

}  // namespace

// Sizes the picture from the table, draws one panel per rule below the other and the legend last,
// then saves it to `path`. Returns false when there is no offscreen renderer or the save fails;
// `error` may be null for the first of these.
bool drawWeaponTable(const WeaponTable& table, const std::string& path, std::string* error) {
  float summaryWidth = kSummaryGap;
  for (float w : kSummaryWidths) summaryWidth += w;
  float width = kMargin * 2 + kLabelWidth + kCellW * kAllWeaponCount + summaryWidth;
  float height = kMargin + panelHeight(table.rows().size()) * static_cast<float>(table.rules().size()) + kLegendH;
  // Rounded up, so that a fractional layout size never cuts off the last pixels. The canvas below
  // takes this rounded height, not the fractional one.
  PixelSize size{static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))};
  std::unique_ptr<Renderer> renderer = createOffscreenRenderer(size);
  if (!renderer) {
    if (error) *error = path + ": no offscreen renderer to draw the table";
    return false;
  }
  DrawList list;
  // Set before any text is added, so that all of the list's text goes through the cache of the
  // renderer that will draw it.
  list.setTextCache(renderer->textCache());
  Canvas canvas(list, static_cast<float>(size.height));
  float top = kMargin;
  for (int rule : table.rules()) {
    drawPanel(canvas, table, rule, top);
    top += panelHeight(table.rows().size());
  }
  // The legend: the colour scale, and how the cells read.
  float left = kMargin;
  for (int p = 0; p <= 100; p += 10) {
    Color fill = weaponShareColor(p / 100.0);
    canvas.box(left, top, kCellW, kCellH, fill);
    canvas.text(std::to_string(p), left + kCellW / 2, top + kCellH / 2, kCellText, inkOn(fill), HAlign::Center);
    left += kCellW;
  }
  canvas.text("% of fights won by the row weapon (draws at the time limit count half); mean: over its opponents; "
              "limit: its fights that reached the time limit",
              left + 12, top + kCellH / 2, kCellText, kInk, HAlign::Left);
  // The list is only a record up to this point; the frame has to be begun and the list submitted
  // before there is a picture to save.
  renderer->beginFrame(kBackground);
  renderer->submit(list);
  return renderer->saveScreenshot(path, error);
}

namespace {

bool writeText(const std::string& path, const std::string& text, std::string* error) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // Closing flushes what is still buffered, so a full disk shows up in the stream's state before
  // the test below. `error` must not be null here.
  out.close();
  if (out) return true;
  *error = path + ": cannot be written";
  return false;
}

}  // namespace

// Says how many rounds can be kept after `played` fights. A run cut short is rounded down to an
// even number, so that each weapon was blue as often as red: 1000 fights at 300 a round are 3
// whole rounds, of which 2 are kept. A complete run keeps all its rounds, even an odd number. A
// single round of several becomes 0.
int wholeRounds(size_t played, size_t perRound, int fights) {
  if (perRound == 0) return 0;
  int rounds = static_cast<int>(std::min<size_t>(played / perRound, static_cast<size_t>(fights)));
  return rounds == fights ? rounds : rounds - rounds % 2;
}

// Runs the whole job from checking the output paths to writing the files. Failed fights do not
// stop the table from being written, but they turn the return value into 1.
int runWeaponTable(const Options& options) {
  std::vector<std::string> outputs = {options.tableOut + ".csv", options.tableOut + "-summary.csv",
                                      options.tableOut + ".png"};
  // Checked before the first fight, so that a bad path does not come to light only after a long
  // run.
  for (const std::string& path : outputs)
    if (std::optional<std::string> problem = unwritablePath(path)) {
      std::fprintf(stderr, "quorvane: error: --table-out: %s\n", problem->c_str());
      return exit_code::kOutputFailed;
    }
  std::vector<int> rules = options.bothRules ? std::vector<int>{0, 1} : std::vector<int>{options.quick.lifeBars};
  std::vector<WeaponPair> pairs = weaponTablePairs(options.weaponRows);
  std::vector<FightJob> jobs = weaponTableJobs(pairs, rules, options.fights, options.seed);
  std::fprintf(stderr, "weapon table: %zu pairs, %d fights a pair, %zu rule(s)\n", pairs.size(), options.fights,
               rules.size());
  auto begun = std::chrono::steady_clock::now();
  // Only the start of new fights is limited, so the run can go on past the limit until the fights
  // under way have ended. Without a positive limit the latest possible time point stands for no
  // limit.
  auto stopStarting = options.tableMinutes > 0
                          ? begun + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                        std::chrono::duration<double>(options.tableMinutes * 60))
                          : std::chrono::steady_clock::time_point::max();
  std::optional<std::vector<FightOutcome>> outcomes = playFights(options, jobs, "weapon table", stopStarting);
  if (!outcomes) return exit_code::kBadInput;
  // The fights' own processor time says what the table costs on idle cores, whatever else ran.
  rusage children{};
  // Counts only child processes that have ended and been waited for, so it has to come after
  // playFights has returned.
  getrusage(RUSAGE_CHILDREN, &children);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  double cpu = seconds(children.ru_utime) + seconds(children.ru_stime);
  double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count();
  std::fprintf(stderr, "weapon table: %zu fights in %.0f s, %.0f s of processor time (%.0f s over 15 idle cores)\n",
               outcomes->size(), wall, cpu, cpu / 15);

  // Out of time: the table keeps the whole rounds.
  int rounds = wholeRounds(outcomes->size(), pairs.size() * rules.size(), options.fights);
  if (rounds == 0) {
    std::fprintf(stderr, "quorvane: error: --table-minutes: not even two rounds of fights were played in time\n");
    return exit_code::kRunFailed;
  }
  if (rounds < options.fights) {
    // Cuts off the partial round, and an odd last one. As the outcomes are in job order, what
    // remains is exactly the first `rounds` rounds for every pair and rule.
    outcomes->resize(static_cast<size_t>(rounds) * pairs.size() * rules.size());
    std::fprintf(stderr, "weapon table: out of time, the table keeps the first %d fights of each pair\n", rounds);
  }

  // Gets the number of rounds kept rather than the number asked for, so the headings state what
  // was really counted.
  WeaponTable table(rules, options.weaponRows, rounds, options.seed);
  // Outcome i belongs to job i, even after the trimming, which only removes from the end. The rule
  // and weapons are taken from the job for that reason.
  for (size_t i = 0; i < outcomes->size(); ++i)
    table.add(jobs[i].lifeBars, jobs[i].weaponBlue, jobs[i].weaponRed, (*outcomes)[i]);
  std::fputs(weaponSummaryText(table).c_str(), stdout);

  std::string error;
  // Stops at the first output that fails, so `error` holds that one's message, and files written
  // before it stay in place.
  if (!writeText(outputs[0], weaponTableCsv(table), &error) || !writeText(outputs[1], weaponSummaryCsv(table), &error) ||
      !drawWeaponTable(table, outputs[2], &error)) {
    std::fprintf(stderr, "quorvane: error: --table-out: %s\n", error.c_str());
    return exit_code::kOutputFailed;
  }
  std::fprintf(stderr, "weapon table: wrote %s, %s and %s\n", outputs[0].c_str(), outputs[1].c_str(), outputs[2].c_str());
  if (table.failed() > 0) std::fprintf(stderr, "weapon table: %d fights failed\n", table.failed());
  return table.failed() > 0 ? 1 : 0;
}

}  // namespace qv
