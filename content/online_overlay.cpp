#include "content/online_overlay.h"

#include <string>

#include "content/accessory_art.h"
#include "content/ui_parts.h"
#include "core/loadout.h"
#include "core/weapon_skin_selection.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "modes/online_duel.h"
#include "modes/player_name.h"

namespace qv {

namespace {

constexpr Color kBlueSide{0.1f, 0.35f, 0.8f, 0.95f};
constexpr Color kRedSide{0.8f, 0.15f, 0.15f, 0.95f};
constexpr Color kCard{0.05f, 0.05f, 0.08f, 0.85f};

// Both cards list every weapon and accessory by name, hidden; the draws show one of each. `parent`
// covers the card.
void cardChoices(Engine& engine, GameObject& parent, WeaponSkinSelection& selection) {
  for (const WeaponEntry& weapon : kWeapons) {
    GameObject& caption = uiLabel(engine, "Weapon", &parent, {0.5f, 0}, {0, 70}, {380, 50}, weapon.weapon, 34);
    caption.setActive(false);
    selection.weapons.emplace_back(&caption);
  }
  for (int n = 1; n < kAccessoryCount; ++n) {
    GameObject& caption = uiLabel(engine, "Accessory", &parent, {0.5f, 0}, {0, 25}, {380, 40}, accessoryName(n), 26);
    caption.get<Text>()->setColor({0.85f, 0.85f, 0.9f, 1});
    caption.setActive(false);
    selection.skins.emplace_back(&caption);
  }
}

// The opponent's card keeps what it drew under `hidden` (when given) until the search is over.
GameObject& introCard(Engine& engine, GameObject& overlay, const char* name, float x, Color side,
                      GameObject** hidden = nullptr) {
  GameObject& card = uiObject(engine, name, &overlay, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, -40}, {420, 520});
  card.add<Image>(kCard, rounded(30)).outline = {true, side, 6};
  GameObject* choices = &card;
  if (hidden) {
    choices = *hidden = &engine.create("Revealed", &card);
    stretch(**hidden);
  }
  // The figure in the side's drawn colour: the opponent's too is part of what the search reveals.
  GameObject& stick = uiObject(engine, "Stick", choices, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 60}, {110, 210});
  stick.add<Image>(Color{1, 1, 1, 1}, rounded(50)).raycastTarget = false;
  auto& selection = card.add<WeaponSkinSelection>();
  selection.stickMan = &stick;
  cardChoices(engine, *choices, selection);
  return card;
}

