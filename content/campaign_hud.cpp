/*
 * Builds a course's screen interface on a canvas of its own: caption, progress bar, kill counter
 * and a hidden win panel. buildCampaignHud makes these parts and hands them, with the checkpoint,
 * end line and flag, to one DistanceToCheckpoint. The sticks and the tutorial belong to the fight
 * scene, so they are looked up by name and may be missing. The win panel also goes back to the
 * caller, which ties it to the end line.
 */
#include "content/campaign_hud.h"

#include <string>

#include "content/ui_parts.h"
#include "core/camera_fit.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "match/fight_reports.h"
#include "menu/go_hint.h"
#include "menu/level_screen.h"
#include "modes/level_goal.h"

namespace qv {

namespace {

constexpr Color kPanel{0.05f, 0.05f, 0.08f, 0.8f};
constexpr Vec2 kButtonSize{320, 110};
// Between the life bars of the top corners, which reach 740 in from either edge.
constexpr float kProgressWidth = 400;

GameObject* firstNamed(Engine& engine, const char* name) {
  auto all = engine.findAll(name);
  return all.empty() ? nullptr : all.front();
}

// Bits of colour scattered over the panel's top, shown when the level is won.
GameObject& confetti(Engine& engine, GameObject& box) {
  GameObject& burst = uiObject(engine, "Confetti", &box, {0.5f, 1}, {0.5f, 0.5f}, {0, 40}, {900, 120});
  const Color colours[] = {{1, 0.3f, 0.3f, 1}, {1, 0.85f, 0.2f, 1}, {0.3f, 0.8f, 1, 1}, {0.5f, 1, 0.4f, 1}};
  for (int i = 0; i < 16; ++i) {
    // Sixteen bits 56 apart run from -420 to 420, inside the 900-wide strip. Height and tilt come
    // from i alone, so the scatter is the same each time; the first tilts are -45, -8, 29 and -24.
    float x = -420 + 56.0f * static_cast<float>(i);
    float y = (i % 3 == 0) ? 40.0f : (i % 3 == 1 ? -10.0f : 20.0f);
    GameObject& bit = uiObject(engine, "Bit", &burst, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, y}, {18, 30});
    // Not a raycast target, so a bit never catches a touch meant for something beneath it.
    bit.add<Image>(colours[i % 4], rounded(4)).raycastTarget = false;
    bit.setLocalRotation(static_cast<float>((i * 37) % 90) - 45);
  }
  burst.setActive(false);
  return burst;
}

GameObject& winPanel(Engine& engine, GameObject& canvas, int level) {
  GameObject& win = engine.create("LevelWinPanel", &canvas);
  stretch(win);
  win.add<Image>(Color{0, 0, 0, 0.15f});
  auto& script = win.add<LevelWinScript>();
  script.levelNumber = level;
  Ref<LevelWinScript> ref = &script;
  // Below the middle, clear of the level caption and the progress bar.
  GameObject& box = uiObject(engine, "Box", &win, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -170}, {900, 330});
  box.add<Image>(kPanel, rounded(30));
  // Centres 200 to either side and a width of 320 leave 80 between the two buttons.
  uiButton(engine, "Next", box, {-200, -70}, kButtonSize, "NEXT", {0.2f, 0.65f, 0.25f, 1}, [ref] { ref->nextBtn(); });
  uiButton(engine, "Home", box, {200, -70}, kButtonSize, "HOME", {0.3f, 0.3f, 0.38f, 1}, [ref] { ref->homeBtn(); });
  GameObject& complete = uiLabel(engine, "LEVEL COMPLETE", &box, {0.5f, 0.5f}, {0, 75}, {860, 110}, "LEVEL COMPLETE", 76);
  // Starts hidden, as the confetti does; the script holds both, apart from the panel's own state.
  complete.setActive(false);
  script.completeImage = &complete;
  script.particles = &confetti(engine, box);
  if (GameObject* sticks = firstNamed(engine, "JoystickCanvas")) script.HideWhenShown.emplace_back(sticks);
  auto& report = win.add<FightEndReport>();
  report.won = true;
  // Read when the report asks for it, so it gives the level selected at that moment, while
  // levelNumber above is fixed when the panel is built.
  report.level = [] { return LevelSelector::LevelselNum; };
  script.adCard = &adCard(engine, win);
  win.setActive(false);
  return win;
}

}  // namespace

// The canvas hangs under the course, so it belongs to that course and not to the fight scene. The
// flag may be null and is passed on as it is.
CampaignHud buildCampaignHud(Engine& engine, GameObject& course, int level, GameObject& checkpoint,
                             GameObject& endLine, GameObject* flag) {
  CampaignHud hud;
  GameObject& canvasObject = engine.create("CampaignHUD", &course);
  auto& canvas = canvasObject.add<Canvas>(CanvasMode::CameraSpace);
  canvas.referenceResolution = {1920, 1080};
  canvas.sortingOrder = 1;  // over the fight's own canvas
  canvasObject.add<RectTransform>();
  canvasObject.add<CanvasSetting>().canvasRez = &canvas;
  hud.canvas = &canvasObject;

  GameObject& caption = uiLabel(engine, "LevelText", &canvasObject, {0.5f, 1}, {0, -45}, {500, 70},
                                "LEVEL " + std::to_string(level), 52);
  // The life bars leave 1920 - 2 x 740 = 440 free in the middle, so a width of 400 keeps 20 clear
  // on each side.
  GameObject& barObject = uiObject(engine, "Progress", &canvasObject, {0.5f, 1}, {0.5f, 1}, {0, -95}, {kProgressWidth, 26});
  auto& bar = barObject.add<Slider>(Color{1, 0.8f, 0.2f, 1}, Color{0.05f, 0.05f, 0.08f, 0.7f});
  bar.setValue(0);

  GameObject& kills = uiObject(engine, "KillsBar", &canvasObject, {0.5f, 1}, {0.5f, 1}, {0, -40}, {360, 80});
  kills.add<Image>(kPanel, rounded(20));
  GameObject& killsText = uiLabel(engine, "KillsText", &kills, {0.5f, 0.5f}, {}, {340, 70}, "KILLS : 0", 48);

  hud.winPanel = &winPanel(engine, canvasObject, level);

  auto& progress = canvasObject.add<DistanceToCheckpoint>();
  progress.checkpoint = &checkpoint;
  progress.distanceText = &caption;
  progress.disBar = &bar;
  progress.winPanel = hud.winPanel;
  progress.endLine = &endLine;
  progress.flag = flag;
  progress.killsBar = &kills;
  progress.killsBartext = &killsText;
  progress.tutpanel = firstNamed(engine, "TutorialPanel");
  // The sticks' canvas covers the screen above the fight's canvas: it goes while the tutorial is up,
  // so a touch reaches the panel's button, and its closing brings it back.
  GameObject* sticks = firstNamed(engine, "JoystickCanvas");
  progress.tutorialHides = sticks;
  // Each step tests the one before: without a panel there is no canvas, and without a canvas no
  // settings to fill in.
  GameObject* tutorialCanvas = progress.tutpanel ? progress.tutpanel->parent() : nullptr;
  if (CanvasSetting* settings = tutorialCanvas ? tutorialCanvas->get<CanvasSetting>() : nullptr) settings->tutorialHides = sticks;
  if (GoHint* hint = engine.findBehaviour<GoHint>(true)) progress.gobtn = hint->goBtn;
  return hud;
}

}  // namespace qv
