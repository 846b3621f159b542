/*
 * Feeds one hash with the engine's state, then the sampled probes as JSON text, whose keys keep
 * insertion order.
 */
#include "app/run_hash.h"

#include "engine/engine.h"
#include "engine/host/state_hash.h"
#include "engine/host/trace.h"

namespace qv {

std::string runHash(const Engine& engine) {
  StateHash hash;
  hashEngineState(engine, hash);
  nlohmann::ordered_json counters;
  traceProbes().sampleInto(counters);
  hash.add(std::string_view(counters.dump()));
  return hash.hex();
}

}  // namespace qv
