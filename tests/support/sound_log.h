// Records the one-shot clips played while it lives, in order.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/sound_output.h"

namespace qv::test {

struct SoundLog : SoundOutput {
  std::vector<std::string> played;

  // Registers this object's own address, which is why copying is deleted below.
  SoundLog() { setSoundOutput(this); }
  // Clears the output rather than putting an earlier one back, so two logs must not overlap.
  ~SoundLog() override { setSoundOutput(nullptr); }
  SoundLog(const SoundLog&) = delete;
  SoundLog& operator=(const SoundLog&) = delete;

  void playOnce(std::string_view clip, float) override { played.emplace_back(clip); }
  // Loops leave no entry in played; each start returns 0.
  int startLoop(std::string_view, float) override { return 0; }
  void setLoopVolume(int, float) override {}
  void stopLoop(int) override {}

  long count(std::string_view clip) const { return std::count(played.begin(), played.end(), clip); }
};

}  // namespace qv::test
