/*
 * Opens fonts on demand and measures text with them. One shared cache, built on first use, keeps
 * an open font for each face and pixel size, and the font library itself starts with the first
 * lookup of a positive size. Changing the paths closes the open fonts, so a pointer from
 * systemFont() must not be kept across that.
 */
#include <map>
#include <string>

#include "engine/log.h"
#include "engine/render/sdl_fonts.h"

namespace qv {

namespace {

struct FontFace {
  std::string path;
  std::map<int, TTF_Font*> sizes;
  bool failed = false;  // warned once; not retried until the paths change
};

struct Fonts {
  FontFace faces[2];
  bool ttfStarted = false;
  bool ttfFailed = false;

  Fonts() { resetPaths(); }
  // Fonts must be closed while the library is still running, so closeAll() comes before
  // TTF_Quit().
  ~Fonts() {
    closeAll();
    if (ttfStarted) TTF_Quit();
  }

  void resetPaths() {
    setPaths(QV_FONT_PATH, QV_FONT_BOLD_PATH);
  }

  void setPaths(std::string regular, std::string bold) {
    closeAll();
    faces[0].path = std::move(regular);
    faces[1].path = std::move(bold);
  }

  void closeAll() {
    for (FontFace& face : faces) {
      for (auto& [size, font] : face.sizes) TTF_CloseFont(font);
      face.sizes.clear();
      // The new path gets a fresh try. ttfFailed is left alone, so a library that failed to start
      // stays off.
      face.failed = false;
    }
  }

  TTF_Font* get(TextStyle style, int size) {
    if (size <= 0 || !startTtf()) return nullptr;
    FontFace& face = faces[style == TextStyle::Bold ? 1 : 0];
    if (face.failed) return nullptr;
    auto it = face.sizes.find(size);
    if (it != face.sizes.end()) return it->second;
    TTF_Font* font = TTF_OpenFont(face.path.c_str(), size);
    if (!font) {
      // The flag covers the whole face: after one size fails, no size of it is returned.
      face.failed = true;
      logWarning("font " + face.path + " could not be opened (" + TTF_GetError() + "): text will not be drawn");
      return nullptr;
    }
    face.sizes.emplace(size, font);
    return font;
  }

  bool startTtf() {
    if (ttfStarted) return true;
    if (ttfFailed) return false;
    if (TTF_Init() != 0) {
      ttfFailed = true;
      logWarning(std::string("the font library did not start (") + TTF_GetError() + "): text will not be drawn");
      return false;
    }
    ttfStarted = true;
    return true;
  }
};

Fonts& fonts() {
  static Fonts instance;
  return instance;
}

}  // namespace

TTF_Font* systemFont(TextStyle style, int pixelSize) { return fonts().get(style, pixelSize); }

// The pointer is good only until the next call, which overwrites the shared buffer.
const char* terminatedText(std::string_view text) {
  static std::string buffer;
  buffer.assign(text);
  return buffer.c_str();
}

Vec2 measureText(std::string_view text, float pixelHeight, TextStyle style) {
  int size = textRenderSize(pixelHeight);
  TTF_Font* font = systemFont(style, size);
  // A size of zero or less also ends here, before the division by size below.
  if (!font) return {};
  int w = 0, h = 0;
  if (text.empty()) {
    h = TTF_FontHeight(font);
  } else if (TTF_SizeUTF8(font, terminatedText(text), &w, &h) != 0) {
    return {};
  }
  // The font is opened at a whole size and the result scaled: size 32 for a height of 24 gives
  // 0.75.
  float scale = pixelHeight / static_cast<float>(size);
  return Vec2{static_cast<float>(w), static_cast<float>(h)} * scale;
}

bool fontsAvailable() {
  return systemFont(TextStyle::Regular, 16) != nullptr && systemFont(TextStyle::Bold, 16) != nullptr;
}

void setFontPaths(std::string regular, std::string bold) { fonts().setPaths(std::move(regular), std::move(bold)); }

void resetFontPaths() { fonts().resetPaths(); }

}  // namespace qv
