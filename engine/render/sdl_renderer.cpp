#include "engine/render/sdl_renderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string_view>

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

std::unique_ptr<SdlRenderer> SdlRenderer::create(SDL_Window* window, Uint32 flags) {
  // SDL's software renderer draws into the window's surface, which SDL would otherwise show through
  // an OpenGL texture where OpenGL is present: on a CPU-drawn OpenGL that doubles the frame's cost.
  if (flags & SDL_RENDERER_SOFTWARE) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
  return renderer ? std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr)) : nullptr;
}

std::unique_ptr<SdlRenderer> SdlRenderer::forWindow(SDL_Window* window, WindowRenderer choice) {
  std::unique_ptr<SdlRenderer> renderer;
  if (choice != WindowRenderer::Software) {
    renderer = create(window, SDL_RENDERER_ACCELERATED);
    if (!renderer) logInfo(std::string("no accelerated renderer (") + SDL_GetError() + "): drawing in software");
  }
  bool onCpu = renderer && renderer->onSoftwareOpenGl();
  if (renderer && choice == WindowRenderer::Automatic && onCpu) {
    // No GPU: both renderers draw on the CPU. One window has one renderer at a time, so each is timed
    // in turn and the faster one kept.
    double accelerated = renderer->probeFrameSeconds();
    renderer.reset();
    std::unique_ptr<SdlRenderer> software = create(window, SDL_RENDERER_SOFTWARE);
    double inSoftware = software ? software->probeFrameSeconds() : INFINITY;
    bool keepSoftware = inSoftware < accelerated;
    char line[200];
    std::snprintf(line, sizeof line, "no GPU: drawing with %s (a frame took %.1f ms there, %.1f ms with the %s one)",
                  keepSoftware ? "SDL's software renderer" : "OpenGL on the CPU", 1e3 * std::min(accelerated, inSoftware),
                  1e3 * std::max(accelerated, inSoftware), keepSoftware ? "OpenGL" : "software");
    logInfo(line);
    if (keepSoftware) return software;
    software.reset();
    renderer = create(window, SDL_RENDERER_ACCELERATED);
  }
  // A GPU waits for the display's refresh. Without one the refresh is a timer (a virtual display, a
  // remote desktop) and the host's own clock paces the frames: waiting as well would only make frames
  // miss it.
  if (renderer && !onCpu) renderer->vsync_ = SDL_RenderSetVSync(renderer->renderer_, 1) == 0;
  if (!renderer) renderer = create(window, SDL_RENDERER_SOFTWARE);
  if (!renderer) logError(std::string("no renderer for the window: ") + SDL_GetError());
  return renderer;
}

bool SdlRenderer::onSoftwareOpenGl() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || std::string_view(info.name).find("opengl") == std::string_view::npos)
    return false;
  // The renderer's context is current: ask it who draws.
  using GetString = const unsigned char* (*)(unsigned);
  constexpr unsigned kGlRenderer = 0x1F01;
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  std::string_view drawer(reinterpret_cast<const char*>(name));
  for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
    if (drawer.find(cpu) != std::string_view::npos) return true;
  return false;
}

