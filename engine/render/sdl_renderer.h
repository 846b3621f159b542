// Engine-internal: the renderer over SDL_Renderer, on a window or on an offscreen surface.
#pragma once

#include <SDL.h>

#include <memory>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace qv {

class SdlRenderer final : public Renderer, private TextRasterizer {
 public:
  // Accelerated (waiting for the display's refresh on a GPU), falling back to software, as `choice`
  // says. Null, with a log line, when neither works.
  static std::unique_ptr<SdlRenderer> forWindow(SDL_Window* window, WindowRenderer choice);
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
  bool waitsForDisplay() const override { return vsync_; }

 private:
  SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface);
  static std::unique_ptr<SdlRenderer> create(SDL_Window* window, Uint32 flags);
  // An OpenGL renderer whose OpenGL draws on the CPU (Mesa's llvmpipe and the like): no GPU.
  bool onSoftwareOpenGl() const;
  // Wall time of a frame much like the fight's: a full screen of shapes, presented.
  double probeFrameSeconds();

  TextureRef rasterize(std::string_view text, int renderSize, TextStyle style, int& width, int& height) override;
  void release(TextureRef texture) override;
  SDL_Texture* lookup(TextureRef texture) const;
  void submitSoftware(const SDL_Vertex* vertices, const int* indices, int indexCount);
  void findRectangles(const DrawList& list);
  void findHiddenFeet(PixelSize screen);
  void clearUncovered(bool knowsFeet);
  void fillVisible(size_t which, PixelSize screen);
  void queueVisible(size_t which);
  static void boxPixels(float low, float high, int& first, int& count);
  void submitTexturedSoftware(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                              int indexCount);
  static bool uprightRectangle(const SDL_Vertex* vertices, const int* six, SDL_FRect& box, SDL_Rect* source = nullptr,
                               PixelSize texture = {});
  void fillRectangle(SDL_Rect fill, SDL_Color color, SDL_Texture* glass, PixelSize screen);
  SDL_Texture* solidTexture(SDL_Color color, PixelSize screen);

  // Translucent rectangles at least this many pixels large are copied from a solid texture.
  static constexpr int kLargeFill = 64 * 64;
  // On OpenGL, opaque triangles and rectangles at least this many pixels large are drawn unblended.
  static constexpr float kUnblendedArea = 64 * 64;
  struct Glass {
    uint32_t rgb;
    PixelSize size;
    SDL_Texture* texture;
  };

  SDL_Renderer* renderer_;
  SDL_Surface* surface_;  // the offscreen target; null on a window
  bool software_ = false;  // SDL's own rasteriser, offscreen or on a window
  bool vsync_ = false;  // present() waits for the display's refresh
  // On OpenGL the clear waits for the frame's first list, which says what of the screen it covers.
  bool clearPending_ = false;
  SDL_Color clear_{};
  std::vector<SDL_Texture*> textures_;  // by id - 1; null slots are free
  std::vector<uint32_t> freeIds_;
  std::vector<SDL_Vertex> scratch_;
  std::vector<SDL_Vertex> run_;  // the triangles of one untextured draw call, three corners each
  std::vector<Glass> glass_;  // solid textures of the colours of large translucent rectangles
  // The upright rectangles of the list being submitted, in drawing order: filled only where nothing
  // opaque drawn later covers them.
  struct Rectangle {
    const int* indices;  // its six in the list
    SDL_FRect box;
    SDL_Rect fill;  // the pixels the software rasteriser gives it
    SDL_Color color;
    float visibleBottom;  // rows from here down are hidden by later opaque rectangles standing on the screen's foot
  };
  std::vector<Rectangle> rectangles_;
  std::vector<size_t> covers_;  // those opaque and large enough to hide others, in drawing order
  size_t nextRectangle_ = 0;
  std::vector<SDL_Rect> pieces_;
  std::vector<SDL_FRect> floatPieces_;
  // Per pixel column, the top of what later opaque rectangles standing on the screen's foot cover.
  std::vector<float> feet_;
  TextCache text_;
};

}  // namespace qv
