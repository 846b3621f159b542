// Contact sheets: one picture made of small screenshots of the game, each taken headless in this
// process from a fresh start, for looking over many scenes at once (`./quorvane gallery NAME FILE`).
#pragma once

#include <string>
#include <vector>

#include "core/quick_start.h"

namespace qv {

// One picture of a sheet: the game quick-started with `start` (empty `start.start`: no fight, the
// first scene) and shot `steps` steps after `scene` came up.
struct GalleryTile {
  std::string label;
  QuickStart start;
  std::string scene;
  int steps = 1;
  // When at least 0: both sticks are pushed forward this many steps before the shot and let go 3 steps
  // later, so the shot shows the weapons' power hits under way.
  int flickBefore = -1;
};

struct GallerySheet {
  const char* name;
  std::vector<GalleryTile> (*tiles)();
  int shrink = 4;  // each tile is a 1280x720 shot at 1/shrink of its size
  int columns = 8;
};

// The sheets there are; add one by adding a row.
const std::vector<GallerySheet>& gallerySheets();

// Writes sheet `name` to `path` (PNG). Returns 0, or 2 with a message on stderr.
int runGallery(const std::string& name, const std::string& path);

}  // namespace qv
