#include "content/duel_menu.h"
#include "content/scenes.h"
#include "content/stick_art.h"
#include "core/for_first_time.h"
#include "core/game_manager.h"
#include "core/main_menu_script.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/viewport_anchor.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/touch_dispatch.h"

namespace qv {

namespace {

// A touch target of the menu: a labelled panel whose collider the menu's touch dispatch finds.
GameObject& target(Engine& engine, GameObject* parent, const char* name, const char* tag, Vec2 at, Vec2 size,
                   const char* caption, Color color) {
  GameObject& o = engine.create(name, parent);
  o.setTag(tag);
  o.setPosition({at, 0});
  o.add<BoxCollider2D>(size).setTrigger(true);
  Shape panel = Shape::of(ShapeKind::RoundedRectangle);
  panel.cornerRadius = 0.25f;
  auto& sprite = o.add<SpriteRenderer>(panel, size, color);
  sprite.outline = {true, {0, 0, 0, 1}, 0.06f};
  GameObject& label = engine.create("Label", &o);
  label.setLocalPosition({0, 0, -0.01f});
  label.add<TextLabel>(caption, 0.42f, Color{1, 1, 1, 1}).style = TextStyle::Bold;
  return o;
}

// The game manager with the objects it keeps across loads: the home button, the sound-off marker and
// its own canvas with the toast panel.
constexpr float kMenuCameraSize = 5;

void buildGameManager(Engine& engine) {
  GameObject& root = engine.create("GameManager");
  // They outlive the menu, so they stay in the screen's top corners in every scene.
  GameObject& home = target(engine, &root, "Home", "home", {-7.6f, 4.2f}, {1.2f, 0.8f}, "<", {0.3f, 0.3f, 0.35f, 1});
  home.add<ViewportAnchor>(Vec2{0.05f, 0.92f}, kMenuCameraSize);
  home.get<BoxCollider2D>()->setTrigger(true);  // taps find triggers; fighters pass through
  GameObject& soundStop = engine.create("SoundStop", &root);
  soundStop.setPosition({7.6f, 4.2f, 0});
  soundStop.add<ViewportAnchor>(Vec2{0.95f, 0.92f}, kMenuCameraSize);
  soundStop.add<SpriteRenderer>(Shape::of(ShapeKind::Cross), Vec2{0.5f, 0.5f}, Color{1, 0.3f, 0.3f, 1});
  soundStop.setActive(false);

  GameObject& screenObject = engine.create("GameManagerCanvas", &root);
  auto& canvas = screenObject.add<Canvas>(CanvasMode::ScreenOverlay);
  canvas.sortingOrder = 10;
  screenObject.add<RectTransform>();
  GameObject& toast = engine.create("Toast", &screenObject);
  toast.add<RectTransform>(Vec2{0.5f, 0}, Vec2{0.5f, 0}, Vec2{0, 120}, Vec2{900, 110});
  toast.add<Image>(Color{0, 0, 0, 0.75f}, Shape::of(ShapeKind::RoundedRectangle)).raycastTarget = false;
  GameObject& toastText = engine.create("Text", &toast);
  toastText.add<RectTransform>(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f}, Vec2{}, Vec2{880, 100});
  toastText.add<Text>("", 40, Color{1, 1, 1, 1});
  toast.setActive(false);

  auto& gm = root.add<GameManager>();
  gm.onTouchBegan = checkTouch;
  gm.home = &home;
  gm.SoundStop = &soundStop;
  gm.screen = &canvas;
  gm.totaster = &toast;
  gm.Volume = 1;
  gm.VolumeMax = 1;
  gm.skinColor = {0, 0.6f, 1, 1};
  gm.skinColor2 = {1, 1, 0, 1};
}

}  // namespace

void buildMenuScene(Engine& engine) {
  GameObject& camera = engine.create(Camera::kMainName);
  camera.setPosition({0, 0, -10});
  camera.add<Camera>(kMenuCameraSize, Color{0.55f, 0.78f, 0.95f, 1});
  camera.add<AudioSource>();
  engine.create("SoundEffect").add<AudioSource>();

  GameObject& background = engine.create("MenuBackground");
  GameObject& ground = engine.create("Ground Strip", &background);
  ground.setPosition({0, -4.4f, 5});
  ground.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{40, 1.6f}, Color{0.3f, 0.62f, 0.25f, 1})
      .setSortingLayer("Background");

  buildGameManager(engine);

  GameObject& systems = engine.create("MenuSystems");
  systems.add<ForFirstTIme>();
  systems.add<MainMenuScript>();

  GameObject& title = engine.create("Title");
  title.setPosition({0, 3.2f, 0});
  title.add<TextLabel>("QUORVANE", 1.1f, Color{1, 1, 1, 1}).style = TextStyle::Bold;
  drawStickFigure(engine, nullptr, "Stick Bleu", {-5.5f, -3.6f}, 0.8f, {0, 0.6f, 1, 1}, false);
  drawStickFigure(engine, nullptr, "Stick Jaune", {5.5f, -3.6f}, 0.8f, {1, 1, 0, 1}, true);

  // The mode choices and "Go".
  target(engine, nullptr, "Player1", "Player1", {-2.2f, 0.6f}, {3.6f, 1.1f}, "1 PLAYER", {0.1f, 0.45f, 0.8f, 1});
  target(engine, nullptr, "Player2", "Player2", {2.2f, 0.6f}, {3.6f, 1.1f}, "2 PLAYERS", {0.75f, 0.6f, 0.05f, 1});
  target(engine, nullptr, "Go", "Untagged", {0, -1.2f}, {2.6f, 1.1f}, "GO", {0.2f, 0.65f, 0.25f, 1});

  addDuelChoices(engine);

  reportMissingObjects(engine, kMenuScene, {Camera::kMainName, "SoundEffect", "GameManager", "MenuSystems"});
}

}  // namespace qv
