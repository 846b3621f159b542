#include "content/duel_hud.h"

#include <functional>
#include <string>

#include "content/ui_parts.h"
#include "core/camera_fit.h"
#include "core/fight_pause.h"
#include "core/game_manager.h"
#include "core/life_bar.h"
#include "core/mode_rules.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/screen.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "match/end_panels.h"
#include "match/fight_reports.h"
#include "menu/level_screen.h"

namespace qv {

namespace {

constexpr Vec2 kButtonSize{320, 110};

// The bars leave the screen's top corners to the home and sound buttons, whatever the aspect ratio
// (the canvas is 1920 wide; the corner buttons reach about 180 in from the edges at 4:3), and the middle
// to the scores.
constexpr Vec2 kBarSize{510, 46};
constexpr Vec2 kBarInset{230, 40};
constexpr Color kFrame{0.08f, 0.08f, 0.1f, 0.85f};
constexpr Color kFill{0.25f, 0.85f, 0.3f, 1};
constexpr Color kPanel{0.05f, 0.05f, 0.08f, 0.8f};
constexpr Color kWhite{1, 1, 1, 1};
// The end panels sit below the end message, which hangs in the upper part of the view.
constexpr Vec2 kBoxAt{0, -170};
constexpr Vec2 kBoxSize{900, 330};

// A life bar: a dark frame with the fill, which keeps its outer edge as it shrinks (the left edge of
// the left bar, the right edge of the right one), and the green and red markers that flash while
// the life changes.
// "P1" on the left; on the right "P2" for a second player, "CPU" for the computer. The online
// opponent's bar carries its invented identity beside it instead.
std::string barOwner(bool right) {
  if (!right) return "P1";
  const ModeRules& rules = rulesOf(GameManager::instance.get());
  if (rules.opponentIsOnline()) return "";
  return rules.humanPlayers() == 2 ? "P2" : "CPU";
}

GameObject& lifeBar(Engine& engine, const char* name, GameObject& canvas, bool right, LifeBar*& life) {
  Vec2 corner{right ? 1.0f : 0.0f, 1};
  Vec2 at{right ? -kBarInset.x : kBarInset.x, -kBarInset.y};
  GameObject& frame = uiObject(engine, name, &canvas, corner, corner, at, kBarSize);
  frame.add<Image>(kFrame, rounded(14));

  GameObject& glow = engine.create("TexteVert", &frame);
  stretch(glow, -6);
  glow.add<Image>(Color{0.4f, 1, 0.4f, 0}, rounded(18)).raycastTarget = false;

  // The red marker lies under the fill: it lights up only the part of the bar that was just lost.
  GameObject& flash = engine.create("TexteRouge", &frame);
  stretch(flash, 6);
  flash.add<Image>(Color{1, 0.2f, 0.15f, 0}, rounded(10)).raycastTarget = false;

  GameObject& fill = engine.create("Fill", &frame);
  RectTransform& rect = stretch(fill, 6);
  rect.pivot = {right ? 1.0f : 0.0f, 0.5f};
  fill.add<Image>(kFill, rounded(10)).raycastTarget = false;

  auto& bar = fill.add<LifeBar>();
  bar.Hp = 1;
  bar.SurvivalModeOff = true;
  bar.TexteVert = &glow;
  bar.TexteRouge = &flash;
  bar.timeToReset = 1;
  life = &bar;

  // Whose bar it is, under its outer end.
  GameObject& owner = uiLabel(engine, "Owner", &frame, {right ? 1.0f : 0.0f, 0}, {right ? -40.0f : 40.0f, -22}, {120, 36},
                              barOwner(right), 26);
  owner.get<Text>()->setColor({1, 1, 1, 0.8f});
  frame.setActive(false);
  return frame;
}

constexpr Vec2 kSurvivalBarSize{760, 46};

GameObject& endMessage(Engine& engine, GameObject& camera) {
  GameObject& banner = engine.create("EndMessage", &camera);
  banner.setLocalPosition({0, 3, 10});
  auto& sprite = banner.add<SpriteRenderer>(rounded(0.5f), Vec2{9, 1.8f}, Color{0.05f, 0.05f, 0.08f, 0.85f});
  sprite.setSortingLayer("Foreground");
  sprite.outline = {true, {1, 1, 1, 0.9f}, 0.06f};
  sprite.shown = false;
  banner.add<AudioSource>();
  GameObject& text = engine.create("Text", &banner);
  text.setLocalPosition({0, 0, -0.01f});
  auto& words = text.add<TextLabel>("", 1.0f, kWhite);
  words.style = TextStyle::Bold;
  words.setSortingLayer("Foreground");
  words.setOrderInLayer(1);
  return banner;
}

GameObject& panel(Engine& engine, const char* name, GameObject& canvas) {
  GameObject& o = engine.create(name, &canvas);
  stretch(o);
  o.add<Image>(Color{0, 0, 0, 0.15f});
  return o;
}

// The two buttons every end panel offers.
void replayAndHome(Engine& engine, GameObject& parent, std::function<void()> replay, std::function<void()> home) {
  uiButton(engine, "REPLAY", parent, {-200, -70}, kButtonSize, "REPLAY", {0.2f, 0.65f, 0.25f, 1}, std::move(replay));
  uiButton(engine, "HOME", parent, {200, -70}, kButtonSize, "HOME", {0.3f, 0.3f, 0.38f, 1}, std::move(home));
}

GameObject& losePanel(Engine& engine, GameObject& canvas) {
  GameObject& lose = panel(engine, "LosePanel", canvas);
  auto& script = lose.add<LosePanelScript>();
  Ref<LosePanelScript> ref = &script;
  auto replay = [ref] { ref->replay(); };
  auto home = [ref] { ref->home(); };

  GameObject& kills = uiObject(engine, "KillsResult", &lose, {0.5f, 0.5f}, {0.5f, 0.5f}, kBoxAt, kBoxSize);
  kills.add<Image>(kPanel, rounded(30));
  uiLabel(engine, "Kills", &kills, {0.5f, 0.5f}, {0, 75}, {800, 110}, "Kills : 0", 80);
  replayAndHome(engine, kills, replay, home);
  kills.setActive(false);

  GameObject& defeat = uiObject(engine, "Defeat", &lose, {0.5f, 0.5f}, {0.5f, 0.5f}, kBoxAt, kBoxSize);
  defeat.add<Image>(kPanel, rounded(30));
  uiLabel(engine, "Score", &defeat, {0.5f, 0.5f}, {0, 75}, {800, 110}, "0 - 0", 80);
  replayAndHome(engine, defeat, replay, home);
  defeat.setActive(false);

  script.survivalPanel = &kills;
  script.unsurvivalPanel = &defeat;
  lose.add<FightEndReport>().level = [] { return LevelSelector::LevelselNum; };
  script.adCard = &adCard(engine, lose);
  lose.setActive(false);
  return lose;
}

GameObject& winPanel(Engine& engine, GameObject& canvas) {
  GameObject& win = panel(engine, "WinPanel", canvas);
  auto& script = win.add<DuelWinPanel>();
  Ref<DuelWinPanel> ref = &script;
  GameObject& box = uiObject(engine, "Victory", &win, {0.5f, 0.5f}, {0.5f, 0.5f}, kBoxAt, kBoxSize);
  box.add<Image>(kPanel, rounded(30));
  uiLabel(engine, "Score", &box, {0.5f, 0.5f}, {0, 75}, {800, 110}, "0 - 0", 80);
  replayAndHome(engine, box, [ref] { ref->replay(); }, [ref] { ref->home(); });
  auto& report = win.add<FightEndReport>();
  report.won = true;
  report.level = [] { return LevelSelector::LevelselNum; };
  script.adCard = &adCard(engine, win);
  win.setActive(false);
  return win;
}

// Escape's pause: a panel with Resume and Home, run by FightPause. It stands outside the HUD, which the
// online duel's matchmaking switches off, on a canvas of its own above every other canvas of the fight
// (a pause hidden under the matchmaking overlay would freeze the search with no visible way on) and
// under the ad cards.
constexpr int kPauseOrder = 50;

void pausePanel(Engine& engine, CanvasSetting& settings) {
  GameObject& holder = engine.create("Pause");
  auto& canvas = holder.add<Canvas>(CanvasMode::ScreenOverlay);
  canvas.sortingOrder = kPauseOrder;
  canvas.referenceResolution = {1920, 1080};
  canvas.fitInside = true;
  stretch(holder);
  auto& pause = holder.add<FightPause>();
  GameObject& dim = panel(engine, "PausePanel", holder);
  dim.get<Image>()->setColor({0, 0, 0, 0.4f});
  GameObject& box = uiObject(engine, "Paused", &dim, {0.5f, 0.5f}, {0.5f, 0.5f}, kBoxAt, kBoxSize);
  box.add<Image>(kPanel, rounded(30));
  uiLabel(engine, "Title", &box, {0.5f, 0.5f}, {0, 75}, {800, 110}, "PAUSED", 80);
  Ref<FightPause> ref = &pause;
  GameObject& resume = uiButton(engine, "RESUME", box, {-200, -70}, kButtonSize, "RESUME", {0.2f, 0.65f, 0.25f, 1}, [ref] { ref->resume(); });
  GameObject& home = uiButton(engine, "HOME", box, {200, -70}, kButtonSize, "HOME", {0.3f, 0.3f, 0.38f, 1}, [ref] { ref->home(); });
  pause.panel = &dim;
  pause.resumeButton = resume.get<Button>();
  pause.homeButton = home.get<Button>();
  pause.settings = &settings;
  dim.setActive(false);
}

// The hint lines under the fight: how to attack, then the stick's holds and the keys of this mode.
constexpr const char* kAttackHint = "push toward the enemy to strike / let go for the power hit, ready while the weapon glows";
constexpr const char* kAttackHintStacked = "push toward the enemy to strike\nlet go for the power hit,\nready while the weapon glows";

std::string keysHint() {
  const GameManager* gm = GameManager::instance.get();
  bool twoPlayers = gm && gm->rules().humanPlayers() == 2;
  return std::string("keys: ") + (twoPlayers ? "WASD left, arrows right" : "arrows or WASD") + ", Esc: pause";
}

std::string hintLine() { return "hold up: jump / hold down: shield / " + keysHint(); }

// On a wide screen the hints are two lines under the GO badge. On a tall one the canvas, scaled to the
// screen's width, would shrink them past reading: there they break into short lines at a readable size,
// stacked above the sticks and the badge, clear of both (the sticks' canvas puts their top about 590
// of these canvas units up on any tall screen).
class HintLayout final : public Behaviour {
 public:
  const char* typeName() const override { return "HintLayout"; }
  void update() override {
    ScreenSize now = Screen::size();
    if (now.width == laidOut_.width && now.height == laidOut_.height) return;
    laidOut_ = now;
    bool tall = now.height > now.width;
    auto place = [](GameObject* label, std::string text, float size, Vec2 at, Vec2 box) {
      Text* t = label->get<Text>();
      t->text = std::move(text);
      t->fontSize = size;
      RectTransform* rect = label->get<RectTransform>();
      rect->anchoredPosition = at;
      rect->sizeDelta = box;
    };
    if (!tall) {
      place(attack, kAttackHint, 26, {0, 92}, {1200, 44});
      place(ability, hintLine(), 26, {0, 60}, {1100, 44});
      return;
    }
    // 14 pixels on screen, within what keeps the longest line inside the screen's width.
    constexpr float kPixels = 14, kAboveSticks = 640;
    float size = clampValue(kPixels * kReferenceWidth / static_cast<float>(now.width), 26.0f, 56.0f);
    float step = size * Text::kLineSpacing;
    float abilityHeight = step + size, attackHeight = 2 * step + size;
    place(ability, "hold up: jump / hold down: shield\n" + keysHint(), size, {0, kAboveSticks + abilityHeight / 2},
          {1800, abilityHeight});
    place(attack, kAttackHintStacked, size, {0, kAboveSticks + abilityHeight + size * 0.5f + attackHeight / 2},
          {1800, attackHeight});
  }

