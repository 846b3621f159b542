// Puts draw lists on a screen. A frame is beginFrame, any number of submits, present.
//
// Pixels everywhere: origin at the bottom left, y up.
#pragma once

#include <memory>
#include <string>

#include "engine/math.h"
#include "engine/render/draw_list.h"

namespace qv {

struct PixelSize {
  int width = 0, height = 0;
  constexpr bool operator==(const PixelSize&) const = default;
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void beginFrame(Color clear) = 0;
  virtual void submit(const DrawList& list) = 0;
  virtual void present() = 0;

  // The drawable size in real pixels (larger than the window's size on a high-DPI screen).
  virtual PixelSize outputSize() const = 0;
  // The colour drawn at a pixel this frame; transparent black outside the output. Slow: for tests.
  virtual Color readPixel(int x, int y) = 0;
  // Writes this frame as a PNG. On a window call it before present(). False on failure, with *error
  // set ("PATH: why"), or with a log line when error is null.
  virtual bool saveScreenshot(const std::string& path, std::string* error = nullptr) = 0;

  // Where draw lists get their text; null when this renderer draws no text.
  virtual TextCache* textCache() { return nullptr; }

  // Whether present() waits for the display's refresh, so its time is not all work.
  virtual bool waitsForDisplay() const { return false; }
};

// Draws nothing: headless runs without screenshots.
class NullRenderer final : public Renderer {
 public:
  explicit NullRenderer(PixelSize size = {1280, 720}) : size_(size) {}
  void beginFrame(Color) override {}
  void submit(const DrawList&) override {}
  void present() override {}
  PixelSize outputSize() const override { return size_; }
  void setOutputSize(PixelSize size) { size_ = size; }
  Color readPixel(int, int) override { return {0, 0, 0, 0}; }
  bool saveScreenshot(const std::string& path, std::string* error = nullptr) override;

 private:
  PixelSize size_;
};

// Draws in memory with the software rasteriser: needs no display, and the same lists always give
// the same pixels. Null, with a log line, if the surface cannot be made.
std::unique_ptr<Renderer> createOffscreenRenderer(PixelSize size);

}  // namespace qv
