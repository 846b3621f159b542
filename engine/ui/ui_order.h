// The order UI draws in, which is also the order touches see it (reversed: the last drawn is on top).
// Canvases: camera-space ones, then overlays, each by sorting order, then scene order. Inside a
// canvas: depth first, parents before children, siblings in order. A nested canvas is its own entry.
#pragma once

#include <vector>

namespace qv {

class Engine;
class Canvas;
class Graphic;

struct CanvasDraw {
  Canvas* canvas = nullptr;
  std::vector<Graphic*> graphics;  // visible ones, back to front
};

void collectUi(Engine& engine, std::vector<CanvasDraw>& out);

}  // namespace qv
