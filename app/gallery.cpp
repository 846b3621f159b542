#include "app/gallery.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "content/scenes.h"
#include "core/arena_table.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/render/draw_list.h"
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

struct Image {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;
  void put(int x, int y, Color c) {
    uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
    p[0] = static_cast<uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255 + 0.5f);
    p[1] = static_cast<uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255 + 0.5f);
    p[2] = static_cast<uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255 + 0.5f);
  }
};

// --- A small PNG writer: uncompressed deflate blocks, so it needs no library.
uint32_t crc32(const uint8_t* data, size_t size, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xedb88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < size; ++i) crc = table[(crc ^ data[i]) & 0xff] ^ (crc >> 8);
  return ~crc;
}

void putBig(std::vector<uint8_t>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

void chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  putBig(png, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  putBig(png, crc32(body.data(), body.size()));
}

bool writePng(const Image& image, const std::string& path) {
  std::vector<uint8_t> raw;
  size_t row = static_cast<size_t>(image.width) * 3;
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter
    raw.insert(raw.end(), image.rgb.begin() + static_cast<long>(y * row), image.rgb.begin() + static_cast<long>((y + 1) * row));
  }
  std::vector<uint8_t> zlib = {0x78, 0x01};
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) a = (a + byte) % 65521, b = (b + a) % 65521;
  for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
    size_t n = std::min<size_t>(65535, raw.size() - at);
    zlib.push_back(at + n >= raw.size() ? 1 : 0);
    zlib.push_back(static_cast<uint8_t>(n));
    zlib.push_back(static_cast<uint8_t>(n >> 8));
    zlib.push_back(static_cast<uint8_t>(~n));
    zlib.push_back(static_cast<uint8_t>(~n >> 8));
    zlib.insert(zlib.end(), raw.begin() + static_cast<long>(at), raw.begin() + static_cast<long>(at + n));
  }
  putBig(zlib, (b << 16) | a);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  putBig(header, static_cast<uint32_t>(image.width));
  putBig(header, static_cast<uint32_t>(image.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB
  chunk(png, "IHDR", header);
  chunk(png, "IDAT", zlib);
  chunk(png, "IEND", {});
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
  return static_cast<bool>(file);
}

// --- The tiles.
bool shootTile(const GalleryTile& tile, Image& sheet, int left, int top) {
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
      sheet.put(left + x, top + y, {sum.r / n, sum.g / n, sum.b / n, 1});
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
  Image image{columns * tileW, rows * tileH, {}};
  image.rgb.assign(static_cast<size_t>(image.width) * image.height * 3, 24);
  for (size_t i = 0; i < tiles.size(); ++i) {
    int column = static_cast<int>(i) % columns, row = static_cast<int>(i) / columns;
    if (!shootTile(tiles[i], image, column * tileW, row * tileH))
      std::fprintf(stderr, "quorvane: gallery: tile \"%s\" could not be shot\n", tiles[i].label.c_str());
  }
  if (!writePng(image, path)) {
    std::fprintf(stderr, "quorvane: error: --gallery: cannot write '%s'\n", path.c_str());
    return 2;
  }
  std::fprintf(stderr, "gallery: %zu tiles of \"%s\" in %s\n", tiles.size(), name.c_str(), path.c_str());
  return 0;
}

}  // namespace qv