  static constexpr float kReferenceWidth = 1920;
  GameObject* attack = nullptr;
  GameObject* ability = nullptr;

 private:
  ScreenSize laidOut_{0, 0};
};

}  // namespace

DuelHud buildDuelHud(Engine& engine, GameObject* parent, GameObject& camera) {
  DuelHud hud;
  GameObject& canvasObject = engine.create("StartCanvas", parent);
  auto& canvas = canvasObject.add<Canvas>(CanvasMode::CameraSpace);
  canvas.referenceResolution = {1920, 1080};
  canvasObject.add<RectTransform>();
  auto& settings = canvasObject.add<CanvasSetting>();
  settings.canvasRez = &canvas;
  hud.startCanvas = &canvasObject;

  // The children's order is part of the scene's contract: the lose panel is child 7.
  hud.scoreGauche = &uiLabel(engine, "ScoreGauche", &canvasObject, {0.5f, 1}, {-120, -70}, {160, 90}, "0", 64);
  hud.scoreGauche->setActive(false);
  hud.scoreDroite = &uiLabel(engine, "ScoreDroite", &canvasObject, {0.5f, 1}, {120, -70}, {160, 90}, "0", 64);
  hud.scoreDroite->setActive(false);
  uiObject(engine, "LifeBarPanel", &canvasObject, {0.5f, 1}, {0.5f, 1}, {}, {10, 10});

  GameObject& tutorial = uiObject(engine, "TutorialPanel", &canvasObject, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1300, 420});
  tutorial.add<Image>(kPanel, rounded(30));
  // One line each: a label does not wrap.
  uiLabel(engine, "Text", &tutorial, {0.5f, 0.5f}, {0, 145}, {1240, 60}, "Drag the stick to move and aim.", 40);
  uiLabel(engine, "Text 2", &tutorial, {0.5f, 0.5f}, {0, 85}, {1240, 60}, "Push and let go to fire your weapon's power.", 34);
  uiLabel(engine, "Text 3", &tutorial, {0.5f, 0.5f}, {0, 35}, {1240, 60}, "Hold up to jump, down to shield.", 34);
  // Only a level shows this panel: it says where the level ends, which nothing else on screen does.
  uiLabel(engine, "Text 4", &tutorial, {0.5f, 0.5f}, {0, -15}, {1240, 60}, "Run right to the flag to win the level.", 34);
  Ref<CanvasSetting> settingsRef = &settings;
  uiButton(engine, "Close", tutorial, {0, -120}, kButtonSize, "OK", {0.2f, 0.65f, 0.25f, 1}, [settingsRef] { settingsRef->panelofftut(); });
  tutorial.setActive(false);
  settings.tutorialPanel = &tutorial;

