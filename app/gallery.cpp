#include "app/gallery.h"

#include "app/exit_codes.h"
#include <algorithm>
#include <cstdio>
#include <optional>

#include "content/scenes.h"
#include "content/weapon_defs.h"
#include "core/arena_table.h"
#include "core/loadout.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/host/text_file.h"
#include "engine/log.h"
#include "engine/platform/output_file.h"
#include "engine/random.h"
#include "engine/render/draw_list.h"
#include "engine/render/picture.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_renderer.h"
#include "engine/scene/screen.h"
#include "engine/settings.h"
#include "fighter/joystick.h"

namespace qv {

namespace {

constexpr PixelSize kShot{1280, 720};
constexpr float kLabelLeft = 170;  // past the fight's "<" in the top left corner
constexpr int kMostSteps = 2000;  // to reach the tile's scene

// Blue pushes right and Red left, towards each other; or both let go.
void pushSticks(Engine& engine, bool push) {
  for (Joystick* stick : engine.findBehaviours<Joystick>()) {
    float x = stick->side() == Joystick::Side::Left ? 0.25f : -0.25f;
    stick->inputVector = push ? Vec3{x, 0.05f, 0} : Vec3{};
    stick->IsTouching = push;
  }
}

bool shootTile(const GalleryTile& tile, int shrink, Picture& sheet, int left, int top) {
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
  for (int i = 0; i < tile.steps; ++i) {
    int toGo = tile.steps - i;
    if (toGo == tile.flickBefore || toGo == tile.flickBefore - 3) pushSticks(engine, toGo == tile.flickBefore);
    engine.runFrame(engine.fixedDeltaTime());
  }

  std::unique_ptr<Renderer> renderer = createOffscreenRenderer(kShot);
  if (!renderer) return false;
  SceneRenderer scene(engine);
  DrawList list;
  list.setTextCache(renderer->textCache());
  scene.render(list);
  list.text(tile.label, {kLabelLeft, kShot.height - 24.0f}, 48, {1, 1, 1, 1}, {HAlign::Left, VAlign::Top});
  renderer->beginFrame(scene.clearColor());
  renderer->submit(list);

  // Each tile pixel is the mean of a block of the shot; the sheet's rows run top down.
  for (int y = 0; y < kShot.height / shrink; ++y)
    for (int x = 0; x < kShot.width / shrink; ++x) {
      Color sum{0, 0, 0, 0};
      for (int dy = 0; dy < shrink; ++dy)
        for (int dx = 0; dx < shrink; ++dx) {
          Color c = renderer->readPixel(x * shrink + dx, kShot.height - 1 - (y * shrink + dy));
          sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
        }
      float n = shrink * shrink;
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

// Most power hits show best just after the flick; the axe's rock rises from the ground only once the
// axe has leapt and struck it (shot earlier, the tile shows no power hit at all).
int flickStepsBeforeTheShot(int weapon) {
  constexpr int kAxe = 19;
  return weapon == kAxe ? 80 : 12;
}

// Every weapon that is built, both sides holding it, mid power hit on the plain field.
std::vector<GalleryTile> weaponTiles() {
  std::vector<GalleryTile> tiles;
  for (const WeaponDef& def : kWeaponDefs) {
    if (!def.build) continue;
    GalleryTile tile;
    const WeaponEntry* entry = weaponEntry(def.number);
    tile.label = std::to_string(def.number) + " " + (entry ? entry->weapon : "?");
    tile.start.start = "two-players";
    tile.start.map = 0;
    tile.start.weaponBlue = def.number;
    tile.start.weaponRed = def.number;
    tile.scene = kDuelScene;
    tile.steps = 330;  // past the start lock and the sword's first full meter
    tile.flickBefore = flickStepsBeforeTheShot(def.number);
    tiles.push_back(tile);
  }
  return tiles;
}

}  // namespace

const std::vector<GallerySheet>& gallerySheets() {
  static const std::vector<GallerySheet> sheets = {
      {"arenas", arenaTiles},
      {"weapons", weaponTiles, 2, 4},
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
    std::fprintf(stderr, "quorvane: error: --gallery: no sheet named %s (there are: %s)\n", shownText(name).c_str(), names.c_str());
    return exit_code::kBadInput;
  }
  if (std::optional<std::string> problem = unwritablePath(path)) {
    std::fprintf(stderr, "quorvane: error: --gallery: %s\n", problem->c_str());
    return exit_code::kOutputFailed;
  }
  std::vector<GalleryTile> tiles = sheet->tiles();
  int tileW = kShot.width / sheet->shrink, tileH = kShot.height / sheet->shrink;
  int columns = std::min<int>(sheet->columns, static_cast<int>(tiles.size()));
  int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  Picture image{columns * tileW, rows * tileH, {}};
  image.argb.assign(static_cast<size_t>(image.width) * image.height, 0xff181818);
  for (size_t i = 0; i < tiles.size(); ++i) {
    int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    if (!shootTile(tiles[i], sheet->shrink, image, column * tileW, row * tileH))
      std::fprintf(stderr, "quorvane: gallery: tile \"%s\" could not be shot\n", tiles[i].label.c_str());
  }
  std::string error;
  if (!savePicture(image, path, &error)) {
    std::fprintf(stderr, "quorvane: error: --gallery: %s\n", error.c_str());
    return exit_code::kOutputFailed;
  }
  std::fprintf(stderr, "gallery: %zu tiles of \"%s\" in %s\n", tiles.size(), name.c_str(), path.c_str());
  return 0;
}

}  // namespace qv
