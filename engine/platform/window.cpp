/*
 * Opens an SDL window with its renderer and turns SDL's event queue into a list of PlatformEvents.
 * `Window` is a thin shell: the state lives in `Impl`, which `open` fills step by step and whose
 * destructor undoes those steps in reverse. On each poll, `translate` routes an SDL event to a
 * handler that appends at most one PlatformEvent, or drops it. Finger and pad ids run from 1, so 0
 * can mean "not followed" in both tables. Pointer positions leave here in drawable pixels with y
 * up, while SDL gives them top down.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>

#include "engine/log.h"
#include "engine/render/sdl_renderer.h"

namespace qv {

namespace {

// Real fingers get small ids, 1 and up, for as long as they touch; 0 is the mouse.
class FingerIds {
 public:
  // A finger already held keeps its id, so a repeated down cannot take a second slot. Otherwise
  // the lowest free slot is used: with 1 and 2 touching, lifting 1 makes the next finger 1 again.
  int acquire(SDL_TouchID device, SDL_FingerID finger) {
    if (int id = find(device, finger)) return id;
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (!slots_[i].used) {
        slots_[i] = {true, device, finger};
        return static_cast<int>(i) + 1;
      }
    }
    return 0;  // more fingers than the game follows
  }
  int find(SDL_TouchID device, SDL_FingerID finger) const {
    for (size_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].used && slots_[i].device == device && slots_[i].finger == finger) return static_cast<int>(i) + 1;
    }
    return 0;
  }
  // The range check makes releasing 0 or an unknown id harmless. Device and finger stay in the
  // slot, but `find` looks at `used` first.
  void release(int id) {
    if (id >= 1 && id <= static_cast<int>(slots_.size())) slots_[static_cast<size_t>(id - 1)].used = false;
  }
  void clear() {
    for (Slot& s : slots_) s.used = false;
  }

 private:
  struct Slot {
    bool used = false;
    SDL_TouchID device = 0;
    SDL_FingerID finger = 0;
  };
  // Ids therefore run from 1 to 10. An eleventh finger gets 0 and stays unheard until it lifts,
  // because its moves and its up find no slot either.
  std::array<Slot, 10> slots_;
};

// Open game controllers by pad number: a new pad takes the smallest free number.
class Pads {
 public:
  // Must run while SDL's controller subsystem is still up, which is why `~Impl` resets the pads
  // before quitting it.
  ~Pads() {
    for (SDL_GameController*& c : open_)
      if (c) SDL_GameControllerClose(c), c = nullptr;
  }
  // Takes SDL's device index, not the instance id that `find` expects. If the pad cannot be opened
  // its slot stays null, so the number remains free.
  int add(int deviceIndex) {
    for (size_t i = 0; i < open_.size(); ++i) {
      if (open_[i]) continue;
      open_[i] = SDL_GameControllerOpen(deviceIndex);
      if (!open_[i]) {
        logWarning(std::string("a game controller could not be opened: ") + SDL_GetError());
        return 0;
      }
      // A slot can be reused, and without this the new pad would start with the stick position of
      // the one that left.
      sticks_[i] = {};
      return static_cast<int>(i) + 1;
    }
    return 0;  // more pads than the game follows
  }
  // The pad's number for an SDL instance id, or 0.
  int find(SDL_JoystickID id) const {
    for (size_t i = 0; i < open_.size(); ++i)
      if (open_[i] && SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open_[i])) == id) return static_cast<int>(i) + 1;
    return 0;
  }
  // `pad` must be a nonzero result of `find`: there is no range check, and 0 would index before
  // the array. Nulling the slot frees the number.
  void remove(int pad) {
    SDL_GameController*& c = open_[static_cast<size_t>(pad - 1)];
    SDL_GameControllerClose(c);
    c = nullptr;
  }
  // Keeps the left stick's two axes together, y up; returns the whole stick.
  Vec2 axis(int pad, Uint8 axis, Sint16 value) {
    Vec2& stick = sticks_[static_cast<size_t>(pad - 1)];
    // SDL's range is lopsided, -32768 to 32767, so the lowest value divides to just under -1 and
    // is clamped. A value of 16384 gives about 0.5.
    float v = std::max(-1.0f, static_cast<float>(value) / 32767.0f);
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = v;
    // SDL counts the stick's y as positive downwards, hence the sign change.
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -v;
    return stick;
  }

 private:
  std::array<SDL_GameController*, kMaxPads> open_{};
  std::array<Vec2, kMaxPads> sticks_{};
};

// Leaves `out` untouched and returns false for buttons the game has no name for; `translatePad`
// then drops the event.
bool padButtonOf(Uint8 button, PadButton& out) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A: out = PadButton::South; return true;
    case SDL_CONTROLLER_BUTTON_BACK: out = PadButton::Back; return true;
    case SDL_CONTROLLER_BUTTON_START: out = PadButton::Start; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: out = PadButton::Up; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: out = PadButton::Down; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: out = PadButton::Left; return true;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: out = PadButton::Right; return true;
    default: return false;
  }
}

}  // namespace

struct Window::Impl {
  SDL_Window* window = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
  std::vector<PlatformEvent> events;
  FingerIds fingers;
  // Null when the controller subsystem did not start; `~Impl` also reads it to know whether there
  // is a subsystem to quit.
  std::unique_ptr<Pads> pads;
  bool mouseDown = false;
  bool fullscreen = false;
  // Only meaningful while `fullscreen` is true.
  SDL_Rect windowed{};  // the window's place before fullscreen

  // Order matters: controllers close before their subsystem quits, the renderer goes before the
  // window it draws into, and video goes last. It also cleans up when `open` gives up halfway, so
  // the window may be null here.
  ~Impl() {
    if (pads) {
      pads.reset();
      SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
    renderer.reset();
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  PixelSize pixels() const {
    PixelSize size;
    SDL_GetWindowSizeInPixels(window, &size.width, &size.height);
    return size;
  }

  // Mouse positions come in window units, top down.
  Vec2 fromMouse(int x, int y) const {
    // The scale is drawable pixels per window unit. In a 1280x720 window with a 2560x1440
    // drawable, the mouse at (100, 50) becomes (200, 1440 - 100) = (200, 1340). A zero window size
    // falls back to a scale of 1 instead of dividing by zero.
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    PixelSize px = pixels();
    float sx = w > 0 ? static_cast<float>(px.width) / static_cast<float>(w) : 1;
    float sy = h > 0 ? static_cast<float>(px.height) / static_cast<float>(h) : 1;
    return {static_cast<float>(x) * sx, static_cast<float>(px.height) - static_cast<float>(y) * sy};
  }

  // Finger positions come as fractions of the window, top down.
  Vec2 fromFinger(float x, float y) const {
    // With a 2560x1440 drawable, (0.25, 0.25) becomes (640, 1080).
    PixelSize px = pixels();
    return {x * static_cast<float>(px.width), (1 - y) * static_cast<float>(px.height)};
  }

  void push(PlatformEventType type) {
    PlatformEvent e;
    e.type = type;
    events.push_back(e);
  }

  void pushPointer(PlatformEventType type, int finger, Vec2 position) {
    PlatformEvent e;
    e.type = type;
    e.finger = finger;
    e.position = position;
    events.push_back(e);
  }

  void translate(const SDL_Event& e) {
    switch (e.type) {
      case SDL_QUIT: push(PlatformEventType::Quit); break;
      case SDL_WINDOWEVENT: translateWindow(e.window); break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: translateKey(e.key); break;
      case SDL_CONTROLLERDEVICEADDED:
      case SDL_CONTROLLERDEVICEREMOVED:
      case SDL_CONTROLLERAXISMOTION:
      case SDL_CONTROLLERBUTTONDOWN:
      case SDL_CONTROLLERBUTTONUP: translatePad(e); break;

      case SDL_MOUSEBUTTONDOWN:
        // Only the left button of a real mouse counts, and a second down without an up between is
        // ignored, so pointer 0 gets strictly paired events.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || mouseDown) break;
        mouseDown = true;
        pushPointer(PlatformEventType::PointerDown, 0, fromMouse(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        // Hovering is not reported: moves pass only while the button is held.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown) break;
        pushPointer(PlatformEventType::PointerMove, 0, fromMouse(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONUP:
        // An up with no down on record, such as one after focus loss reset `mouseDown`, is
        // dropped.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown) break;
        mouseDown = false;
        pushPointer(PlatformEventType::PointerUp, 0, fromMouse(e.button.x, e.button.y));
        break;

      case SDL_FINGERDOWN: {
        int id = fingers.acquire(e.tfinger.touchId, e.tfinger.fingerId);
        if (id) pushPointer(PlatformEventType::PointerDown, id, fromFinger(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERMOTION: {
        int id = fingers.find(e.tfinger.touchId, e.tfinger.fingerId);
        if (id) pushPointer(PlatformEventType::PointerMove, id, fromFinger(e.tfinger.x, e.tfinger.y));
        break;
      }
      case SDL_FINGERUP: {
        int id = fingers.find(e.tfinger.touchId, e.tfinger.fingerId);
        if (!id) break;
        pushPointer(PlatformEventType::PointerUp, id, fromFinger(e.tfinger.x, e.tfinger.y));
        // Released only after the up is queued, so that the event carries the id; a later down in
        // the same poll may reuse it.
        fingers.release(id);
        break;
      }
      default: break;
    }
  }

  void translateWindow(const SDL_WindowEvent& w) {
    switch (w.event) {
      case SDL_WINDOWEVENT_FOCUS_LOST:
        // Touches are canceled on focus loss; forget ours so a late up does not end a new touch.
        mouseDown = false;
        fingers.clear();
        // No PointerUp is queued for the pointers just forgotten, so the reader of the list must
        // end its own touches on FocusLost.
        push(PlatformEventType::FocusLost);
        break;
      case SDL_WINDOWEVENT_FOCUS_GAINED: push(PlatformEventType::FocusGained); break;
      case SDL_WINDOWEVENT_MINIMIZED: push(PlatformEventType::Minimized); break;
      case SDL_WINDOWEVENT_RESTORED: push(PlatformEventType::Restored); break;
      // SDL sends this for every size change, including those made by `setFullscreen`. The event's
      // own numbers are in window units, so the drawable is asked for its pixels instead.
      case SDL_WINDOWEVENT_SIZE_CHANGED: {
        PlatformEvent e;
        e.type = PlatformEventType::Resized;
        PixelSize px = pixels();
        e.width = px.width;
        e.height = px.height;
        events.push_back(e);
        break;
      }
      default: break;
    }
  }

  void translateKey(const SDL_KeyboardEvent& k) {
    // Holding a key down gives one KeyPressed, not a stream of them.
    if (k.repeat) return;
    PlatformEvent e;
    e.type = k.type == SDL_KEYDOWN ? PlatformEventType::KeyPressed : PlatformEventType::KeyReleased;
    SDL_Keycode code = k.keysym.sym;
    // SDLK_AC_BACK is what Android's back button sends.
    if (code == SDLK_ESCAPE || code == SDLK_AC_BACK) {
      e.key = Key::Back;
    } else if (code == SDLK_F11) {
      e.key = Key::ToggleFullscreen;
    } else if (code == SDLK_UP) {
      e.key = Key::Up;
    } else if (code == SDLK_DOWN) {
      e.key = Key::Down;
    } else if (code == SDLK_LEFT) {
      e.key = Key::Left;
    } else if (code == SDLK_RIGHT) {
      e.key = Key::Right;
    } else if (code == SDLK_RETURN || code == SDLK_KP_ENTER) {
      e.key = Key::Enter;
    } else if ((code >= SDLK_a && code <= SDLK_z) || (code >= SDLK_0 && code <= SDLK_9)) {
      e.key = Key::Character;
      // SDL's keycodes for these keys equal their ASCII codes, so the cast is exact. Modifiers
      // play no part: Shift with A still gives 'a'.
      e.character = static_cast<char>(code);
    } else {
      return;
    }
    events.push_back(e);
  }

  void translatePad(const SDL_Event& s) {
    if (!pads) return;
    PlatformEvent e;
    switch (s.type) {
      case SDL_CONTROLLERDEVICEADDED:
        e.type = PlatformEventType::PadAdded;
        e.pad = pads->add(s.cdevice.which);  // here `which` is a device index
        break;
      case SDL_CONTROLLERDEVICEREMOVED:
        e.type = PlatformEventType::PadRemoved;
        // From here on `which` is an instance id, which `find` maps to the pad number. That has to
        // happen before `remove`, since `find` sees only open pads.
        e.pad = pads->find(s.cdevice.which);
        if (e.pad) pads->remove(e.pad);
        break;
      case SDL_CONTROLLERAXISMOTION:
        if (s.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX && s.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return;
        e.type = PlatformEventType::PadStick;
        e.pad = pads->find(s.caxis.which);
        // SDL reports one axis at a time, but the event carries the whole stick: with x at 0.5, a
        // change of y alone still sends x as 0.5.
        if (e.pad) e.position = pads->axis(e.pad, s.caxis.axis, s.caxis.value);
        break;
      default:
        e.type = s.type == SDL_CONTROLLERBUTTONDOWN ? PlatformEventType::PadButtonDown : PlatformEventType::PadButtonUp;
        e.pad = pads->find(s.cbutton.which);
        if (!padButtonOf(s.cbutton.button, e.button)) return;
        break;
    }
    // Pad 0 means a pad that was over the limit, failed to open or is unknown; none of its events
    // get out.
    if (e.pad) events.push_back(e);
  }
};

std::unique_ptr<Window> Window::open(const WindowConfig& config) {
  // Mouse and touch stay two separate streams: no fake touches from the mouse, no fake clicks
  // from fingers.
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    logError(std::string("no display: ") + SDL_GetError());
    return nullptr;
  }
  // From here on `~Impl` undoes the video start, so the early returns below need no cleanup of
  // their own.
  auto impl = std::make_unique<Impl>();
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  impl->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(config.width, 1), std::max(config.height, 1), flags);
  if (!impl->window) {
    logError(std::string("no window: ") + SDL_GetError());
    return nullptr;
  }
  impl->renderer = SdlRenderer::forWindow(impl->window, config.renderer);
  if (!impl->renderer) return nullptr;
  // Pads are welcome but not needed: pads already plugged in arrive as added events.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0)
    impl->pads = std::make_unique<Pads>();
  else
    logWarning(std::string("no game controllers: ") + SDL_GetError());
  // The constructor is private, out of reach of std::make_unique.
  auto opened = std::unique_ptr<Window>(new Window(std::move(impl)));
  if (config.fullscreen) opened->setFullscreen(true);
  return opened;
}

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because deleting `Impl` needs its full definition, which the header does not have.
Window::~Window() = default;

const std::vector<PlatformEvent>& Window::pollEvents() {
  impl_->events.clear();
  SDL_Event e;
  while (SDL_PollEvent(&e)) impl_->translate(e);
  return impl_->events;
}

// Fullscreen is a borderless window laid over the whole display, placed and sized by us rather
// than asked of a window manager: with no window manager (a bare X server) the system's own
// fullscreen flag resizes nothing, yet reports the display's size.
void Window::setFullscreen(bool on) {
  Impl& w = *impl_;
  // Also protects the saved place: a second call with true would overwrite `windowed` with the
  // fullscreen bounds.
  if (on == w.fullscreen) return;
  if (on) {
    SDL_GetWindowPosition(w.window, &w.windowed.x, &w.windowed.y);
    SDL_GetWindowSize(w.window, &w.windowed.w, &w.windowed.h);
    // SDL gives a negative index on failure; display 0 is used then.
    int display = std::max(SDL_GetWindowDisplayIndex(w.window), 0);
    SDL_Rect bounds;
    // Asked before the window is touched, so a failure leaves both the window and the flag as they
    // were.
    if (SDL_GetDisplayBounds(display, &bounds) != 0) {
      logWarning(std::string("fullscreen not changed: ") + SDL_GetError());
      return;
    }
    SDL_SetWindowBordered(w.window, SDL_FALSE);
    SDL_SetWindowPosition(w.window, bounds.x, bounds.y);
    SDL_SetWindowSize(w.window, bounds.w, bounds.h);
  } else {
    SDL_SetWindowBordered(w.window, SDL_TRUE);
    SDL_SetWindowSize(w.window, w.windowed.w, w.windowed.h);
    SDL_SetWindowPosition(w.window, w.windowed.x, w.windowed.y);
  }
  SDL_RaiseWindow(w.window);
  w.fullscreen = on;
}

bool Window::fullscreen() const { return impl_->fullscreen; }

// Never null behind the reference: `open` returns no Window without a renderer. The reference
// lasts as long as the Window.
Renderer& Window::renderer() { return *impl_->renderer; }

PixelSize Window::pixelSize() const { return impl_->pixels(); }

}  // namespace qv
