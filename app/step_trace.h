// The run's trace: one JSON line per traced step, and a line with the state hash on every hashed step.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/host/trace.h"

namespace qv {

class Engine;

class StepTrace {
 public:
  // Null with *error set when the file cannot be opened.
  static std::unique_ptr<StepTrace> open(const std::string& path, int every, std::string* error);

  // A hashed step is always written, with the hash; the others every `every` steps.
  void afterStep(const Engine& engine, uint64_t steps, const std::string* hash);
  // Flushes what is left; false when any line could not be written.
  bool finish() { return writer_->finish(); }

 private:
  StepTrace(std::unique_ptr<TraceWriter> writer, int every) : writer_(std::move(writer)), every_(every) {}
  void write(const Engine& engine, uint64_t steps);

  std::unique_ptr<TraceWriter> writer_;
  int every_;
};

}  // namespace qv
