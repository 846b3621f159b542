// The game's sounds by name, synthesised at start-up.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth.h"

namespace qv {

class ClipBank {
 public:
  // Every sound the game plays; logs how long building them took.
  static ClipBank standard();

  void add(std::string name, Clip clip);
  // Null for a name the bank does not have.
  const Clip* find(std::string_view name) const;
  std::vector<std::string> names() const;
  int size() const { return static_cast<int>(clips_.size()); }

 private:
  std::map<std::string, Clip, std::less<>> clips_;  // a map: clips never move once added
};

// One entry of the standard set: its name and how to build it.
struct ClipRecipe {
  const char* name;
  float peak;     // the loudest sample after building: sets how loud it is next to the others
  bool loops;     // played as a loop: its ends are left as they are, with no fade
  Samples (*build)(Synth& synth);
};
const std::vector<ClipRecipe>& standardRecipes();

}  // namespace qv
