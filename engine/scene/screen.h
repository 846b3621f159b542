// The size in pixels of what the game draws to. The host sets it at start and on every resize;
// cameras and overlay canvases read it, so a layout computed in a behaviour's start is already right.
#pragma once

namespace qv {

struct ScreenSize {
  int width = 1280;
  int height = 720;
};

class Screen {
 public:
  static int width() { return size().width; }
  static int height() { return size().height; }
  static ScreenSize size();
  // Refuses (with a log line) sizes that are not positive; the old size stays.
  static void setSize(int width, int height);
};

}  // namespace qv
