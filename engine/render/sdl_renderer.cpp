#include "engine/render/sdl_renderer.h"

#include <SDL_image.h>

#include "engine/log.h"
#include "engine/render/internal/png_file.h"
#include "engine/render/sdl_fonts.h"

namespace qv {

namespace {

uint8_t toByte(float v) { return static_cast<uint8_t>(clampValue(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

Color fromArgb(uint32_t argb) {
  auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xff) / 255.0f; };
  return {channel(16), channel(8), channel(0), channel(24)};
}

}  // namespace

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) {
    logInfo(std::string("no accelerated renderer (") + SDL_GetError() + "): drawing in software");
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    logError(std::string("no renderer for the window: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::offscreen(PixelSize size) {
  if (size.width <= 0 || size.height <= 0) {
    logError("an offscreen renderer needs a positive size, not " + std::to_string(size.width) + "x" +
             std::to_string(size.height));
    return nullptr;
  }
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!renderer) {
    logError(std::string("no offscreen renderer: ") + SDL_GetError());
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

std::unique_ptr<Renderer> createOffscreenRenderer(PixelSize size) { return SdlRenderer::offscreen(size); }

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), text_(*this) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  text_.clear();
  for (SDL_Texture* texture : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void SdlRenderer::beginFrame(Color clear) {
  SDL_SetRenderDrawColor(renderer_, toByte(clear.r), toByte(clear.g), toByte(clear.b), toByte(clear.a));
  SDL_RenderClear(renderer_);
}

void SdlRenderer::submit(const DrawList& list) {
  std::span<const DrawVertex> vertices = list.vertices();
  float height = static_cast<float>(outputSize().height);
  scratch_.resize(vertices.size());
  for (size_t i = 0; i < vertices.size(); ++i) {
    const DrawVertex& v = vertices[i];
    SDL_Vertex& out = scratch_[i];
    out.position = {v.position.x, height - v.position.y};  // SDL counts rows from the top
    out.color = {toByte(v.color.r), toByte(v.color.g), toByte(v.color.b), toByte(v.color.a)};
    out.tex_coord = {v.uv.x, v.uv.y};
  }
  const int* indices = list.indices().data();
  for (const DrawBatch& batch : list.batches()) {
    if (batch.indexCount == 0) continue;
    SDL_Texture* texture = lookup(batch.texture);
    if (batch.texture && !texture) continue;  // released since the list was made
    SDL_RenderGeometry(renderer_, texture, scratch_.data() + batch.firstVertex, batch.vertexCount,
                       indices + batch.firstIndex, batch.indexCount);
  }
}

void SdlRenderer::present() {
  if (!surface_) SDL_RenderPresent(renderer_);
  text_.endFrame();
}

PixelSize SdlRenderer::outputSize() const {
  PixelSize size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

Color SdlRenderer::readPixel(int x, int y) {
  PixelSize size = outputSize();
  if (x < 0 || y < 0 || x >= size.width || y >= size.height) return {0, 0, 0, 0};
  SDL_Rect rect{x, size.height - 1 - y, 1, 1};
  uint32_t pixel = 0;
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return {0, 0, 0, 0};
  return fromArgb(pixel);
}

bool SdlRenderer::saveScreenshot(const std::string& path, std::string* error) {
  PixelSize size = outputSize();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
  bool read = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
  bool ok = savePng(read ? shot : nullptr, path, error);
  SDL_FreeSurface(shot);
  return ok;
}

TextureRef SdlRenderer::rasterize(std::string_view text, int renderSize, TextStyle style, int& width, int& height) {
  TTF_Font* font = systemFont(style, renderSize);
  if (!font) return {};
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, terminatedText(text), SDL_Color{255, 255, 255, 255});
  if (!glyphs) {
    logDebug(std::string("text not rendered: ") + TTF_GetError());
    return {};
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, glyphs);
  width = glyphs->w;
  height = glyphs->h;
  SDL_FreeSurface(glyphs);
  if (!texture) {
    logDebug(std::string("text texture not made: ") + SDL_GetError());
    return {};
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);

  uint32_t id;
  if (!freeIds_.empty()) {
    id = freeIds_.back();
    freeIds_.pop_back();
    textures_[id - 1] = texture;
  } else {
    textures_.push_back(texture);
    id = static_cast<uint32_t>(textures_.size());
  }
  return TextureRef{id};
}

void SdlRenderer::release(TextureRef texture) {
  SDL_Texture* t = lookup(texture);
  if (!t) return;
  SDL_DestroyTexture(t);
  textures_[texture.id - 1] = nullptr;
  freeIds_.push_back(texture.id);
}

SDL_Texture* SdlRenderer::lookup(TextureRef texture) const {
  if (!texture || texture.id > textures_.size()) return nullptr;
  return textures_[texture.id - 1];
}

bool NullRenderer::saveScreenshot(const std::string& path, std::string* error) {
  std::string problem = path + ": not written (this run draws nothing)";
  if (error) *error = problem;
  else logWarning("screenshot " + problem);
  return false;
}

}  // namespace qv
