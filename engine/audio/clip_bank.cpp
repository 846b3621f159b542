#include "engine/audio/clip_bank.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/log.h"

namespace qv {

namespace {

// Each clip's noise has its own seed, so changing one recipe leaves the others as they were.
uint32_t seedFor(std::string_view name) {
  uint32_t h = 2166136261u;  // FNV-1a
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return h ? h : 1;
}

}  // namespace

ClipBank ClipBank::standard() {
  auto began = std::chrono::steady_clock::now();
  const std::vector<ClipRecipe>& recipes = standardRecipes();
  std::vector<Clip> built(recipes.size());
  // Recipes share nothing, so they build side by side; each has its own seed, so the result
  // is the same whichever thread builds what.
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < recipes.size(); i = next++) {
      Synth synth(seedFor(recipes[i].name));
      built[i].samples = recipes[i].build(synth);
      if (!recipes[i].loops) Synth::fadeEdges(built[i].samples);
      Synth::normalize(built[i].samples, recipes[i].peak);
    }
  };
  unsigned helpers = std::min(std::thread::hardware_concurrency(), 8u);
  std::vector<std::thread> threads;
  for (unsigned t = 1; t < helpers; ++t) threads.emplace_back(work);
  work();
  for (std::thread& t : threads) t.join();

  ClipBank bank;
  for (size_t i = 0; i < recipes.size(); ++i) bank.add(recipes[i].name, std::move(built[i]));
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
  char line[96];
  std::snprintf(line, sizeof line, "%d sounds built in %.1f ms", bank.size(), ms);
  logInfo(line);
  return bank;
}

void ClipBank::add(std::string name, Clip clip) { clips_.insert_or_assign(std::move(name), std::move(clip)); }

const Clip* ClipBank::find(std::string_view name) const {
  auto it = clips_.find(name);
  return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> ClipBank::names() const {
  std::vector<std::string> out;
  out.reserve(clips_.size());
  for (const auto& [name, clip] : clips_) out.push_back(name);
  return out;
}

}  // namespace qv
