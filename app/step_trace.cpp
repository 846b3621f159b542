/*
 * Decides after each step whether a trace line is written: a hashed step gets one whatever the
 * interval, another only when its number divides by every_, which must not be 0.
 */
#include "app/step_trace.h"

#include "engine/engine.h"

namespace qv {

std::unique_ptr<StepTrace> StepTrace::open(const std::string& path, int every, std::string* error) {
  // Every step may be due (trace or hash); this class picks the lines.
  std::unique_ptr<TraceWriter> writer = TraceWriter::open(path, 1, error);
  if (!writer) return nullptr;
  return std::unique_ptr<StepTrace>(new StepTrace(std::move(writer), every));
}

void StepTrace::afterStep(const Engine& engine, uint64_t steps, const std::string* hash) {
  if (hash) {
    std::string hex = *hash;
    // The hash joins the shared probes for this one line; left there, it would be repeated on
    // later ones.
    traceProbes().add("hash", [hex] { return nlohmann::ordered_json(hex); });
    write(engine, steps);
    traceProbes().remove("hash");
  } else if (steps % static_cast<uint64_t>(every_) == 0) {
    write(engine, steps);
  }
}

void StepTrace::write(const Engine& engine, uint64_t steps) {
  writer_->writeStep(static_cast<int>(steps), engine.time(), engine.activeSceneName(), traceProbes());
}

}  // namespace qv