double SdlRenderer::probeFrameSeconds() {
  PixelSize size = outputSize();
  Vec2 screen{static_cast<float>(size.width), static_cast<float>(size.height)};
  Affine2 place = Affine2::scaling(screen);  // drawn in screen fractions
  // A frame much like a fight's: hills behind, a ground block over their feet, a translucent band,
  // round limbs, rounded buttons and a line of text.
  DrawList list;
  list.setTextCache(&text_);
  for (int layer = 0; layer < 2; ++layer) {
    std::vector<Vec2> top;
    for (int i = 0; i <= 60; ++i) {
      float x = static_cast<float>(i) / 60;
      top.push_back({x, 0.55f - 0.1f * static_cast<float>(layer) + 0.12f * std::sin(7 * x + static_cast<float>(layer))});
    }
    list.ridge(place, top, -0.1f, {0.5f + 0.1f * static_cast<float>(layer), 0.6f, 0.7f, 1});
  }
  list.rect(place, {0.5f, 0.2f}, {1, 0.4f}, {0.4f, 0.5f, 0.6f, 0.6f});
  list.rect(place, {0.6f, 0.2f}, {0.8f, 0.4f}, {0.35f, 0.25f, 0.2f, 1});
  for (int i = 0; i < 40; ++i) {
    Vec2 at{0.3f + 0.01f * static_cast<float>(i % 20), 0.45f + 0.02f * static_cast<float>(i / 20)};
    list.capsule(place, at, at + Vec2{0.01f, 0.04f}, 0.006f, {1, 1, 0.3f, 1});
  }
  for (int i = 0; i < 6; ++i)
    list.roundedRect(Affine2::identity(), {screen.x * (0.1f + 0.15f * static_cast<float>(i)), screen.y * 0.08f},
                     screen * 0.08f, screen.y * 0.015f, {0.3f, 0.3f, 0.35f, 1});
  list.text("push toward the enemy to strike", Vec2{screen.x * 0.5f, screen.y * 0.15f}, screen.y * 0.025f, {1, 1, 1, 0.55f},
            {HAlign::Center, VAlign::Middle});
  constexpr int kWarm = 2, kTimed = 6;
  std::chrono::steady_clock::time_point begun;
  for (int i = 0; i < kWarm + kTimed; ++i) {
    if (i == kWarm) begun = std::chrono::steady_clock::now();
    beginFrame({0, 0, 0, 1});
    submit(list);
    present();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - begun).count() / kTimed;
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
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  text_.setWholeSizes(software_);
}

