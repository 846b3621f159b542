// The fight frame split into the layers a player sees, so the bench can say what each one costs:
// every drawable and UI graphic of the scene is put in one layer, and the frame can be drawn with
// only one layer shown.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/engine.h"

namespace qv {
class DrawList;
class Renderer;
class SceneRenderer;
}

namespace qv::bench {

enum class FrameLayer { Sky, Parallax, Arena, Fighters, Weapons, Ui, Text, Other };
inline constexpr int kFrameLayers = 8;
inline constexpr std::array<const char*, kFrameLayers> kFrameLayerNames{"sky",     "parallax", "arena", "fighters",
                                                                        "weapons", "UI",       "text",  "other"};

// Every drawable and UI graphic of the scene as it is now, with its layer and its own shown flag.
class LayerSplit {
 public:
  explicit LayerSplit(Engine& engine);
  ~LayerSplit();  // gives every piece its own shown flag back

  // Shows only the pieces of `layer` (those that were shown), or all of them again with nullopt.
  void showOnly(std::optional<FrameLayer> layer);

 private:
  struct Piece {
    bool* shown;
    bool wasShown;
    FrameLayer layer;
  };
  std::vector<Piece> pieces_;
};

// One frame without its update: the scene's draw list (none when `scene` is false) and the renderer's
// work on it, as the host draws.
void drawSoftwareFrame(SceneRenderer& scene, Renderer& renderer, DrawList& list, bool drawScene = true);

// The screens' worth of pixels the rasteriser visits for `list`: each triangle's bounding box,
// clipped to a screen of `width` x `height`, summed and divided by the screen's area.
double rasterisedScreens(const DrawList& list, int width, int height);

}  // namespace qv::bench
