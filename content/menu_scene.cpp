#include "content/duel_menu.h"
#include "content/menu_canvases.h"
#include "content/menu_parts.h"
#include "content/scenes.h"
#include "content/service_objects.h"
#include "content/stick_art.h"
#include "content/ui_parts.h"
#include "core/button_pulse.h"
#include "core/for_first_time.h"
#include "core/game_manager.h"
#include "core/menu_markers.h"
#include "core/screen_fades.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/animator.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "engine/scene/viewport_anchor.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/fighter_colours.h"
#include "menu/menu_camera_fit.h"
#include "menu/menu_buttons.h"
#include "menu/menu_life.h"
#include "menu/small_screens.h"
#include "menu/menu_focus.h"
#include "menu/touch_dispatch.h"
#include "services/ads.h"
#include "services/reminder.h"

namespace qv {

namespace {

constexpr float kMenuCameraSize = 5;
// Half the width the title and the selection screens need, side buttons included.
constexpr float kMenuHalfWidth = 8.2f;
constexpr Color kCorner{0.3f, 0.3f, 0.35f, 1};

// The quit guard: the back key's question before the game quits.
void quitGuard(Engine& engine, GameObject& canvas) {
  GameObject& guard = engine.create("QuitGuard", &canvas);
  stretch(guard);
  guard.add<Image>(Color{0, 0, 0, 0.7f});
  GameObject& box = uiObject(engine, "Box", &guard, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 420});
  popsIn(box);
  box.add<Image>(Color{0.12f, 0.14f, 0.22f, 1}, rounded(30)).outline = {true, {1, 0.85f, 0.2f, 1}, 4};
  uiLabel(engine, "Question", &box, {0.5f, 0.5f}, {0, 80}, {800, 100}, "Quit the game?", 56);
  uiButton(engine, "Yes", box, {-200, -100}, {300, 110}, "QUIT", {0.75f, 0.2f, 0.2f, 1}, [] {
    if (Engine* e = Engine::current()) e->requestStop();
  });
  uiButton(engine, "No", box, {200, -100}, {300, 110}, "STAY", {0.2f, 0.62f, 0.25f, 1}, [] {
    if (GameManager::instance) closeQuitGuard(*GameManager::instance);
  });
  guard.setActive(false);
}

// The game manager with the objects it keeps across loads: the home and sound buttons in the screen's
// top corners, its canvas with the toast and the quit guard, and the keyboard's focus ring.
void buildGameManager(Engine& engine) {
  GameObject& root = engine.create("GameManager");
  GameObject& home = menuButton(engine, &root, "HomeButton", "home", {-7.6f, 4.2f}, {1.1f, 0.8f}, "<", kCorner, 0.5f);
  home.add<ViewportAnchor>(Vec2{0.05f, 0.92f}, kMenuCameraSize);

  GameObject& screenObject = engine.create("GM Canvas", &root);
  auto& canvas = screenObject.add<Canvas>(CanvasMode::ScreenOverlay);
  canvas.sortingOrder = 10;
  // Its corner button and toast keep the size the world's "<" has, on tall and wide screens alike.
  canvas.fitInside = true;
  stretch(screenObject);
  // The toast sits high in the middle, under the title's top row and over the screens' titles: every
  // screen keeps its buttons elsewhere (the second player's arrows, the fight's sticks).
  GameObject& toast = uiObject(engine, "Toast", &screenObject, {0.5f, 1}, {0.5f, 0.5f}, {0, -172}, {860, 84});
  toast.add<Image>(Color{0, 0, 0, 0.8f}, rounded(30)).raycastTarget = false;
  toast.add<Deactive>();
  GameObject& toastText = engine.create("ToastText", &toast);
  stretch(toastText, 10);
  toastText.add<Text>("", 36, Color{1, 1, 1, 1});
  toast.setActive(false);
  // The sound switch is a canvas button: it stays on the screen in every scene and takes taps without a
  // physics shape of its own, which would change how the fight's contacts are found.
  GameObject& sound = uiButton(engine, "SoundButton", screenObject, {}, {120, 86}, "SND", kCorner, {}, 30);
  auto* corner = sound.get<RectTransform>();
  corner->anchorMin = corner->anchorMax = {1, 1};
  corner->anchoredPosition = {-96, -86};
  sound.setTag("son");
  Ref<GameObject> soundRef = &sound;
  sound.get<Button>()->onClick = [soundRef] {
    if (soundRef && GameManager::instance) touchObject(*GameManager::instance, *soundRef);
  };
  GameObject& soundStop = engine.create("SoundStop", &sound);
  stretch(soundStop, 10);
  Shape cross = Shape::of(ShapeKind::Cross);
  cross.thickness = 0.14f;
  soundStop.add<Image>(Color{1, 0.3f, 0.3f, 1}, cross).raycastTarget = false;
  soundStop.setActive(false);
  quitGuard(engine, screenObject);
  // The keys' focus: a frame drawn over everything, placed in screen pixels on the button in focus.
  GameObject& ring = uiObject(engine, "Focus Ring", &screenObject, {0, 0}, {0.5f, 0.5f}, {}, {100, 100});
  const Vec2 edges[4][2] = {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
  for (const auto& edge : edges) {
    GameObject& bar = engine.create("Edge", &ring);
    auto& rect = bar.add<RectTransform>();
    rect.anchorMin = edge[0];
    rect.anchorMax = edge[1];
    rect.sizeDelta = {8, 8};
    bar.add<Image>(Color{1, 0.85f, 0.2f, 1}).raycastTarget = false;
  }
  ring.setActive(false);

  auto& gm = root.add<GameManager>();
  // A rewarded video watched from the menu sends its reward here.
  gm.bind("VideoWatches", [&gm] { VideoWatches(gm); });
  auto showToast = [](const std::string& message) {
    if (GameManager::instance) GameManager::instance->ToastMsg(message);
  };
  WatchVideo::toast = showToast;
  NotifactionCalling::toast = showToast;
  gm.onTouchBegan = checkTouch;
  gm.onNavigate = moveMenuFocus;
  gm.onActivate = activateMenuFocus;
  gm.onBack = menuBack;
  gm.home = &home;
  gm.homebtn = &home;
  gm.soundbtn = &sound;
  gm.SoundStop = &soundStop;
  gm.screen = &canvas;
  gm.totaster = &toast;
  gm.Volume = 1;
  gm.VolumeMax = 1;
  setBlueColour(gm, kDefaultBlueColour);
  setRedColour(gm, kDefaultRedColour);
}

void modeButton(Engine& engine, GameObject& panel, const char* name, const char* tag, Vec2 at, const char* caption,
                Color color) {
  constexpr Vec2 kSize{3.4f, 1.1f};
  GameObject& b = menuButton(engine, &panel, name, tag, at, kSize, caption, color, 0.42f);
  addChosenRing(engine, b, kSize);
  b.add<ButtonPulse>();
}

GameObject& titlePanels(Engine& engine) {
  GameObject& titre = menuPanel(engine, "Titre", {0, 0}, true);
  GameObject& logo = menuCaption(engine, &titre, "Logo", {0, 3.2f}, "QUORVANE", 1.1f);
  logo.get<TextLabel>()->setColor({1, 1, 1, 1});
  GameObject& quit = menuButton(engine, &titre, "QuitButton", "Untagged", {-7.6f, -4.3f}, {1.3f, 0.7f}, "QUIT", kCorner, 0.28f);
  quit.add<ViewportAnchor>(Vec2{0.065f, 0.07f}, kMenuCameraSize);
  quit.add<removeQuitButton>().IndiCQuit = &titre;
  GameObject& more = menuButton(engine, &titre, "MoreGame", "Untagged", {7.4f, -4.3f}, {1.6f, 0.7f}, "MORE", kCorner, 0.28f);
  more.add<ViewportAnchor>(Vec2{0.925f, 0.07f}, kMenuCameraSize);

  GameObject& modes = menuPanel(engine, "Bouton Selection", {0, 0}, true);
  modeButton(engine, modes, "Player1", "Player1", {-1.9f, 1.35f}, "VS CPU", {0.1f, 0.45f, 0.8f, 1});
  modeButton(engine, modes, "Player2", "Player2", {1.9f, 1.35f}, "2 PLAYERS", {0.75f, 0.6f, 0.05f, 1});
  modeButton(engine, modes, "OnlineMode", "OnlineMode", {-1.9f, -0.15f}, "ONLINE", {0.2f, 0.6f, 0.55f, 1});
  modeButton(engine, modes, "Fight", "Untagged", {1.9f, -0.15f}, "SURVIVAL", {0.7f, 0.2f, 0.2f, 1});

  GameObject& blue = menuPanel(engine, "Player Gauche IMAGE", {-5.4f, 0}, true);
  drawStickFigure(engine, &blue, "Figure", {0, -3.5f}, 0.9f, {0, 0.6f, 1, 1}, false);
  GameObject& yellow = menuPanel(engine, "Player Droite IMAGE", {5.4f, 0}, true);
  drawStickFigure(engine, &yellow, "Figure", {0, -3.5f}, 0.9f, {1, 1, 0, 1}, true);
  return titre;
}

// The "new skin" banner, the fight-launch fade and the selection-screen flash.
void effects(Engine& engine) {
  GameObject& banner = engine.create("SkinSuccess");
  banner.setPosition({0, 2.2f, -1});
  Shape star = Shape::of(ShapeKind::Star);
  auto& sprite = banner.add<SpriteRenderer>(star, Vec2{1.8f, 1.8f}, Color{1, 0.85f, 0.2f, 1});
  sprite.setOrderInLayer(30);
  menuCaption(engine, &banner, "Text", {0, -1.1f}, "NEW SKIN!", 0.45f);
  auto& pop = banner.add<Animator>();
  pop.addState({"idle", 0, false, {{0, {1, 1, 1}}}, {}, {}, ""});
  pop.addState({"new skin", 0.5f, false, {{0, {0.2f, 0.2f, 1}}, {0.3f, {1.2f, 1.2f, 1}}, {0.5f, {1, 1, 1}}}, {}, {}, ""});
  banner.setActive(false);

  for (const char* name : {"Fade", "Flash"}) {
    GameObject& cover = engine.create(name);
    cover.setPosition({0, 0, -5});
    auto& sheet = cover.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{60, 30},
                                            std::string(name) == "Fade" ? Color{0, 0, 0, 0} : Color{1, 1, 1, 0});
    sheet.setOrderInLayer(40);
    if (std::string(name) == "Fade")
      cover.add<TransitionScene>();
    else
      cover.add<transitionInScene>();
    cover.setActive(false);
  }
}

}  // namespace

