// Engine-internal: the renderer over SDL_Renderer, on a window or on an offscreen surface.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/render/renderer.h"

namespace qv {

class SdlRenderer final : public Renderer, private TextRasterizer {
 public:
  // Accelerated with vsync, falling back to software. Null, with a log line, when neither works.
  static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window);
  static std::unique_ptr<SdlRenderer> offscreen(PixelSize size);
  ~SdlRenderer() override;
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void beginFrame(Color clear) override;
  void submit(const DrawList& list) override;
  void present() override;
  PixelSize outputSize() const override;
  Color readPixel(int x, int y) override;
  bool saveScreenshot(const std::string& path, std::string* error = nullptr) override;
  TextCache* textCache() override { return &text_; }

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);

  TextureRef rasterize(std::string_view text, int renderSize, TextStyle style, int& width, int& height) override;
  void release(TextureRef texture) override;
  SDL_Texture* lookup(TextureRef texture) const;

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the offscreen target; null on a window
  std::vector<SDL_Texture*> textures_;  // by id - 1; null slots are free
  std::vector<uint32_t> freeIds_;
  std::vector<SDL_Vertex> scratch_;
  TextCache text_;
};

}  // namespace qv