SdlRenderer::~SdlRenderer() {
  text_.clear();
  for (Glass& g : glass_) SDL_DestroyTexture(g.texture);
  for (SDL_Texture* texture : textures_) {
    if (texture) SDL_DestroyTexture(texture);
  }
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

void SdlRenderer::beginFrame(Color clear) {
  clear_ = {toByte(clear.r), toByte(clear.g), toByte(clear.b), toByte(clear.a)};
  clearPending_ = true;
  // SDL's rasteriser clears faster than it fills; a CPU-drawn OpenGL clears a pixel for about what it
  // costs to fill one, so there only what the frame leaves uncovered is cleared.
  if (software_) clearUncovered(false);
}

// The frame's clear: with `knowsFeet`, only above what the list being submitted covers from the
// screen's foot (those pixels are all painted over), else all of it.
void SdlRenderer::clearUncovered(bool knowsFeet) {
  if (!clearPending_) return;
  clearPending_ = false;
  SDL_SetRenderDrawColor(renderer_, clear_.r, clear_.g, clear_.b, clear_.a);
  if (!knowsFeet) {
    SDL_RenderClear(renderer_);
    return;
  }
  int height = outputSize().height;
  // The rows whose centres lie at or above a column's covered top.
  auto rowsAbove = [height](float top) {
    return std::isinf(top) ? height : std::clamp(static_cast<int>(std::floor(top - 0.5f)) + 1, 0, height);
  };
  int width = static_cast<int>(feet_.size());
  // A clear costs about half what filling the same pixels does.
  int64_t uncovered = 0;
  for (float top : feet_) uncovered += rowsAbove(top);
  if (2 * uncovered > int64_t{width} * height) {
    SDL_RenderClear(renderer_);
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  for (int x = 0; x < width;) {
    int rows = rowsAbove(feet_[static_cast<size_t>(x)]), end = x + 1;
    while (end < width && rowsAbove(feet_[static_cast<size_t>(end)]) == rows) ++end;
    SDL_Rect sky{x, 0, end - x, rows};
    if (rows > 0) SDL_RenderFillRect(renderer_, &sky);
    x = end;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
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
  findRectangles(list);
  findHiddenFeet(outputSize());
  clearUncovered(true);
  nextRectangle_ = 0;
  for (const DrawBatch& batch : list.batches()) {
    if (batch.indexCount == 0) continue;
    SDL_Texture* texture = lookup(batch.texture);
    if (batch.texture && !texture) continue;  // released since the list was made
    const SDL_Vertex* first = scratch_.data() + batch.firstVertex;
    const int* batchIndices = indices + batch.firstIndex;
    if (texture && software_) {
      submitTexturedSoftware(texture, first, batch.vertexCount, batchIndices, batch.indexCount);
      continue;
    }
    if (texture) {
      SDL_RenderGeometry(renderer_, texture, first, batch.vertexCount, batchIndices, batch.indexCount);
      continue;
    }
    submitSoftware(first, batchIndices, batch.indexCount);
  }
}

namespace {

// Takes `cover` out of every piece, leaving up to four pieces of each it overlaps: the bands above
// and below the covered part, and its two sides.
template <class Box>
void cutAway(std::vector<Box>& pieces, const Box& cover) {
  for (size_t i = pieces.size(); i-- > 0;) {
    Box p = pieces[i];
    auto left = std::max(p.x, cover.x), right = std::min(p.x + p.w, cover.x + cover.w);
    auto top = std::max(p.y, cover.y), bottom = std::min(p.y + p.h, cover.y + cover.h);
    if (!(left < right && top < bottom)) continue;
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
    if (top > p.y) pieces.push_back({p.x, p.y, p.w, top - p.y});
    if (bottom < p.y + p.h) pieces.push_back({p.x, bottom, p.w, p.y + p.h - bottom});
    if (left > p.x) pieces.push_back({p.x, top, left - p.x, bottom - top});
    if (right < p.x + p.w) pieces.push_back({right, top, p.x + p.w - right, bottom - top});
  }
}

// Keeps what of the pieces lies above `bottom` (rows counted from the top).
template <class Box>
void keepAbove(std::vector<Box>& pieces, float bottom) {
  if (std::isinf(bottom)) return;
  auto limit = static_cast<decltype(Box::y)>(bottom);
  size_t kept = 0;
  for (Box p : pieces) {
    if (p.y >= limit) continue;
    p.h = std::min(p.h, limit - p.y);
    pieces[kept++] = p;
  }
  pieces.resize(kept);
}

}  // namespace

// SDL's software rasteriser visits every pixel of a triangle's bounding box, blends a triangle through
// a scratch surface of that box, and fills the rectangles it finds in a list with blending too. An
// opaque triangle written straight, or an opaque rectangle filled as one, gives the same pixels for
// a fraction of the work, so opaque runs go unblended and opaque rectangles become fills.
void SdlRenderer::submitSoftware(const SDL_Vertex* vertices, const int* indices, int indexCount) {
  PixelSize size = outputSize();
  auto opaque = [&](const int* t) {
    return vertices[t[0]].color.a == 255 && vertices[t[1]].color.a == 255 && vertices[t[2]].color.a == 255;
  };
  // Each triangle queued costs SDL some work even where nothing of it is seen.
  auto offScreen = [&](const int* t) {
    const SDL_FPoint &a = vertices[t[0]].position, &b = vertices[t[1]].position, &c = vertices[t[2]].position;
    return std::max({a.x, b.x, c.x}) < 0 || std::min({a.x, b.x, c.x}) > static_cast<float>(size.width) ||
           std::max({a.y, b.y, c.y}) < 0 || std::min({a.y, b.y, c.y}) > static_cast<float>(size.height);
  };
  // On OpenGL a draw call costs about what blending a few thousand pixels does: a small opaque shape
  // joins the run it comes in, blended or not (an opaque pixel blends to itself); a large one goes
  // unblended.
  enum class Blend { Needed, Spared, Either };
  auto blendOf = [&](bool isOpaque, float area) {
    return !isOpaque ? Blend::Needed : software_ || area >= kUnblendedArea ? Blend::Spared : Blend::Either;
  };
  auto boxArea = [&](const int* t) {
    const SDL_FPoint &a = vertices[t[0]].position, &b = vertices[t[1]].position, &c = vertices[t[2]].position;
    return (std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x})) * (std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}));
  };
  bool runUnblended = true;
  run_.clear();
  auto flush = [&] {
    if (run_.empty()) return;
    SDL_SetRenderDrawBlendMode(renderer_, runUnblended ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(renderer_, nullptr, run_.data(), static_cast<int>(run_.size()), nullptr, 0);
    run_.clear();
  };
  for (int at = 0; at < indexCount;) {
    const int* t = indices + at;
    if (nextRectangle_ < rectangles_.size() && rectangles_[nextRectangle_].indices == t) {
      const Rectangle& r = rectangles_[nextRectangle_];
      Blend blend = blendOf(r.color.a == 255, r.box.w * r.box.h);
      if (software_ || (blend != Blend::Either && (blend == Blend::Spared) != runUnblended)) {
        flush();
        runUnblended = blend == Blend::Spared;
      }
      if (software_) fillVisible(nextRectangle_++, size);
      else queueVisible(nextRectangle_++);
      at += 6;
      continue;
    }
    at += 3;
    if (offScreen(t)) continue;
    Blend blend = blendOf(opaque(t), software_ ? 0 : boxArea(t));
    if (blend != Blend::Either && (blend == Blend::Spared) != runUnblended) {
      flush();
      runUnblended = !runUnblended;
    }
    for (int k = 0; k < 3; ++k) run_.push_back(vertices[t[k]]);
  }
  flush();
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// The pixels SDL's rasteriser gives two triangles that make an upright rectangle: cut at the whole
// pixel at or before each edge (toward zero), as each of their neighbours is cut there too. SDL's own
// rectangles from such pairs are a pixel short whenever the far edge lies less far into its pixel than
// the near one: a hairline between them and the triangles beside them.
void SdlRenderer::boxPixels(float low, float high, int& first, int& count) {
  first = static_cast<int>(low);
  count = static_cast<int>(high) - first;
}

// SDL's software rasteriser maps each pixel of a textured triangle through its own interpolation; an
// upright, unturned quad of one tint (text, mostly) is the same picture as a copy of the texture's
// rectangle, which SDL blits many times faster.
// SDL takes any two triangles in a row that make an upright rectangle of one colour for such a copy, as
// if the texture ran unturned along it: text turned a quarter is squeezed into its box, unreadable.
// The triangles of an upright quad whose texture is turned go to SDL one at a time, as triangles.
void SdlRenderer::submitTexturedSoftware(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount,
                                         const int* indices, int indexCount) {
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  auto draw = [&](const int* t, int count) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, vertices, vertexCount, t, count);
  };
  int from = 0;  // the first index not yet drawn
  for (int at = 0; at + 6 <= indexCount; at += 6) {
    const int* t = indices + at;
    SDL_Rect source;
    SDL_FRect target;
    bool copied = uprightRectangle(vertices, t, target, &source, {width, height});
    if (!copied && !uprightRectangle(vertices, t, target)) continue;
    if (from < at) draw(indices + from, at - from);
    from = at + 6;
    if (!copied) {
      draw(t, 3);
      draw(t + 3, 3);
      continue;
    }
    const SDL_Color& c = vertices[t[0]].color;
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(texture, c.a);
    SDL_RenderCopyF(renderer_, texture, &source, &target);
  }
  if (from < indexCount) draw(indices + from, indexCount - from);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

