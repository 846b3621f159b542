// A fingerprint of the whole simulation: two runs that agree on it agree on every body's pose and
// velocity, every object's transform and active flag, the clock and the game's random generator. The
// host mixes in the game's own counters (its trace probes) before printing it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace qv {

class Engine;

// 64-bit FNV-1a over exact bytes: floats go in bit for bit, so -0 and 0 differ, as they do to the solver.
class StateHash {
 public:
  void addBytes(const void* data, size_t size);
  void add(uint64_t value) { addBytes(&value, sizeof value); }
  void add(int value) { add(static_cast<uint64_t>(static_cast<int64_t>(value))); }
  void add(bool value) { add(static_cast<uint64_t>(value)); }
  void add(float value) { addBytes(&value, sizeof value); }
  void add(double value) { addBytes(&value, sizeof value); }
  // Length first, so "ab"+"c" and "a"+"bc" differ.
  void add(std::string_view text);

  uint64_t value() const { return value_; }
  // Sixteen lower-case hex digits.
  std::string hex() const;

 private:
  uint64_t value_ = 14695981039346656037ull;
};

// Adds the engine's state: step count, game clock, time scale, active scene, the game generator's
// state, and every loaded object (name, active flag, transform, and its body's pose and velocity).
void hashEngineState(const Engine& engine, StateHash& hash);

}  // namespace qv