void buildOverlay(Engine& engine) {
  GameObject& overlay = engine.create("OnlineOverlay");
  auto& canvas = overlay.add<Canvas>(CanvasMode::ScreenOverlay);
  canvas.sortingOrder = 20;
  canvas.referenceResolution = {1920, 1080};
  canvas.fitInside = true;  // both cards whole on a tall or a very wide screen
  stretch(overlay);
  GameObject& shade = engine.create("Shade", &overlay);
  stretch(shade);
  shade.add<Image>(Color{0.02f, 0.03f, 0.08f, 0.92f});

  // The overlay waits switched off; the matchmaking behaviour, on an object of its own, switches it on
  // only for an online fight, so the intro cards' draws happen only then.
  auto& online = engine.create("OnlineMatchmaking").add<OnlineDuel>();
  online.part1 = &overlay;
  // Found among objects not yet switched on: the scene is still being built.
  auto huds = engine.findAll("HUD");
  online.part2 = huds.empty() ? nullptr : huds.front();

  // The versus banner's halves start on top of each other in the middle and slide apart to the edges.
  GameObject& left = uiObject(engine, "Versus Left", &overlay, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 360}, {640, 140});
  left.add<Image>(kBlueSide);
  uiLabel(engine, "YOU", &left, {0.5f, 0.5f}, {}, {600, 120}, "YOU", 70);
  GameObject& right = uiObject(engine, "Versus Right", &overlay, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 360}, {640, 140});
  right.add<Image>(kRedSide);
  uiLabel(engine, "VS", &right, {0.5f, 0.5f}, {}, {600, 120}, "OPPONENT", 70);
  online.leftImage = &left;
  online.riteImage = &right;

  introCard(engine, overlay, "Player Gauche", -420, kBlueSide);
  GameObject* revealed = nullptr;
  GameObject& enemyCard = introCard(engine, overlay, "PlayerEnemy", 420, kRedSide, &revealed);

  GameObject& spinner = uiObject(engine, "Spinner", &overlay, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {160, 160});
  Shape ring = Shape::of(ShapeKind::Ring);
  ring.thickness = 0.16f;
  spinner.add<Image>(Color{1, 1, 1, 0.9f}, ring);
  GameObject& dot = uiObject(engine, "Dot", &spinner, {0.5f, 1}, {0.5f, 0.5f}, {}, {40, 40});
  dot.add<Image>(Color{1, 0.8f, 0.2f, 1}, Shape::of(ShapeKind::Circle));
  online.circle = &spinner;
  online.findopText = &uiLabel(engine, "Finding", &overlay, {0.5f, 0}, {0, 90}, {1000, 70}, "Finding opponent...", 48);

  // Where the opponent's figure will stand once it is found.
  GameObject& question = uiLabel(engine, "QuestionMark", &enemyCard, {0.5f, 0.5f}, {0, 60}, {200, 210}, "?", 150);
  online.questionMark = &question;
  GameObject& enemy = uiObject(engine, "EnemyPlayer", revealed, {0.5f, 1}, {0.5f, 1}, {0, -10}, {400, 150});
  online.flagImage = &buildFlagImage(engine, &enemy, {-120, -60}, {120, 80});
  online.playerImages = &buildPortraitImage(engine, &enemy, {120, -60}, 120);
  online.flagImage->setActive(false);
  online.playerImages->setActive(false);
  online.playerNameText = &uiLabel(engine, "PlayerName", &enemyCard, {0.5f, 0}, {0, 130}, {400, 60}, "", 44);
  online.enemyPlayer = revealed;
  revealed->setActive(false);
  overlay.setActive(false);
}

// The identity by the Red life bar, shown only online.
void buildIdentityBar(Engine& engine) {
  auto canvases = engine.findAll("StartCanvas");
  if (canvases.empty()) return;
  GameObject* hud = canvases.front();
  GameObject& bar = uiObject(engine, "OnlineBar", hud, {1, 1}, {1, 1}, {-40, -110}, {720, 110});
  GameObject& identity = uiObject(engine, "Identity", &bar, {1, 0.5f}, {1, 0.5f}, {}, {420, 100});
  auto& script = bar.add<ScriptForBar>();
  script.flag = &buildFlagImage(engine, &identity, {-330, 0}, {90, 60});
  script.player = &buildPortraitImage(engine, &identity, {-230, 0}, 90);
  script.playrName = &uiLabel(engine, "Name", &identity, {1, 0.5f}, {-90, 0}, {170, 60}, "", 34);
  script.bar1 = &identity;
  // The fight's own corner buttons are hidden online; this is the way back to the menu, in their corner.
  // It sits on the sticks' canvas, above their touch layer, so a tap on it reaches it and not a stick,
  // and it goes with the sticks when the fight ends (the end panels have their own HOME).
  auto sticks = engine.findAll("JoystickCanvas");
  if (sticks.empty()) return;
  Ref<ScriptForBar> ref = &script;
  GameObject& home = uiButton(engine, "OnlineHome", *sticks.front(), {}, {150, 90}, "HOME", {0.3f, 0.3f, 0.38f, 1},
                              [ref] { ref->homeBtn(); }, 34);
  auto& rect = *home.get<RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
  rect.anchoredPosition = {30, -30};
  home.setActive(false);
  script.homeBtnz = &home;
}

}  // namespace

void buildOnlineOverlay(Engine& engine) {
  buildOverlay(engine);
  buildIdentityBar(engine);
}

}  // namespace qv
