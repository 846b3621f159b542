/*
 * Covers how named probes are sampled into a JSON line and how a writer puts such lines into a
 * file. Probes are registered first and called only when a line is due; their values follow the
 * line's own step, time and scene keys. The tests compare exact text, because traces of equal runs
 * must be identical byte for byte.
 */
#include "engine/host/trace.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/log.h"
#include "tests/support/log_guard.h"

namespace qv {
namespace {

// Binary mode keeps line endings as written, so the comparison is exact on each platform.
std::string readAll(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

struct CapturedLog {
  CapturedLog() {
    // The sink captures this object, so the destructor must replace it before the lines are gone.
    // Each line is copied into a string because a view does not own its text.
    setLogSink([this](LogLevel, std::string_view line) { lines.emplace_back(line); });
  }
  ~CapturedLog() { test::restoreLogGuard(); }
  std::vector<std::string> lines;
};

TEST(TraceProbes, KeepRegistrationOrderAndReplaceInPlace) {
  TraceProbes probes;
  probes.add("zeta", [] { return 1; });
  // An ordered object keeps "b" before "a"; the plain JSON type would sort the keys.
  probes.add("alpha", [] { return nlohmann::ordered_json{{"b", 2}, {"a", 1}}; });
  probes.add("mid", [] { return "x"; });
  // Adding a known name swaps the function but keeps the slot, so 9 is printed ahead of "alpha".
  probes.add("zeta", [] { return 9; });
  probes.remove("mid");
  probes.remove("not there");

  nlohmann::ordered_json line;
  probes.sampleInto(line);
  EXPECT_EQ(line.dump(), R"({"zeta":9,"alpha":{"b":2,"a":1}})");

  probes.clear();
  EXPECT_TRUE(probes.empty());
}

TEST(TraceProbes, RefuseLineKeysAndSurviveAThrowingProbe) {
  CapturedLog log;
  TraceProbes probes;
  // The line already has a "step" key, so this probe is refused with a log entry and the 3 passed
  // in stands.
  probes.add("step", [] { return 42; });
  // A throwing probe yields null and a log entry, and the probes after it still run.
  probes.add("broken", []() -> nlohmann::ordered_json { throw std::runtime_error("no fighter"); });
  probes.add("after", [] { return nlohmann::json{{"plain", true}}; });

  EXPECT_EQ(TraceWriter::formatLine(3, 0.06, "arena", probes),
            R"({"step":3,"time":0.06,"scene":"arena","broken":null,"after":{"plain":true}})");
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("'step'"), std::string::npos);
  EXPECT_NE(log.lines[1].find("no fighter"), std::string::npos);
}

TEST(TraceWriter, WritesDueStepsAsIdenticalLines) {
  std::string first = testing::TempDir() + "qv_trace_a.jsonl";
  std::string second = testing::TempDir() + "qv_trace_b.jsonl";
  TraceProbes probes;
  int sampled = 0;
  // The value counts the calls: 0.3 at step 4 shows that the skipped steps 1 and 3 did not sample
  // the probe.
  probes.add("x", [&] { return 0.1 * ++sampled; });

  for (const std::string& path : {first, second}) {
    sampled = 0;
    std::string error;
    // With an interval of 2, steps 0, 2 and 4 are written. The writer is destroyed at the end of
    // each pass, before either file is read back.
    std::unique_ptr<TraceWriter> writer = TraceWriter::open(path, 2, &error);
    ASSERT_NE(writer, nullptr) << error;
    for (int step = 0; step <= 4; ++step) writer->writeStep(step, step * 0.02, "demo \xff", probes);
  }
  std::string text = readAll(first);
  // The byte 0xff is not valid UTF-8 and comes out as the replacement character, ef bf bd. The
  // long last number is what 0.1 * 3 gives in doubles, printed with enough digits to read back
  // exactly.
  EXPECT_EQ(text,
            "{\"step\":0,\"time\":0.0,\"scene\":\"demo \xef\xbf\xbd\",\"x\":0.1}\n"
            "{\"step\":2,\"time\":0.04,\"scene\":\"demo \xef\xbf\xbd\",\"x\":0.2}\n"
            "{\"step\":4,\"time\":0.08,\"scene\":\"demo \xef\xbf\xbd\",\"x\":0.30000000000000004}\n");
  EXPECT_EQ(readAll(second), text);
  std::remove(first.c_str());
  std::remove(second.c_str());
}

TEST(TraceWriter, OpenFailsWithAClearMessage) {
  std::string error;
  std::string path = testing::TempDir() + "qv_no_such_dir/trace.jsonl";
  EXPECT_EQ(TraceWriter::open(path, 1, &error), nullptr);
  // Finding the text at position 0 makes this a prefix test, leaving room for a reason that
  // follows.
  EXPECT_EQ(error.rfind(path + ": cannot open the trace file for writing", 0), 0u) << error;

  EXPECT_EQ(TraceWriter::open(testing::TempDir() + "qv_trace_c.jsonl", 0, &error), nullptr);
  EXPECT_EQ(error, "trace: every must be at least 1, got 0");
}

}  // namespace
}  // namespace qv
