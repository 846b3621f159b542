/*
 * Computes where a UI element lies by climbing the hierarchy anew on each call. parentSpace()
 * finds the space to lay out in, size() and screenFrame() place the element there, and the corners
 * and hit tests build on those. A parent rect asks its own parent in turn, so the recursion ends
 * at a canvas or at the bare screen. On an object that carries a Canvas, the canvas's size and
 * frame replace the rect's own fields.
 */
#include "engine/ui/rect_transform.h"

#include <cmath>

#include "engine/object.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"

namespace qv {

namespace {
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }

UiRect centred(Vec2 size) { return {size * -0.5f, size * 0.5f}; }
}  // namespace

Canvas* RectTransform::canvas() const { return object().getInParent<Canvas>(); }

// The frame and rect this element is laid out in: the nearest rect or canvas above it, or the whole
// screen at one unit per pixel when it is not under a canvas.
void RectTransform::parentSpace(Affine2& frame, UiRect& rect) const {
  // Objects with neither component are skipped, so their rotation and scale do not affect the UI
  // below them.
  for (GameObject* o = object().parent(); o; o = o->parent()) {
    if (auto* r = o->get<RectTransform>()) {
      frame = r->screenFrame();
      rect = r->localRect();
      return;
    }
    if (auto* c = o->get<Canvas>()) {
      frame = c->rootFrame();
      rect = centred(c->size());
      return;
    }
  }
  Vec2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  frame = Affine2::translation(screen * 0.5f);
  rect = centred(screen);
}

Vec2 RectTransform::size() const {
  if (auto* c = object().get<Canvas>()) return c->size();
  Affine2 frame;
  UiRect parent;
  parentSpace(frame, parent);
  // A parent 400 wide with anchors at 0.25 and 0.75 gives a box of 200; a sizeDelta of -20 leaves
  // 180. With both anchors at one point the box is zero.
  return times(parent.size(), anchorMax - anchorMin) + sizeDelta;
}

void RectTransform::setSize(Vec2 wanted) {
  if (object().get<Canvas>()) return;  // a canvas root is as big as its screen
  // Size grows one for one with sizeDelta, so adding the shortfall works for any anchors: from 180
  // with delta -20, asking for 250 makes the delta 50.
  sizeDelta = sizeDelta + (wanted - size());
}

UiRect RectTransform::localRect() const {
  if (auto* c = object().get<Canvas>()) return centred(c->size());
  Vec2 s = size();
  // The pivot is the origin: a width of 100 with pivot 0.25 runs from -25 to 75.
  return {times(s, -pivot), times(s, Vec2{1, 1} - pivot)};
}

Affine2 RectTransform::screenFrame() const {
  if (auto* c = object().get<Canvas>()) return c->rootFrame();
  Affine2 frame;
  UiRect parent;
  parentSpace(frame, parent);
  Vec2 boxMin = lerp(parent.min, parent.max, anchorMin);
  Vec2 boxMax = lerp(parent.min, parent.max, anchorMax);
  // The pivot also picks the point in the anchor box: for a box from -100 to 100, pivot 0 attaches
  // the element's left edge at -100 when anchoredPosition is zero.
  Vec2 at = lerp(boxMin, boxMax, pivot) + anchoredPosition;
  Vec3 scale = object().localScale();
  return frame * Affine2::trs(at, object().localRotation(), scale.xy());
}

std::array<Vec3, 4> RectTransform::worldCorners() const {
  Affine2 f = screenFrame();
  UiRect r = localRect();
  Vec2 screen[4] = {f.apply(r.min), f.apply({r.min.x, r.max.y}), f.apply(r.max), f.apply({r.max.x, r.min.y})};
  std::array<Vec3, 4> corners;
  Canvas* c = canvas();
  // Without a camera, even a camera-space canvas gets its corners in screen pixels at z 0.
  Camera* cam = c ? c->renderCamera() : nullptr;
  for (int i = 0; i < 4; ++i) {
    if (cam)
      corners[i] = {cam->screenToWorld(screen[i]), cam->object().position().z + c->planeDistance};
    else
      corners[i] = {screen[i], 0};
  }
  return corners;
}

bool RectTransform::screenPointToLocalPoint(Vec2 screen, Vec2& local) const {
  Canvas* c = canvas();
  if (c && c->mode == CanvasMode::CameraSpace && !c->renderCamera()) return false;
  Affine2 frame = screenFrame();
  float det = frame.determinant();
  // A zero scale on either axis has no inverse. The absolute value lets mirrored rects, whose
  // determinant is negative, through.
  if (!(std::fabs(det) > 1e-12f)) return false;  // flat, or not a number
  local = frame.inverse().apply(screen);
  return true;
}

bool RectTransform::containsScreenPoint(Vec2 screen) const {
  Vec2 local;
  // The test runs in the element's own space, so a turned rect is hit by its real shape and not
  // its bounding box.
  return screenPointToLocalPoint(screen, local) && localRect().contains(local);
}

}  // namespace qv
