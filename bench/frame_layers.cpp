/*
 * Sorts the components that draw into layers, and measures or draws a frame with one of them
 * showing. LayerSplit walks the scene once and keeps a pointer to each piece's shown flag with the
 * value it had; showOnly then writes through those pointers. The engine's objects must therefore
 * outlive the split, and pieces created later are not covered. drawSoftwareFrame and
 * rasterisedScreens work on whatever the flags leave visible.
 */
#include "frame_layers.h"

#include <algorithm>
#include <set>

#include "core/layers.h"
#include "engine/object.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/drawable.h"
#include "engine/scene/text_label.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "modes/arena_sky.h"
#include "modes/parralax.h"

namespace qv::bench {

namespace {

const GameObject& rootOf(const GameObject& o) {
  const GameObject* at = &o;
  while (at->parent()) at = at->parent();
  return *at;
}

bool isBodyLayer(int layer) { return layer == layer::kBlueBody || layer == layer::kRedBody; }

// The layer of a world drawable, from the objects it hangs under.
FrameLayer worldLayer(const GameObject& o, const std::set<const GameObject*>& fighterRoots) {
  if (o.name() == "Sky") return FrameLayer::Sky;
  // The nearest matching ancestor decides, the object itself first. Fighters are tested only after
  // the whole climb, so a weapon hanging in a fighter's tree counts as Weapons.
  for (const GameObject* at = &o; at; at = at->parent()) {
    if (at->get<Parralax>()) return FrameLayer::Parallax;
    if (at->tag() == "arme") return FrameLayer::Weapons;
    if (at->get<ArenaSky>()) return FrameLayer::Arena;
  }
  return fighterRoots.count(&rootOf(o)) ? FrameLayer::Fighters : FrameLayer::Other;
}

}  // namespace

LayerSplit::LayerSplit(Engine& engine) {
  // A fighter is the tree its ragdoll's bodies hang in.
  std::set<const GameObject*> fighterRoots;
  // A pass of its own, because worldLayer needs the complete set of roots before the first
  // drawable is sorted.
  engine.forEachObject([&](GameObject& o) {
    if (isBodyLayer(o.layer())) fighterRoots.insert(&rootOf(o));
  });
  engine.forEachObject([&](GameObject& o) {
    for (auto& c : o.components()) {
      bool text = dynamic_cast<const Text*>(c.get()) || dynamic_cast<const TextLabel*>(c.get());
      if (auto* g = dynamic_cast<Graphic*>(c.get())) {
        pieces_.push_back({&g->shown, g->shown, text ? FrameLayer::Text : FrameLayer::Ui});
      } else if (auto* d = dynamic_cast<Drawable*>(c.get())) {
        FrameLayer layer = text                                        ? FrameLayer::Text
                           : d->sortingLayer() == std::string_view("UI") ? FrameLayer::Ui
                                                                         : worldLayer(o, fighterRoots);
        pieces_.push_back({&d->shown, d->shown, layer});
      }
    }
  });
}

LayerSplit::~LayerSplit() { showOnly(std::nullopt); }

void LayerSplit::showOnly(std::optional<FrameLayer> layer) {
  // Starts from the recorded flag, not the current one, so calls can follow each other in any
  // order and a piece hidden at construction stays hidden.
  for (Piece& p : pieces_) *p.shown = p.wasShown && (!layer || p.layer == *layer);
}

void drawSoftwareFrame(SceneRenderer& scene, Renderer& renderer, DrawList& list, bool drawScene) {
  list.clear();
  list.setTextCache(renderer.textCache());
  // When skipped, the list stays empty and the renderer has only the clear to do.
  if (drawScene) scene.render(list, 1);
  renderer.beginFrame(scene.clearColor());
  renderer.submit(list);
}

double rasterisedScreens(const DrawList& list, int width, int height) {
  std::span<const DrawVertex> vertices = list.vertices();
  std::span<const int> indices = list.indices();
  double pixels = 0;
  for (const DrawBatch& batch : list.batches()) {
    const DrawVertex* v = vertices.data() + batch.firstVertex;
    for (int i = 0; i + 2 < batch.indexCount; i += 3) {
      // Indices count from the batch's first vertex, which is why v is offset by it.
      const int* t = indices.data() + batch.firstIndex + i;
      float x0 = std::min({v[t[0]].position.x, v[t[1]].position.x, v[t[2]].position.x});
      float x1 = std::max({v[t[0]].position.x, v[t[1]].position.x, v[t[2]].position.x});
      float y0 = std::min({v[t[0]].position.y, v[t[1]].position.y, v[t[2]].position.y});
      float y1 = std::max({v[t[0]].position.y, v[t[1]].position.y, v[t[2]].position.y});
      // Both edges are clamped, so a box from -100 to 300 counts 300 wide and one wholly off the
      // screen counts 0.
      double w = std::clamp(x1, 0.0f, float(width)) - std::clamp(x0, 0.0f, float(width));
      double h = std::clamp(y1, 0.0f, float(height)) - std::clamp(y0, 0.0f, float(height));
      pixels += w * h;
    }
  }
  // Overlaps add up: a full-screen rectangle made of two triangles gives 2, as each one's box is
  // the whole screen.
  return pixels / (double(width) * height);
}

}  // namespace qv::bench
