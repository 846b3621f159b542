// Text: strings rendered with the system font into cached textures, and measured for layout.
// Sizes are pixel heights of the font (its em size); a measured box is one line high, a little taller.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math.h"

namespace qv {

enum class TextStyle { Regular, Bold };
enum class HAlign { Left, Center, Right };
enum class VAlign { Bottom, Middle, Top };

// Which point of the text box sits at the position it is drawn at.
struct TextAlign {
  HAlign horizontal = HAlign::Left;
  VAlign vertical = VAlign::Bottom;
};

// A texture owned by a renderer; id 0 is none.
struct TextureRef {
  uint32_t id = 0;
  constexpr explicit operator bool() const { return id != 0; }
  constexpr bool operator==(const TextureRef&) const = default;
};

// The box `text` takes at that size, in pixels: zero when no font could be loaded.
Vec2 measureText(std::string_view text, float pixelHeight, TextStyle style = TextStyle::Regular);

// Whether the font files loaded. The first failure logs one warning; text then draws nothing.
bool fontsAvailable();

// Points the text at other font files (packaging, tests). Fonts reopen on next use.
void setFontPaths(std::string regular, std::string bold);
// Back to the system DejaVu Sans.
void resetFontPaths();

// Whole pixel sizes render as they are; others render at a nearby size and scale, so a zooming
// camera does not fill the cache with one texture per frame.
int textRenderSize(float pixelHeight);

// Makes the textures a TextCache keeps. The renderer implements it over its own device.
class TextRasterizer {
 public:
  virtual ~TextRasterizer() = default;
  // Renders white text at a whole pixel size; sets its size. None when nothing could be drawn.
  virtual TextureRef rasterize(std::string_view text, int renderSize, TextStyle style, int& width, int& height) = 0;
  virtual void release(TextureRef texture) = 0;
};

// What drawing a string needs: its texture and its size on screen.
struct TextImage {
  TextureRef texture;
  Vec2 size;
};

// Rendered strings by text, size and style. Entries used since the last endFrame() are kept; past
// the pixel budget the least recently used others are released.
class TextCache {
 public:
  explicit TextCache(TextRasterizer& rasterizer, int64_t budgetPixels = 4 << 20);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  TextImage image(std::string_view text, float pixelHeight, TextStyle style = TextStyle::Regular);
  // Renders every size at the nearest whole pixel and shows it unscaled, for a renderer that copies
  // an unscaled texture much faster than it scales one: text drawn at most half a pixel smaller or
  // larger, and one texture per whole size a zooming camera passes through.
  void setWholeSizes(bool on) { wholeSizes_ = on; }
  // Call once a frame, after the frame's draw lists were submitted.
  void endFrame();
  void clear();

  void setBudget(int64_t pixels) { budget_ = pixels; }
  int entryCount() const { return static_cast<int>(entries_.size()); }
  int64_t pixelCount() const { return pixels_; }

 private:
  struct Entry {
    TextureRef texture;
    int width = 0, height = 0, renderSize = 0;
    uint64_t lastUsed = 0;
  };

  TextRasterizer& rasterizer_;
  std::unordered_map<std::string, Entry> entries_;
  std::string key_;  // reused, so lookups do not allocate
  int64_t budget_;
  int64_t pixels_ = 0;
  uint64_t frame_ = 1;
  bool wholeSizes_ = false;
};

}  // namespace qv