// Every upright rectangle of one colour in the list's plain batches, in drawing order.
void SdlRenderer::findRectangles(const DrawList& list) {
  rectangles_.clear();
  covers_.clear();
  PixelSize screen = outputSize();
  int screenArea = screen.width * screen.height;
  const int* indices = list.indices().data();
  for (const DrawBatch& batch : list.batches()) {
    if (batch.texture || batch.indexCount == 0) continue;
    const SDL_Vertex* vertices = scratch_.data() + batch.firstVertex;
    const int* batchIndices = indices + batch.firstIndex;
    for (int at = 0; at < batch.indexCount;) {
      SDL_FRect box;
      if (at + 6 > batch.indexCount || !uprightRectangle(vertices, batchIndices + at, box)) {
        at += 3;
        continue;
      }
      // The pixels SDL's rasteriser gives its triangles: the rectangle meets the triangles beside and
      // below it without a hairline.
      Rectangle r{batchIndices + at, box, {}, vertices[batchIndices[at]].color, INFINITY};
      boxPixels(box.x, box.x + box.w, r.fill.x, r.fill.w);
      boxPixels(box.y, box.y + box.h, r.fill.y, r.fill.h);
      // Opaque ones of a sixteenth of the screen or more may hide earlier ones (a ground block does);
      // checking every earlier rectangle against the many smaller ones would cost more than it saves.
      if (r.color.a == 255 && r.fill.w * r.fill.h >= screenArea / 16) covers_.push_back(rectangles_.size());
      rectangles_.push_back(r);
      at += 6;
    }
  }
}

