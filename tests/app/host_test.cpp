// Runs the game binary headless, the way tests, benchmarks and players' scripts do.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "binary_support.h"

namespace {

using qv::test::slurp;
using Result = qv::test::BinaryResult;
using TempDir = qv::test::ScratchDir;

Result run(const std::string& args) { return qv::test::runBinary(args); }

TEST(Host, SameSeedAndScriptGiveTheSameTraceTwice) {
  TempDir dir;
  std::string script = dir.file("drag.txt",
                                "# drag the chain's end to the left and let go\n"
                                "10 down 0 1100 300\n"
                                "20 move 0 700 400\n"
                                "60 up 0 700 400\n");
  std::string common = "--headless --steps 120 --seed 7 --log-level error --settings " + dir.file("s.db") +
                       " --scene demo --input " + script + " --trace ";
  Result first = run(common + dir.file("a.jsonl"));
  Result second = run(common + dir.file("b.jsonl"));
  ASSERT_EQ(first.exitCode, 0) << first.out;
  ASSERT_EQ(second.exitCode, 0) << second.out;
  std::string a = slurp(dir.file("a.jsonl"));
  EXPECT_EQ(std::count(a.begin(), a.end(), '\n'), 120);
  EXPECT_NE(a.find("\"step\":120"), std::string::npos);
  EXPECT_EQ(a, slurp(dir.file("b.jsonl")));
}

TEST(Host, AMalformedScriptStopsTheRunBeforeItStartsWithItsLine) {
  TempDir dir;
  std::string script = dir.file("bad.txt", "0 down 0 10 10\n5 wiggle 0 10 10\n");
  Result r = run("--headless --steps 10 --settings " + dir.file("s.db") + " --input " + script);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.out.find("bad.txt:2:"), std::string::npos) << r.out;
}

TEST(Host, TouchesFromTheScriptDriveTheScene) {
  TempDir dir;
  std::string still = dir.file("still.jsonl"), dragged = dir.file("dragged.jsonl");
  std::string common = "--headless --scene demo --steps 100 --trace-every 100 --log-level error --settings " + dir.file("s.db");
  ASSERT_EQ(run(common + " --trace " + still).exitCode, 0);
  std::string script = dir.file("drag.txt", "10 down 0 1100 300\n20 move 0 500 400\n");
  ASSERT_EQ(run(common + " --input " + script + " --trace " + dragged).exitCode, 0);
  EXPECT_NE(slurp(still), slurp(dragged));
}

// A hold presses a stick's middle and drags to the point, so even a floating stick (which comes to
// rest under a new finger) is deflected toward it.
TEST(Host, AHoldOnAStickDeflectsItTowardThePoint) {
  TempDir dir;
  std::string trace = dir.file("hold.jsonl");
  std::string script = dir.file("hold.txt", "200 hold \"Left Joystick\" 1 0.8 0.3\n");
  Result r = run("--headless --start two-players --steps 240 --trace-every 240 --log-level error --settings " +
                 dir.file("s.db") + " --input " + script + " --trace " + trace);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  auto line = nlohmann::json::parse(slurp(trace).substr(0, slurp(trace).find('\n')));
  auto stick = line["joysticks"][0];
  EXPECT_EQ(stick["name"], "Left Joystick");
  EXPECT_TRUE(stick["IsTouching"]);
  EXPECT_NEAR(stick["inputVector"]["x"].get<double>(), 0.234, 0.01);
  EXPECT_NEAR(stick["inputVector"]["y"].get<double>(), 0.088, 0.01);
}

TEST(Host, ScreenshotIsWrittenHeadless) {
  TempDir dir;
  std::string png = dir.file("shot.png");
  Result r = run("--headless --steps 20 --screen 320x200 --log-level error --settings " + dir.file("s.db") +
                 " --screenshot " + png + " --screenshot-step 10");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::ifstream in(png, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

TEST(Host, ObjectDumpListsEveryObjectWithItsPose) {
  TempDir dir;
  std::string dump = dir.file("objects.jsonl");
  Result r = run("--headless --scene demo --steps 5 --log-level error --settings " + dir.file("s.db") + " --dump-objects " + dump);
  ASSERT_EQ(r.exitCode, 0) << r.out;
  std::string text = slurp(dump);
  EXPECT_NE(text.find("\"name\":\"Ground\""), std::string::npos);
  EXPECT_NE(text.find("\"tag\":\"sol\""), std::string::npos);
  EXPECT_NE(text.find("\"position\":["), std::string::npos);
  EXPECT_NE(text.find("\"screenRect\":["), std::string::npos);  // the ground's collider, through the camera
}

}  // namespace
