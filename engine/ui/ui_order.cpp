/*
 * Rebuilds the draw list in two passes: active canvases are gathered and sorted, then each one's
 * subtree is walked for shown graphics. Filling comes last, so the sort moves only empty lists.
 */
#include "engine/ui/ui_order.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace qv {

namespace {
void collectGraphics(GameObject& o, CanvasDraw& into, bool isRoot) {
  if (!o.activeInHierarchy()) return;
  // The walk starts on the canvas itself; without isRoot it would stop there and find nothing.
  if (!isRoot && o.get<Canvas>()) return;  // drawn as its own canvas
  for (auto& c : o.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->shown) into.graphics.push_back(g);
  for (GameObject* child : o.children()) collectGraphics(*child, into, false);
}

int modeRank(const Canvas* c) { return c->mode == CanvasMode::ScreenOverlay ? 1 : 0; }
}  // namespace

void collectUi(Engine& engine, std::vector<CanvasDraw>& out) {
  out.clear();
  engine.forEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (Canvas* c = o.get<Canvas>()) out.push_back({c, {}});
  });
  // Stable, so canvases equal in rank and sortingOrder keep the order they were visited in.
  std::stable_sort(out.begin(), out.end(), [](const CanvasDraw& a, const CanvasDraw& b) {
    if (modeRank(a.canvas) != modeRank(b.canvas)) return modeRank(a.canvas) < modeRank(b.canvas);
    return a.canvas->sortingOrder < b.canvas->sortingOrder;
  });
  for (CanvasDraw& d : out) collectGraphics(d.canvas->object(), d, true);
}

}  // namespace qv
