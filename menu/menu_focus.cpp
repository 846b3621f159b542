/*
 * Lets the menu be worked by direction, press and back instead of touch. Each move gathers the
 * reachable targets afresh, scores them in screen pixels, keeps the winner in one shared handle
 * and draws the ring around it. Later calls read that handle through menuFocus, which answers null
 * once the target is hidden, so the ring must be placed again after screens change. menuBack does
 * not use the focus; it acts on whichever screen is open.
 */
#include "menu/menu_focus.h"

#include <cmath>
#include <limits>
#include <vector>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "menu/small_screens.h"
#include "menu/touch_dispatch.h"

namespace qv {

namespace {

Ref<GameObject> focused;
const bool kResetRegistered = (Engine::registerStaticReset([] { focused.reset(); }), true);

struct Target {
  GameObject* object;
  Vec2 screen;  // pixels, y up
};

bool uiShown(GameObject& o) {
  auto* graphic = o.get<Graphic>();
  auto* button = o.get<Button>();
  return graphic && graphic->visible() && button && button->isActiveAndEnabled() && button->interactable;
}

// Corners 0 and 2 are opposite, so their mean is the centre. On a CameraSpace canvas the corners
// are world points and need projecting; otherwise they are taken as pixels already.
Vec2 uiCentre(GameObject& o, Camera* camera) {
  auto corners = o.get<RectTransform>()->worldCorners();
  Vec3 c = (corners[0] + corners[2]) * 0.5f;
  Canvas* canvas = o.get<RectTransform>()->canvas();
  if (canvas && canvas->mode == CanvasMode::CameraSpace && camera) return camera->worldToScreen(c).xy();
  return c.xy();
}

// Every button a tap could reach now: the menu's touch targets and the canvases' buttons. While a
// canvas covers the screen (item canvas, quit guard) only its own buttons count.
std::vector<Target> targets(GameManager& gm) {
  Engine& engine = gm.engine();
  Camera* camera = Camera::main(engine);
  std::vector<Target> world, ui;
  GameObject* cover = nullptr;
  // The first active canvas in this order becomes the cover, so an open QuitGuard wins over an
  // ItemCanvas beneath it.
  for (const char* name : {"QuitGuard", "ItemCanvas", "LevelCanvas", "PrivacyPanel"})
    for (GameObject* o : engine.findAll(name))
      if (o->activeInHierarchy() && !cover) cover = o;
  engine.forEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (o.get<Button>() && o.get<RectTransform>()) {
      // Comparing roots is a quick first test; the walk up the parents then decides whether the
      // button really sits inside the cover.
      if (uiShown(o) && (!cover || o.root() == cover->root())) {
        bool inside = false;
        for (GameObject* p = &o; p; p = p->parent()) inside = inside || p == cover;
        if (!cover || inside) ui.push_back({&o, uiCentre(o, camera)});
      }
      return;
    }
    auto* collider = o.get<BoxCollider2D>();
    if (collider && collider->isTrigger() && camera && !cover)
      world.push_back({&o, camera->worldToScreen(o.position()).xy()});
  });
  // World targets go first, and this settles ties: the searches replace their best only on a
  // strictly lower score.
  world.insert(world.end(), ui.begin(), ui.end());
  return world;
}

// The button's box on the screen, in pixels.
UiRect screenBox(GameObject& target, Camera& camera) {
  if (auto* rect = target.get<RectTransform>()) {
    auto corners = rect->worldCorners();
    Canvas* canvas = rect->canvas();
    if (canvas && canvas->mode == CanvasMode::CameraSpace)
      for (Vec3& c : corners) c = camera.worldToScreen(c);
    return {corners[0].xy(), corners[2].xy()};
  }
  // A target without a box counts as one unit wide and high before scaling.
  Vec2 half = target.get<BoxCollider2D>() ? target.get<BoxCollider2D>()->size() * 0.5f : Vec2{0.5f, 0.5f};
  Vec3 scale = target.lossyScale();
  half = {half.x * std::fabs(scale.x), half.y * std::fabs(scale.y)};
  Vec3 centre = target.position();
  Vec2 lo = camera.worldToScreen({centre.x - half.x, centre.y - half.y, centre.z}).xy();
  Vec2 hi = camera.worldToScreen({centre.x + half.x, centre.y + half.y, centre.z}).xy();
  return {lo, hi};
}

