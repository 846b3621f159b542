/*
 * Checks the weapon-against-weapon table from the command line to the files it writes. Options
 * choose the rows, the rows give weapon pairs, and the pairs become fight jobs ordered in rounds,
 * so that a table cut short is still balanced between the two sides. Outcomes added to a
 * WeaponTable feed its cells and summaries, and from these come the CSV files, the text report and
 * the heat map. Pair indices and seeds must agree between a single row and the whole table, since
 * that is what makes a row's fights the same ones. The last test drives the real binary through
 * success, an unwritable path and running out of time.
 */
#include "app/weapon_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "binary_support.h"
#include "core/arena_table.h"
#include "engine/render/picture.h"
#include "tests/support/parse_options.h"

namespace qv {
namespace {

// Takes the list by value so that a case's arguments survive for the failure message after the
// parse.
ParseResult parse(std::vector<std::string> args) { return test::parseCommandLine(std::move(args)); }

TEST(WeaponTable, CommandLinesForTheWholeTableAndForSomeRows) {
  struct Case {
    std::vector<std::string> args;
    std::function<void(const Options&)> check;
  };
  // Either table flag turns on the tournament as well. Both rules are played unless --rule or
  // --life-bars settles on one, and a given map replaces the random default.
  const Case cases[] = {
      {{"--weapon-table"},
       [](const Options& o) {
         EXPECT_TRUE(o.tournament);
         EXPECT_TRUE(o.weaponTable);
         EXPECT_TRUE(o.weaponRows.empty());
         EXPECT_TRUE(o.bothRules);
         EXPECT_EQ(o.fights, kWeaponTableFights);
         EXPECT_EQ(o.quick.map, maps::kRandom);
         EXPECT_FALSE(o.seedFromClock) << "a table repeats";
         EXPECT_EQ(o.tableOut, "bench/results/weapon-table");
       }},
      {{"--weapon-row", "12,3", "--fights", "4", "--rule", "on", "--table-out", "out/t", "--seed", "20000"},
       [](const Options& o) {
         EXPECT_TRUE(o.weaponTable) << "a row is a table of its own";
         EXPECT_EQ(o.weaponRows, (std::vector<int>{12, 3}));
         EXPECT_EQ(o.fights, 4);
         EXPECT_FALSE(o.bothRules);
         EXPECT_EQ(o.quick.lifeBars, 1);
         EXPECT_EQ(o.tableOut, "out/t");
         EXPECT_EQ(o.seed, 20000u);
       }},
      {{"--weapon-table", "--table-minutes", "1.5"}, [](const Options& o) { EXPECT_DOUBLE_EQ(o.tableMinutes, 1.5); }},
      {{"--weapon-table", "--life-bars", "off", "--map", "3"},
       [](const Options& o) {
         EXPECT_FALSE(o.bothRules);
         EXPECT_EQ(o.quick.lifeBars, 0);
         EXPECT_EQ(o.quick.map, 3);
       }},
  };
  for (const Case& c : cases) {
    ParseResult result = parse(c.args);
    ASSERT_TRUE(result.options) << c.args.front() << ": " << result.message;
    c.check(*result.options);
  }

  // Row numbers run from 1 to 34, without repeats or empty items. The table's own options need a
  // table, and options that would choose the matches, weapons or levels clash with it. Every list
  // here has at least two entries, which the at(1) below relies on.
  const std::vector<std::string> bad[] = {
      {"--weapon-row", "35"},       {"--weapon-row", "0"},          {"--weapon-row", "3,3"},
      {"--weapon-row", "1,,2"},     {"--weapon-row", "1,"},         {"--weapon-table", "--match", "9:1"},
      {"--table-out", "x"},         {"--table-minutes", "3"},       {"--weapon-table", "--table-minutes", "0"},         {"--weapon-table", "--weapons", "1:2"}, {"--weapon-row", "2", "--blue-ai", "3"},
  };
  for (const auto& args : bad) {
    ParseResult result = parse(args);
    EXPECT_FALSE(result.options) << args.front() << " " << args.at(1);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.message.rfind("quorvane: error: ", 0), 0u) << result.message;
  }
  EXPECT_NE(parse({"--help"}).message.find("--weapon-row"), std::string::npos);
}

TEST(WeaponTable, ARowPlaysTheWholeTablesFightsForItsPairsWithSidesSwapped) {
  std::vector<WeaponPair> all = weaponTablePairs({});
  ASSERT_EQ(all.size(), 34u * 33 / 2);
  std::vector<WeaponPair> knife = weaponTablePairs({12});
  ASSERT_EQ(knife.size(), 33u);
  for (const WeaponPair& p : knife) {
    EXPECT_TRUE(p.first == 12 || p.second == 12);
    // A pair's index is its place in the whole table, even when just one row was asked for. The
    // seeds are derived from it, so numbering the pairs afresh within a row would give that row
    // different fights.
    EXPECT_EQ(all[static_cast<size_t>(p.index)].first, p.first);
    EXPECT_EQ(all[static_cast<size_t>(p.index)].second, p.second);
  }
  EXPECT_EQ(weaponTablePairs({12, 20}).size(), 33u + 32) << "the pair of both counted once";

  // The arguments are the pairs, the rules, the fights per pair and the first seed. For the whole
  // table that makes 561 pairs x 2 rules x 4 fights = 4488 jobs.
  std::vector<FightJob> whole = weaponTableJobs(all, {0, 1}, 4, 100);
  std::vector<FightJob> row = weaponTableJobs(knife, {0, 1}, 4, 100);
  ASSERT_EQ(whole.size(), all.size() * 2 * 4);
  std::set<std::pair<int, uint64_t>> seeds;
  for (const FightJob& job : whole) {
    EXPECT_EQ(job.match.blue, 9);
    EXPECT_EQ(job.match.red, 9);
    EXPECT_NE(job.weaponBlue, job.weaponRed);
    // The rule is part of the key because both rules use the same seeds: fight i of a pair starts
    // from one seed with life bars off and on.
    seeds.insert({job.lifeBars, job.seed});
  }
  EXPECT_EQ(seeds.size(), whole.size()) << "every fight of a rule has its own seed";
  for (const FightJob& job : row) {
    auto same = std::find_if(whole.begin(), whole.end(), [&](const FightJob& w) {
      return w.lifeBars == job.lifeBars && w.seed == job.seed && w.weaponBlue == job.weaponBlue &&
             w.weaponRed == job.weaponRed;
    });
    EXPECT_NE(same, whole.end()) << "seed " << job.seed;
  }
  // In rounds: round i is fight i of every pair under each rule, the sides swapped from round to round.
  for (size_t i = 0; i < row.size(); ++i) {
    // A round is 33 pairs under two rules, 66 jobs. Job 100 is thus in round 1; 100 / 33 = 3 is
    // odd, so life bars are on, and 100 % 33 = 1 picks the second pair, with its sides swapped.
    size_t round = i / (knife.size() * 2);
    const WeaponPair& pair = knife[i % knife.size()];
    EXPECT_EQ(row[i].lifeBars, static_cast<int>(i / knife.size() % 2));
    EXPECT_EQ(row[i].weaponBlue, round % 2 ? pair.second : pair.first) << i;
    EXPECT_EQ(row[i].weaponRed, round % 2 ? pair.first : pair.second) << i;
    EXPECT_EQ(row[i].seed, 100 + static_cast<uint64_t>(pair.index) * 4 + round) << i;
  }
  // A table stopped early keeps whole rounds, an even number of them, so both sides were played alike.
  struct Rounds {
    size_t played;
    int kept;
  };
  // 66 * 3 + 65 jobs are three full rounds and one that lacks a single fight; the partial round is
  // dropped, and then the third to reach an even number, leaving 2. One full round alone leaves 0.
  for (Rounds r : {Rounds{66 * 4, 4}, Rounds{66 * 3 + 65, 2}, Rounds{66 * 2, 2}, Rounds{66 + 5, 0}, Rounds{0, 0}})
    EXPECT_EQ(wholeRounds(r.played, 66, 4), r.kept) << r.played;
  EXPECT_EQ(wholeRounds(66 * 3, 66, 3), 3) << "all of an odd number";
}

// Builds a fight that ran, with an empty winner for a draw. The winner is a side, not a weapon:
// which weapon won depends on the order of the weapons passed to add.
FightOutcome fought(const char* winner, FightEnd end, uint64_t steps) {
  FightOutcome o;
  o.ran = true;
  o.result.winner = winner;
  o.result.end = end;
  o.result.fightSteps = steps;
  return o;
}

// Weapons 1, 2 and 3 under one rule: 1 beats 2 three times in four (one each side) and draws 1-3
// at the time limit twice in two; 2 and 3 split.
WeaponTable smallTable() {
  // In each add call the rule comes first, then Blue's weapon, then Red's. A red win in the call
  // for 2 and 1 is therefore a win for weapon 1.
  WeaponTable table({0}, {1, 2, 3}, 4, 1);
  table.add(0, 1, 2, fought("blue", FightEnd::Life, 1000));
  table.add(0, 2, 1, fought("red", FightEnd::KillZone, 2000));
  table.add(0, 1, 2, fought("blue", FightEnd::Life, 3000));
  table.add(0, 2, 1, fought("blue", FightEnd::Life, 4000));
  table.add(0, 1, 3, fought("", FightEnd::TimeLimit, 9000));
  table.add(0, 3, 1, fought("", FightEnd::TimeLimit, 9000));
  table.add(0, 2, 3, fought("red", FightEnd::Life, 500));
  table.add(0, 3, 2, fought("red", FightEnd::Life, 700));
  FightOutcome crashed;
  crashed.failure = "exit status 139";
  // A crashed fight is added too, to show that it is counted as failed without moving any share or
  // median.
  table.add(0, 3, 2, crashed);
  return table;
}

TEST(WeaponTable, SharesMediansAndTimeLimitsFromBothSidesOfEachFight) {
  WeaponTable table = smallTable();
  // A cell reads from the first weapon's side, so swapping the two gives the complement: 0.75
  // becomes 0.25. A fight stopped by the time limit counts half to each, which is how 1 v 3
  // reaches 0.5 without a win.
  EXPECT_DOUBLE_EQ(table.cell(0, 1, 2).share(), 0.75);
  EXPECT_DOUBLE_EQ(table.cell(0, 2, 1).share(), 0.25);
  EXPECT_DOUBLE_EQ(table.cell(0, 1, 3).share(), 0.5);
  EXPECT_EQ(table.cell(0, 3, 2).failed, 1);
  EXPECT_EQ(table.cell(0, 3, 2).ran(), 2);
  EXPECT_EQ(table.failed(), 1);
  EXPECT_DOUBLE_EQ(table.cell(0, 1, 1).share(), -1) << "never met";

  WeaponSummary one = table.summary(0, 1);
  EXPECT_EQ(one.opponents, 2);
  EXPECT_EQ(one.fights, 6);
  // The mean is taken over opponents, not over fights: 0.625 here, although weapon 1 met one
  // opponent four times and the other twice.
  EXPECT_DOUBLE_EQ(one.meanShare, (0.75 + 0.5) / 2);
  EXPECT_DOUBLE_EQ(one.medianSeconds, (3000 + 4000) / 2 * 0.02);  // 1000 2000 3000 4000 9000 9000
  EXPECT_DOUBLE_EQ(one.timeLimitShare, 2.0 / 6);
  EXPECT_EQ(one.worstOpponent, 3);
  WeaponSummary two = table.summary(0, 2);
  EXPECT_DOUBLE_EQ(two.meanShare, (0.25 + 0.5) / 2);
  EXPECT_EQ(two.worstOpponent, 1);
  EXPECT_DOUBLE_EQ(two.worstShare, 0.25);

  std::string csv = weaponTableCsv(table);
  EXPECT_EQ(csv.rfind("rule,weapon,weapon_name,opponent,", 0), 0u) << csv;
  // The median of 1000, 2000, 3000 and 4000 steps is 2500, or 50.00 seconds. In the row below, the
  // fight count of 3 includes the crashed one, while the share and the 12.00 seconds come from the
  // two that ran, of 500 and 700 steps.
  EXPECT_NE(csv.find("\noff,1,sword,2,hammer,4,3,1,0,0,0,0.7500,50.00\n"), std::string::npos) << csv;
  EXPECT_NE(csv.find("\noff,3,grappling hook,2,hammer,3,1,1,0,1,0,0.5000,12.00\n"), std::string::npos) << csv;
  EXPECT_NE(weaponSummaryCsv(table).find("\noff,1,sword,2,6,0.6250,70.00,0.3333,3,0.5000\n"), std::string::npos)
      << weaponSummaryCsv(table);

  std::string text = weaponSummaryText(table);
  // Weapon 1 has a mean of 0.625 and weapon 2 of 0.375, both outside the band; weapon 3, at 0.5
  // against both, is the one inside.
  EXPECT_NE(text.find("mean share 40-60%: 1 of 3 weapons, not:\n 1 sword 63%, 2 hammer 38%\n"), std::string::npos) << text;
  EXPECT_NE(text.find("no pair worse than 25/75: 3 of 3 pairs\n"), std::string::npos) << "25 is not worse: " << text;
  EXPECT_NE(text.find("time limit: 1 of 3 weapons, not:\n 1 sword 33.3%, 3 grappling hook 50.0%\n"), std::string::npos)
      << text;

  // A fifth fight won by weapon 1 takes weapon 2 from 1 in 4 to 1 in 5. That 20% is past the 25/75
  // limit which the exact 25% above still met.
  table.add(0, 2, 1, fought("red", FightEnd::Life, 100));
  EXPECT_NE(weaponSummaryText(table).find("2 of 3 pairs, not:\n hammer 20% v sword\n"), std::string::npos)
      << weaponSummaryText(table);
}

TEST(WeaponTable, TheHeatMapIsWrittenWithEveryShareColour) {
  test::ScratchDir dir;
  std::string path = dir.file("table.png");
  std::string error;
  ASSERT_TRUE(drawWeaponTable(smallTable(), path, &error)) << error;
  std::optional<Picture> picture = loadPicture(path);
  ASSERT_TRUE(picture);
  // No fights are added here: a table with every cell empty must still draw, and its height
  // depends on the rules alone.
  WeaponTable twoRules({0, 1}, {1, 2, 3}, 4, 1);
  ASSERT_TRUE(drawWeaponTable(twoRules, dir.file("two.png"), &error)) << error;
  EXPECT_GT(loadPicture(dir.file("two.png"))->height, picture->height) << "a panel per rule";
  // The cells of 1 v 2 in their own colours: 75% a blue, 25% a red (the legend has neither).
  Color winning = weaponShareColor(0.75), losing = weaponShareColor(0.25);
  EXPECT_GT(winning.b, winning.r + 0.2f);
  EXPECT_GT(losing.r, losing.b + 0.2f);
  // Compares with a small tolerance, since a colour may be rounded on its way through the image
  // file.
  auto near = [](Color a, Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
  };
  int blue = 0, red = 0;
  for (int y = 0; y < picture->height; ++y)
    for (int x = 0; x < picture->width; ++x) {
      blue += near(picture->pixel(x, y), winning);
      red += near(picture->pixel(x, y), losing);
    }
  // Several hundred matching pixels mean a filled cell; a few could come from blended edges or
  // text.
  EXPECT_GT(blue, 300);
  EXPECT_GT(red, 300);

  // The folder does not exist, so drawing must return false and name the path in the error rather
  // than leave the caller with no reason.
  EXPECT_FALSE(drawWeaponTable(smallTable(), dir.file("missing/table.png"), &error));
  EXPECT_NE(error.find("missing"), std::string::npos) << error;
}

TEST(WeaponTable, TheBinaryPlaysARowAndWritesItsFiles) {
  test::ScratchDir dir;
  std::string prefix = (dir.path / "row").string();
  // Weapon 34 meets 33 opponents, once each under one rule, hence 33 fights.
  auto played = test::runBinary("--tournament --weapon-row 34 --fights 1 --rule on --time-limit 1 --jobs 4 --table-out " +
                                prefix);
  ASSERT_EQ(played.exitCode, 0) << played.out;
  EXPECT_NE(played.out.find("weapon table: 33 fights over 4 processes"), std::string::npos) << played.out;
  EXPECT_NE(played.out.find("34  two-player sword"), std::string::npos) << played.out;
  std::string csv = test::slurp(prefix + ".csv");
  // One header line and one line per opponent: the file lists the fights from the asked weapon's
  // side, without mirrored rows for the others.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 33) << csv;
  EXPECT_NE(csv.find("\non,34,two-player sword,1,sword,1,"), std::string::npos) << csv;
  EXPECT_NE(test::slurp(prefix + "-summary.csv").find("\non,34,two-player sword,33,33,"), std::string::npos);
  EXPECT_TRUE(loadPicture(prefix + ".png"));

  // This also shows that --weapon-row starts a tournament without --tournament. The output path
  // has to be tried first, or hours of fights could be played and then lost.
  auto unwritable = test::runBinary("--weapon-row 34 --fights 1 --table-out " + (dir.path / "no/such/t").string());
  EXPECT_EQ(unwritable.exitCode, 4) << unwritable.out;
  EXPECT_EQ(unwritable.out.find("fights over"), std::string::npos) << "found before any fight: " << unwritable.out;

  // 0.001 minutes is 0.06 seconds, too short for the 66 fights of two rounds. With no balanced
  // pair of rounds to keep, the run must fail and leave no CSV behind.
  auto outOfTime = test::runBinary("--weapon-row 34 --fights 2 --rule on --time-limit 1 --jobs 2 --table-minutes 0.001 "
                                   "--table-out " + prefix + "-late");
  EXPECT_EQ(outOfTime.exitCode, 1) << outOfTime.out;
  EXPECT_NE(outOfTime.out.find("not even two rounds"), std::string::npos) << outOfTime.out;
  EXPECT_FALSE(std::filesystem::exists(prefix + "-late.csv"));
}

}  // namespace
}  // namespace qv
