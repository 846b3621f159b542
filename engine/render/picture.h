// Pictures read back from disk: screenshots checked by tests and tools.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/math.h"

namespace qv {

struct Picture {
  int width = 0, height = 0;
  std::vector<uint32_t> argb;  // rows as stored in the file: the top row first

  Color pixelFromTop(int x, int row) const;
  // The game's convention: row 0 at the bottom.
  Color pixel(int x, int y) const { return pixelFromTop(x, height - 1 - y); }
};

// Any format SDL_image reads. Nothing, with a log line, when the file is missing or unreadable.
std::optional<Picture> loadPicture(const std::string& path);

}  // namespace qv
