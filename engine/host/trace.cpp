/*
 * Samples registered probes into JSON objects and writes one line per due step to a file or to
 * stdout. The probes sit in a registry shared by the process, and a writer is handed the registry
 * to sample on each call. The line's own keys are set before the probes are sampled, so they come
 * first. A probe that throws a std::exception costs only its own value, and a failed stream is
 * logged once and reported again by finish.
 */
#include "engine/host/trace.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <iostream>

#include "engine/log.h"

namespace qv {

namespace {

bool isLineKey(std::string_view name) { return name == "step" || name == "time" || name == "scene"; }

}  // namespace

void TraceProbes::add(std::string name, Probe probe) {
  if (isLineKey(name)) {
    logWarning("trace: probe name '" + name + "' is taken by the trace line itself; probe ignored");
    return;
  }
  // Replacing in place keeps the registration order, and with it the order of the keys on a line.
  auto it = std::find_if(probes_.begin(), probes_.end(), [&](const auto& p) { return p.first == name; });
  if (it != probes_.end()) {
    it->second = std::move(probe);
  } else {
    probes_.emplace_back(std::move(name), std::move(probe));
  }
}

void TraceProbes::remove(const std::string& name) {
  probes_.erase(std::remove_if(probes_.begin(), probes_.end(), [&](const auto& p) { return p.first == name; }),
                probes_.end());
}

void TraceProbes::clear() { probes_.clear(); }

void TraceProbes::sampleInto(nlohmann::ordered_json& line) const {
  for (const auto& [name, probe] : probes_) {
    try {
      line[name] = probe ? probe() : nullptr;
    } catch (const std::exception& e) {
      logWarning("trace: probe '" + name + "' failed: " + e.what());
      line[name] = nullptr;
    }
  }
}

TraceProbes& traceProbes() {
  // Built on the first call, so code that registers a probe during static initialisation finds it
  // ready.
  static TraceProbes probes;
  return probes;
}

TraceWriter::TraceWriter(std::unique_ptr<std::ostream> owned, std::ostream& out, std::string path, int every)
    : owned_(std::move(owned)), out_(out), path_(std::move(path)), every_(every) {}

TraceWriter::~TraceWriter() { flush(); }

std::unique_ptr<TraceWriter> TraceWriter::open(const std::string& path, int every, std::string* error) {
  auto fail = [&](std::string message) -> std::unique_ptr<TraceWriter> {
    if (error) *error = std::move(message);
    return nullptr;
  };
  if (every < 1) return fail("trace: every must be at least 1, got " + std::to_string(every));
  // Nothing is owned here: stdout is borrowed, so the writer flushes it but never closes it.
  if (path == "-") return std::unique_ptr<TraceWriter>(new TraceWriter(nullptr, std::cout, path, every));
  auto file = std::make_unique<std::ofstream>(path, std::ios::binary | std::ios::trunc);
  if (!*file) return fail(path + ": cannot open the trace file for writing (" + std::strerror(errno) + ")");
  // Taken before the move below; the stream keeps its address when its unique_ptr changes hands.
  std::ostream& out = *file;
  return std::unique_ptr<TraceWriter>(new TraceWriter(std::move(file), out, path, every));
}

std::string TraceWriter::formatLine(int step, double time, std::string_view scene, const TraceProbes& probes) {
  nlohmann::ordered_json line;
  line["step"] = step;
  line["time"] = time;
  line["scene"] = std::string(scene);
  probes.sampleInto(line);
  // Replace bad UTF-8 rather than throw: a trace line is never worth stopping the game for.
  return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void TraceWriter::writeStep(int step, double time, std::string_view scene, const TraceProbes& probes) {
  // With every at 5, steps 0, 5 and 10 are written.
  if (step % every_ != 0) return;
  out_ << formatLine(step, time, scene, probes) << '\n';
  // A failed stream stays failed, so without the flag every later due line would log the error
  // again.
  if (!out_ && !reportedFailure_) {
    logError("trace: writing to " + path_ + " failed; later lines are lost");
    reportedFailure_ = true;
  }
}

void TraceWriter::flush() { out_.flush(); }

bool TraceWriter::finish() {
  // Buffered text may fail only when it is pushed out, so the state is read after the flush.
  out_.flush();
  return out_.good() && !reportedFailure_;
}

}  // namespace qv
