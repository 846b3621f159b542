// The game's window: resizable, high-DPI, with a borderless fullscreen toggle. It owns the
// renderer that draws into it and turns the system's events into PlatformEvents.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/events.h"
#include "engine/render/renderer.h"

namespace qv {

// Which of SDL's renderers draws into the window. Automatic takes the accelerated one, except on a
// machine without a GPU, where it takes whichever draws a frame faster.
enum class WindowRenderer { Automatic, Accelerated, Software };

struct WindowConfig {
  std::string title = "Quorvane";
  int width = 1280, height = 720;  // in the desktop's units; the drawable may have more pixels
  bool fullscreen = false;
  WindowRenderer renderer = WindowRenderer::Automatic;
};

class Window {
 public:
  // Null, with a log line, when no window can be made (no display, no video driver).
  static std::unique_ptr<Window> open(const WindowConfig& config);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Everything that happened since the last call. The list is reused: read it before calling again.
  const std::vector<PlatformEvent>& pollEvents();

  // A borderless window over the whole display, also with no window manager. F11 arrives as an
  // event; the host decides to toggle.
  void setFullscreen(bool on);
  bool fullscreen() const;
  void toggleFullscreen() { setFullscreen(!fullscreen()); }

  Renderer& renderer();
  // The drawable size in real pixels: what pointer positions and the renderer use.
  PixelSize pixelSize() const;

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace qv