void buildMenuScene(Engine& engine) {
  GameObject& camera = engine.create(Camera::kMainName);
  camera.setPosition({0, 0, -10});
  camera.add<Camera>(kMenuCameraSize, Color{0.55f, 0.78f, 0.95f, 1});
  camera.add<MenuCameraFit>(kMenuCameraSize, kMenuHalfWidth);
  camera.add<AudioSource>();
  // Effects play at the master volume, the music at a quarter of it.
  camera.add<SoundPlayer_>();
  engine.create("SoundEffect").add<AudioSource>();
  GameObject& music = engine.create("Music");
  music.add<AudioSource>("music_menu", true, 0.25f);
  music.add<SoundMusic>().VolumexD = 4;

  GameObject& background = engine.create("MenuBackground");
  GameObject& ground = engine.create("Ground Strip", &background);
  ground.setPosition({0, -4.4f, 5});
  ground.add<SpriteRenderer>(Shape::of(ShapeKind::Rectangle), Vec2{60, 1.6f}, Color{0.3f, 0.62f, 0.25f, 1})
      .setSortingLayer("Background");

  addServiceObjects(engine);
  addReminder(engine);
  buildGameManager(engine);

  GameObject& systems = engine.create("MenuSystems");
  systems.add<ForFirstTIme>();
  systems.add<MenuLife>();

  GameObject& titre = titlePanels(engine);
  addDuelChoices(engine);
  effects(engine);
  addTitleCanvas(engine);
  addLevelCanvas(engine);
  addItemCanvas(engine);
  for (GameObject* canvas : engine.findAll("TitleCanvas"))
    if (auto* follow = canvas->get<removeQuitButton>()) follow->IndiCQuit = &titre;

  reportMissingObjects(engine, kMenuScene, {Camera::kMainName, "SoundEffect", "GameManager", "MenuSystems"});
}

}  // namespace qv