void placeRing(GameManager& gm, GameObject* target) {
  GameObject* ring = gm.object().findInChildren("Focus Ring");
  if (!ring) return;
  Camera* camera = Camera::main(gm.engine());
  ring->setActive(target != nullptr && camera != nullptr);
  if (!target || !camera) return;
  auto* rect = ring->get<RectTransform>();
  Canvas* canvas = rect ? rect->canvas() : nullptr;
  if (!canvas) return;
  float scale = canvas->scaleFactor();
  UiRect box = screenBox(*target, *camera);
  // Dividing by the scale turns pixels into canvas units. At scale 2, a box from 100 to 300
  // centres the ring at 100 and makes it 100 wide, plus 24 so that it stands clear of the button.
  rect->anchoredPosition = (box.min + box.max) * (0.5f / scale);
  rect->sizeDelta = box.size() * (1 / scale) + Vec2{24, 24};
}

// The first press, whatever its direction, lands on the mode played last (its ring is shown), else on
// the first mode button, else on the button nearest the top left.
const Target* firstFocus(const std::vector<Target>& all) {
  for (const Target& t : all)
    if (GameObject* ring = t.object->findInChildren("Chosen"); ring && ring->activeInHierarchy()) return &t;
  for (const Target& t : all)
    if (t.object->name() == "Player1") return &t;
  const Target* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  float height = static_cast<float>(Screen::height());
  for (const Target& t : all) {
    // Distance from the left plus distance from the top, as y runs upwards: at height 1080, a
    // target at (100, 1000) scores 180.
    float score = t.screen.x + (height - t.screen.y);
    if (score < bestScore) bestScore = score, best = &t;
  }
  return best;
}

}  // namespace

GameObject* menuFocus(GameManager&) {
  (void)kResetRegistered;
  return focused.get() && focused->activeInHierarchy() ? focused.get() : nullptr;
}

void moveMenuFocus(GameManager& gm, Vec2 direction) {
  std::vector<Target> all = targets(gm);
  // Hides the ring but keeps the handle, so the focus can return with its object.
  if (all.empty()) return placeRing(gm, nullptr);
  GameObject* current = menuFocus(gm);
  const Target* from = nullptr;
  for (const Target& t : all)
    if (t.object == current) from = &t;
  const Target* best = nullptr;
  float bestScore = std::numeric_limits<float>::max();
  // Also taken when the focused object is still active but no longer reachable, for instance
  // behind a cover.
  if (!from) {
    best = firstFocus(all);
  } else {
    Vec2 dir = direction.normalized();
    for (const Target& t : all) {
      if (t.object == current) continue;
      Vec2 d = t.screen - from->screen;
      float along = d.x * dir.x + d.y * dir.y;
      float length = d.length();
      if (length < 1 || along < length * 0.5f) continue;  // within 60 degrees
      float across = std::fabs(d.x * dir.y - d.y * dir.x);
      // Sideways distance costs double: a target 100 ahead and 50 aside scores 200 and loses to
      // one 150 straight ahead.
      float score = along + 2 * across;
      if (score < bestScore) bestScore = score, best = &t;
    }
  }
  // Nothing lies that way, so focus and ring stay where they are.
  if (!best) return;
  focused = best->object;
  placeRing(gm, focused.get());
}

void focusMenuObject(GameManager& gm, GameObject* target) {
  focused = target;
  // Goes through menuFocus, so a null or inactive target hides the ring.
  placeRing(gm, menuFocus(gm));
}

void refreshMenuFocus(GameManager& gm) { placeRing(gm, menuFocus(gm)); }

void activateMenuFocus(GameManager& gm) {
  GameObject* target = menuFocus(gm);
  if (!target) return;
  // Canvas buttons are clicked directly; world targets take the same path as a touch.
  if (auto* button = target->get<Button>(); button && target->get<RectTransform>()) {
    button->click();
  } else {
    touchObject(gm, *target);
  }
  // What was tapped may have closed; the ring follows or goes.
  placeRing(gm, menuFocus(gm));
}

// Closes one layer per call: quit guard, item canvas, then level canvas. With none open it heads
// home, or opens the quit guard when already on the plain menu.
void menuBack(GameManager& gm) {
  Engine& engine = gm.engine();
  if (quitGuardOpen(gm)) return closeQuitGuard(gm);
  for (GameObject* canvas : engine.findAll("ItemCanvas"))
    if (canvas->activeInHierarchy()) return closeItemCanvas(gm);
  for (GameObject* canvas : engine.findAll("LevelCanvas"))
    if (canvas->activeInHierarchy()) return canvas->setActive(false);
  if (gm.CharCustomize || engine.activeSceneName() != "Menu") {
    // While a transition runs the press is swallowed, and the quit guard does not open in its
    // place.
    if (transitionsIdle(gm)) gm.StartHomeTransition();
    return;
  }
  openQuitGuard(gm);
}

}  // namespace qv
