// Pictures on disk: screenshots read back by tests and tools, contact sheets written by tools.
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
  void setPixelFromTop(int x, int row, Color color);
  // The game's convention: row 0 at the bottom.
  Color pixel(int x, int y) const { return pixelFromTop(x, height - 1 - y); }
};

// Any format SDL_image reads. Nothing, with a log line, when the file is missing or unreadable.
std::optional<Picture> loadPicture(const std::string& path);

// Writes a PNG; false when it cannot be written, with *error set ("PATH: why") or a log line.
bool savePicture(const Picture& picture, const std::string& path, std::string* error = nullptr);

}  // namespace qv