// Hills stand behind nearer hills, all standing on the screen's foot: walking the rectangles from the
// last drawn back, each learns from the pixel columns it covers how far down it is still seen, and an
// opaque one standing on the foot hides its columns from its top down for those drawn before it. On
// OpenGL a column is the pixels whose centres the rectangle holds (at least, for a hiding one; at most,
// for a hidden one); in software the pixels it fills.
void SdlRenderer::findHiddenFeet(PixelSize screen) {
  feet_.assign(static_cast<size_t>(std::max(screen.width, 0)), INFINITY);
  auto columns = [&](const Rectangle& r, bool atLeast, int& first, int& end) {
    float left = r.box.x - 0.5f, right = r.box.x + r.box.w - 0.5f;
    if (software_) first = r.fill.x, end = r.fill.x + r.fill.w;
    else if (atLeast) first = static_cast<int>(std::floor(left)) + 1, end = static_cast<int>(std::ceil(right));
    else first = static_cast<int>(std::ceil(left)), end = static_cast<int>(std::floor(right)) + 1;
    first = std::max(first, 0);
    end = std::min(end, screen.width);
  };
  for (size_t i = rectangles_.size(); i-- > 0;) {
    Rectangle& r = rectangles_[i];
    int first = 0, end = 0;
    columns(r, false, first, end);
    float seenTo = first < end ? -INFINITY : INFINITY;
    for (int x = first; x < end; ++x) seenTo = std::max(seenTo, feet_[static_cast<size_t>(x)]);
    r.visibleBottom = seenTo;
    bool standing = software_ ? r.fill.y + r.fill.h >= screen.height : r.box.y + r.box.h >= static_cast<float>(screen.height);
    if (r.color.a != 255 || !standing) continue;
    float top = software_ ? static_cast<float>(r.fill.y) : r.box.y;
    columns(r, true, first, end);
    for (int x = first; x < end; ++x) feet_[static_cast<size_t>(x)] = std::min(feet_[static_cast<size_t>(x)], top);
  }
}

// A rectangle less what later opaque rectangles cover (the ground over the abyss, hills over hills):
// those pixels would be painted over anyway.
void SdlRenderer::fillVisible(size_t which, PixelSize screen) {
  const Rectangle& r = rectangles_[which];
  pieces_.assign(1, r.fill);
  for (auto later = std::upper_bound(covers_.begin(), covers_.end(), which); later != covers_.end() && !pieces_.empty(); ++later)
    cutAway(pieces_, rectangles_[*later].fill);
  keepAbove(pieces_, r.visibleBottom);
  SDL_Texture* glass = r.color.a < 255 && r.fill.w * r.fill.h >= kLargeFill ? solidTexture(r.color, screen) : nullptr;
  for (const SDL_Rect& piece : pieces_) fillRectangle(piece, r.color, glass, screen);
}

// The same on OpenGL, where the visible pieces join the run of triangles being gathered: they keep the
// rectangle's own edges, and their cut edges lie on those of what covers them, so every pixel is
// drawn as before or painted over by the same later rectangle.
void SdlRenderer::queueVisible(size_t which) {
  const Rectangle& r = rectangles_[which];
  floatPieces_.assign(1, r.box);
  for (auto later = std::upper_bound(covers_.begin(), covers_.end(), which); later != covers_.end() && !floatPieces_.empty(); ++later)
    cutAway(floatPieces_, rectangles_[*later].box);
  keepAbove(floatPieces_, r.visibleBottom);
  for (const SDL_FRect& p : floatPieces_) {
    SDL_FPoint corners[4] = {{p.x, p.y}, {p.x + p.w, p.y}, {p.x + p.w, p.y + p.h}, {p.x, p.y + p.h}};
    for (int k : {0, 1, 2, 0, 2, 3}) run_.push_back({corners[k], r.color, {0, 0}});
  }
}

