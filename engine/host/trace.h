// The run trace: one JSON object a line, written at chosen physics steps, so two runs can be compared
// byte for byte and tests can read what happened.
//
// Lines and probe values are nlohmann::ordered_json: keys keep the order they were added in, so the
// same run always prints the same bytes. A probe may return a plain nlohmann::json too; it converts.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qv {

// Named values the game wants in the trace, sampled each time a line is written.
class TraceProbes {
 public:
  using Probe = std::function<nlohmann::ordered_json()>;

  // Replaces a probe of the same name, keeping its place. The names "step", "time" and "scene"
  // belong to the line itself and are refused with a warning.
  void add(std::string name, Probe probe);
  void remove(const std::string& name);
  void clear();
  bool empty() const { return probes_.empty(); }

  // Adds every probe's value under its name, in registration order. A probe that throws gives null
  // and a warning; the rest of the line is still written.
  void sampleInto(nlohmann::ordered_json& line) const;

 private:
  std::vector<std::pair<std::string, Probe>> probes_;
};

// The process-wide registry the game's behaviours add their probes to.
TraceProbes& traceProbes();

class TraceWriter {
 public:
  // `path` "-" writes to stdout. Lines are written for steps where step % every == 0 (every >= 1).
  // Returns nullptr and sets *error if the file cannot be opened or `every` is below 1.
  static std::unique_ptr<TraceWriter> open(const std::string& path, int every, std::string* error);
  ~TraceWriter();

  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // Writes {"step":N,"time":T,"scene":"name", ...probes} if this step is due. `time` is game time in seconds.
  void writeStep(int step, double time, std::string_view scene, const TraceProbes& probes);
  void flush();
  // Flushes; false when any line could not be written.
  bool finish();

  int every() const { return every_; }

  // The line writeStep would write, without the newline.
  static std::string formatLine(int step, double time, std::string_view scene, const TraceProbes& probes);

 private:
  TraceWriter(std::unique_ptr<std::ostream> owned, std::ostream& out, std::string path, int every);

  std::unique_ptr<std::ostream> owned_;
  std::ostream& out_;
  std::string path_;
  int every_;
  bool reportedFailure_ = false;
};

}  // namespace qv
