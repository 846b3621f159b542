#include "app/gallery.h"

#include <algorithm>
#include <cstdio>

#include "content/scenes.h"
#include "core/arena_table.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/screen.h"
#include "engine/settings.h"

namespace qv {

namespace {

constexpr PixelSize kShot{1280, 720};
constexpr int kShrink = 4;  // each tile is the shot at a quarter of its size
constexpr int kColumns = 8;
constexpr int kMostSteps = 2000;  // to reach the tile's scene

bool shootTile(const GalleryTile& tile, Picture& sheet, int left, int top) {
  Engine::resetStatics();
  gameRandom().reseed(1);
  Screen::setSize(kShot.width, kShot.height);
  Engine engine;
  engine.input().setScreenSize(static_cast<float>(kShot.width), static_cast<float>(kShot.height));
  engine.setSettings(Settings::inMemory());
  addGameScenes(engine);
  if (!tile.start.start.empty() && !setQuickStart(tile.start)) return false;
  engine.loadScene(0);
  int steps = 0;
  while (engine.activeSceneName() != tile.scene && steps++ < kMostSteps) engine.runFrame(engine.fixedDeltaTime());
  if (engine.activeSceneName() != tile.scene) {
    logError("gallery: \"" + tile.label + "\" never reached the scene \"" + tile.scene + "\"");
    return false;
  }
  for (int i = 0; i < tile.steps; ++i) engine.runFrame(engine.fixedDeltaTime());

  std::unique_ptr<Renderer> renderer = createOffscreenRenderer(kShot);
  if (!renderer) return false;
  SceneRenderer scene(engine);
  DrawList list;
  list.setTextCache(renderer->textCache());
  scene.render(list);
  list.text(tile.label, {24, kShot.height - 24.0f}, 64, {1, 1, 1, 1}, {HAlign::Left, VAlign::Top});
  renderer->beginFrame(scene.clearColor());
  renderer->submit(list);

  // Each tile pixel is the mean of a block of the shot; the sheet's rows run top down.
  for (int y = 0; y < kShot.height / kShrink; ++y)
    for (int x = 0; x < kShot.width / kShrink; ++x) {
      Color sum{0, 0, 0, 0};
      for (int dy = 0; dy < kShrink; ++dy)
        for (int dx = 0; dx < kShrink; ++dx) {
          Color c = renderer->readPixel(x * kShrink + dx, kShot.height - 1 - (y * kShrink + dy));
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
        }
      float n = kShrink * kShrink;
      sheet.setPixelFromTop(left + x, top + y, {sum.r / n, sum.g / n, sum.b / n, 1});
    }
  Engine::resetStatics();
  return true;
}

std::vector<GalleryTile> arenaTiles() {
  std::vector<GalleryTile> tiles;
  for (const ArenaDef& arena : arenaTable()) {
    GalleryTile tile;
    tile.label = std::to_string(arena.map) + " " + arena.family;
    tile.start.start = "two-players";
    tile.start.map = arena.map;
    tile.start.lifeBars = lifeBarsForced(arena.map) ? 1 : 0;
    tile.scene = kDuelScene;
    tile.steps = 60;  // the fighters are still held; the fight camera has framed them
    tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace

const std::vector<GallerySheet>& gallerySheets() {
  static const std::vector<GallerySheet> sheets = {
      {"arenas", arenaTiles},
  };
  return sheets;
}

int runGallery(const std::string& name, const std::string& path) {
  const GallerySheet* sheet = nullptr;
  std::string names;
  for (const GallerySheet& s : gallerySheets()) {
    if (name == s.name) sheet = &s;
    names += (names.empty() ? "" : ", ") + std::string(s.name);
  }
  if (!sheet) {
    std::fprintf(stderr, "quorvane: error: --gallery: no sheet named '%s' (there are: %s)\n", name.c_str(), names.c_str());
    return 2;
  }
  setLogLevel(LogLevel::Warning);
  std::vector<GalleryTile> tiles = sheet->tiles();
  int tileW = kShot.width / kShrink, tileH = kShot.height / kShrink;
  int columns = std::min<int>(kColumns, static_cast<int>(tiles.size()));
  int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  Picture image{columns * tileW, rows * tileH, {}};
  image.argb.assign(static_cast<size_t>(image.width) * image.height, 0xff181818);
  for (size_t i = 0; i < tiles.size(); ++i) {
    int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    if (!shootTile(tiles[i], image, column * tileW, row * tileH))
      std::fprintf(stderr, "quorvane: gallery: tile \"%s\" could not be shot\n", tiles[i].label.c_str());
  }
  if (!savePicture(image, path)) {
    std::fprintf(stderr, "quorvane: error: --gallery: cannot write '%s'\n", path.c_str());
    return 2;
  }
  std::fprintf(stderr, "gallery: %zu tiles of \"%s\" in %s\n", tiles.size(), name.c_str(), path.c_str());
  return 0;
}

}  // namespace qv