// Two triangles that make an upright rectangle of one colour, split along a diagonal. With a texture's
// size, also the texture's rectangle they show, upright and unmirrored.
bool SdlRenderer::uprightRectangle(const SDL_Vertex* vertices, const int* six, SDL_FRect& box, SDL_Rect* source,
                                   PixelSize texture) {
  const SDL_Vertex& first = vertices[six[0]];
  float x0 = first.position.x, x1 = x0, y0 = first.position.y, y1 = y0;
  for (int i = 0; i < 6; ++i) {
    const SDL_Vertex& v = vertices[six[i]];
    if (v.color.a != first.color.a || v.color.r != first.color.r || v.color.g != first.color.g ||
        v.color.b != first.color.b)
      return false;
    x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
  }
  // Every point on a corner, and the two triangles sharing exactly the corners of one diagonal.
  int corners = 0, shared = 0;
  for (int i = 0; i < 6; ++i) {
    const SDL_FPoint& p = vertices[six[i]].position;
    if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
    corners |= 1 << ((p.x == x1) + 2 * (p.y == y1));
  }
  SDL_FPoint diagonal[2];
  for (int i = 0; i < 3; ++i)
    for (int j = 3; j < 6; ++j)
      if (six[i] == six[j] && shared < 2) diagonal[shared++] = vertices[six[i]].position;
  if (corners != 15 || shared != 2 || diagonal[0].x == diagonal[1].x || diagonal[0].y == diagonal[1].y) return false;
  box = {x0, y0, x1 - x0, y1 - y0};
  if (!source) return true;
  // The texture coordinates at the top left and bottom right corners, and every point agreeing.
  float u0 = 0, u1 = 0, v0 = 0, v1 = 0;
  for (int i = 0; i < 6; ++i) {
    const SDL_Vertex& v = vertices[six[i]];
    (v.position.x == x0 ? u0 : u1) = v.tex_coord.x;
    (v.position.y == y0 ? v0 : v1) = v.tex_coord.y;
  }
  for (int i = 0; i < 6; ++i) {
    const SDL_Vertex& v = vertices[six[i]];
    if (v.tex_coord.x != (v.position.x == x0 ? u0 : u1) || v.tex_coord.y != (v.position.y == y0 ? v0 : v1)) return false;
  }
  if (!(u0 < u1 && v0 < v1)) return false;
  auto texel = [](float at, int size) { return static_cast<int>(std::lround(at * static_cast<float>(size))); };
  *source = {texel(u0, texture.width), texel(v0, texture.height), texel(u1, texture.width) - texel(u0, texture.width),
             texel(v1, texture.height) - texel(v0, texture.height)};
  return source->w > 0 && source->h > 0;
}

// A rectangle is a plain fill, blended when translucent. A large translucent one is a copy of an opaque
// texture of its colour with the texture's alpha: SDL blends such a copy several times faster.
void SdlRenderer::fillRectangle(SDL_Rect fill, SDL_Color c, SDL_Texture* glass, PixelSize screen) {
  if (!glass) {
    SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRect(renderer_, &fill);
    return;
  }
  SDL_Rect whole{0, 0, screen.width, screen.height}, shown;
  if (!SDL_IntersectRect(&fill, &whole, &shown)) return;
  SDL_SetTextureAlphaMod(glass, c.a);
  SDL_Rect from{0, 0, shown.w, shown.h};
  SDL_RenderCopy(renderer_, glass, &from, &shown);
}

// A screen-sized texture of one opaque colour, kept for the next frames; null if it cannot be made.
SDL_Texture* SdlRenderer::solidTexture(SDL_Color c, PixelSize screen) {
  uint32_t rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
  for (Glass& g : glass_)
    if (g.rgb == rgb && g.size == screen) return g.texture;
  // A few colours cover what the arenas show; the oldest makes way.
  constexpr size_t kKept = 4;
  if (glass_.size() >= kKept) {
    SDL_DestroyTexture(glass_.front().texture);
    glass_.erase(glass_.begin());
  }
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, screen.width, screen.height);
  if (!texture) return nullptr;
  std::vector<uint32_t> pixels(static_cast<size_t>(screen.width) * static_cast<size_t>(screen.height), rgb);
  SDL_UpdateTexture(texture, nullptr, pixels.data(), screen.width * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  glass_.push_back({rgb, screen, texture});
  return texture;
}

void SdlRenderer::present() {
  clearUncovered(false);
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
  clearUncovered(false);
  SDL_Rect rect{x, size.height - 1 - y, 1, 1};
  uint32_t pixel = 0;
  if (SDL_RenderReadPixels(renderer_, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) != 0) return {0, 0, 0, 0};
  return fromArgb(pixel);
}

bool SdlRenderer::saveScreenshot(const std::string& path, std::string* error) {
  clearUncovered(false);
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
