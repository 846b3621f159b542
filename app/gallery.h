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
};

struct GallerySheet {
  const char* name;
  std::vector<GalleryTile> (*tiles)();
};

// The sheets there are; add one by adding a row.
const std::vector<GallerySheet>& gallerySheets();

// Writes sheet `name` to `path` (PNG). Returns 0, or 2 with a message on stderr.
int runGallery(const std::string& name, const std::string& path);

}  // namespace qv
