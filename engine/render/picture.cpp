/*
 * Reads and writes single pixels of an image held in memory, and loads and saves it through SDL
 * surfaces. Pixels are 32-bit values with alpha in the top byte, then red, green and blue, stored
 * row by row from the top with no padding. Loading converts to that layout, so the accessors and
 * saving need no other format.
 */
#include "engine/render/picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/log.h"
#include "engine/render/internal/png_file.h"

namespace qv {

Color Picture::pixelFromTop(int x, int row) const {
  // Outside the picture reads as transparent black. Checking before the casts matters, as a
  // negative index would turn into a huge size_t.
  if (x < 0 || row < 0 || x >= width || row >= height) return {0, 0, 0, 0};
  uint32_t p = argb[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  auto channel = [p](int shift) { return static_cast<float>((p >> shift) & 0xff) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

void Picture::setPixelFromTop(int x, int row, Color color) {
  if (x < 0 || row < 0 || x >= width || row >= height) return;
  auto channel = [](float v, int shift) {
    // Clamping keeps a channel from spilling into its neighbours, and adding 0.5 rounds to
    // nearest: 0.5 becomes 128, which reads back as about 0.502.
    return static_cast<uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f) << shift;
  };
  argb[static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(x)] =
      channel(color.a, 24) | channel(color.r, 16) | channel(color.g, 8) | channel(color.b, 0);
}

std::optional<Picture> loadPicture(const std::string& path) {
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    logWarning("image " + path + " not read: " + IMG_GetError());
    return std::nullopt;
  }
  SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  // The source is released before the check, so a failed conversion does not leak it.
  SDL_FreeSurface(loaded);
  if (!converted) {
    logWarning("image " + path + " not converted: " + SDL_GetError());
    return std::nullopt;
  }
  Picture image;
  image.width = converted->w;
  image.height = converted->h;
  image.argb.resize(static_cast<size_t>(image.width) * static_cast<size_t>(image.height));
  SDL_LockSurface(converted);
  for (int row = 0; row < image.height; ++row) {
    // Rows are copied one at a time because the surface's pitch may be wider than width * 4, while
    // argb is tightly packed.
    const auto* src = static_cast<const uint8_t*>(converted->pixels) + static_cast<ptrdiff_t>(row) * converted->pitch;
    std::memcpy(&image.argb[static_cast<size_t>(row) * static_cast<size_t>(image.width)], src,
                static_cast<size_t>(image.width) * 4);
  }
  SDL_UnlockSurface(converted);
  SDL_FreeSurface(converted);
  return image;
}

bool savePicture(const Picture& picture, const std::string& path, std::string* error) {
  // SDL reads the pixels in place; it does not change them.
  void* pixels = const_cast<uint32_t*>(picture.argb.data());
  // The surface borrows the picture's memory, so the picture must outlive it; freeing the surface
  // leaves the pixels alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels, picture.width, picture.height, 32, picture.width * 4,
                                                            SDL_PIXELFORMAT_ARGB8888);
  bool ok = savePng(surface, path, error);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace qv