  hud.barreGauche = &lifeBar(engine, "BarreGauche", canvasObject, false, hud.blueLife);
  hud.barreDroite = &lifeBar(engine, "BarreDroite", canvasObject, true, hud.redLife);
  GameObject& hint = uiLabel(engine, "AbilityHint", &canvasObject, {0.5f, 0}, {0, 60}, {1100, 44}, hintLine(), 26);
  hint.get<Text>()->setColor({1, 1, 1, 0.55f});
  hud.losePanel = &losePanel(engine, canvasObject);
  hud.winPanel = &winPanel(engine, canvasObject);
  // After the panels: the lose panel keeps its place as child 7.
  GameObject& attack = uiLabel(engine, "AttackHint", &canvasObject, {0.5f, 0}, {0, 92}, {1200, 44}, kAttackHint, 26);
  attack.get<Text>()->setColor({1, 1, 1, 0.55f});
  auto& layout = canvasObject.add<HintLayout>();
  layout.attack = &attack;
  layout.ability = &hint;
  hud.endMessage = &endMessage(engine, camera);
  pausePanel(engine, settings);
  return hud;
}

LifeBar& buildSurvivalBar(Engine& engine, GameObject& canvas) {
  GameObject& frame = uiObject(engine, "SurvivalBar", &canvas, {0.5f, 1}, {0.5f, 1}, {0, -40}, kSurvivalBarSize);
  frame.add<Image>(kFrame, rounded(14));
  GameObject& flash = engine.create("TexteRouge", &frame);
  stretch(flash, 6);
  flash.add<Image>(Color{1, 0.2f, 0.15f, 0}, rounded(10)).raycastTarget = false;
  GameObject& fill = engine.create("Fill", &frame);
  stretch(fill, 6).pivot = {0.5f, 0.5f};
  fill.add<Image>(Color{1, 0.75f, 0.2f, 1}, rounded(10)).raycastTarget = false;

  // The captions hang off the frame, not the fill, which shrinks with the life.
  GameObject& score = uiLabel(engine, "Score", &frame, {0.5f, 0}, {0, -50}, {400, 80}, "0", 64);
  GameObject& best = uiLabel(engine, "Best Score", &frame, {0.5f, 0}, {0, -105}, {600, 44}, "Best Score : 0", 32);
  best.get<Text>()->setColor({1, 1, 1, 0.8f});

  auto& bar = fill.add<LifeBar>();
  bar.Hp = 1;
  bar.SurvivalModeOff = false;
  bar.TexteRouge = &flash;
  bar.score = &score;
  bar.highScore = &best;
  return bar;
}

}  // namespace qv
