/*
 * Builds the screen where a fight is set up: the map, the switches and the start button in the
 * middle, and on either side a panel for that fighter's look and weapon. The middle panel is made
 * first, then one SkinManager to which both side panels hand their lock icons, and last the button
 * that adds a second player. One SideNames record feeds each side panel, so both run the same code
 * and differ by names, colour and the red flag. Maps, weapons and accessories are made up front as
 * marked objects stacked on one spot, so a choice can be shown by switching objects on and off.
 */
#include "content/duel_menu.h"

#include <string>

#include "content/accessory_art.h"
#include "content/arena_preview.h"
#include "content/menu_parts.h"
#include "content/stick_art.h"
#include "core/arena_table.h"
#include "core/button_pulse.h"
#include "core/loadout.h"
#include "core/loadout_markers.h"
#include "core/menu_markers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/sprite.h"
#include "engine/scene/text_label.h"
#include "menu/skin_unlocks.h"

namespace qv {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kOn{0.6f, 1, 0.6f, 1};
constexpr Color kOff{0.85f, 0.85f, 0.85f, 1};
constexpr Vec2 kSwitch{1.75f, 0.9f};
constexpr float kPanelX = 5.0f;     // the side panels' centres, either side
constexpr float kFigureScale = 0.62f;
constexpr float kFeetY = -1.3f;
// In the panel's own coordinates the head is at -1.3 + 3.58 * 0.62, about 0.92, and its radius is
// about 0.22. The accessories, the lock and the upper arrows are placed from these values, so they
// follow a change of kFigureScale; the colour arrows hang from kFeetY by a fixed offset and do
// not.
constexpr float kHeadY = kFeetY + 3.58f * kFigureScale;
constexpr float kHeadRadius = 0.36f * kFigureScale;

// The names that make one side's panel; the touch dispatch acts on them.
struct SideNames {
  const char* panel;
  const char* stick;
  const char* outline;
  const char* colourDown;
  const char* colourUp;
  const char* accessoryDown;
  const char* accessoryUp;
  const char* weaponDown;
  const char* weaponUp;
  const char* lock;
  // Only the name of the weapon caption's object; the caption itself starts as "RANDOM".
  const char* weaponText;
  // Title and who each serve twice, as the object's name and as the text drawn, so rewording one
  // also renames its object.
  const char* title;
  const char* who;
  Color colour;
  // Picks the right-hand place, the mirrored accessories, the Rouge marker types and the buttons
  // that only one of the panels has.
  bool red;
};

constexpr SideNames kBlue{"Player Gauche", "Stick Bleu",  "Outline Bleu", "skinB-",   "skinB+",   "accessB-",
                          "accessB+",      "WeaponBlue-", "WeaponBlue+",  "Verrou Bleu", "WeaponBlueText",
                          "PLAYER 1",      "YOU",         {1, 1, 1, 1},   false};
// The Red side is drawn in yellow and its figure is named "Stick Jaune", while its markers and
// lock say Rouge. Both words mean this same side.
constexpr SideNames kRed{"Player Droite", "Stick Jaune", "Outline Rouge", "skinY-",       "skinY+",       "accessR-",
                         "accessR+",      "WeaponRed-",  "WeaponRed+",    "Verrou Rouge", "WeaponRedText",
                         "PLAYER 2",      "RED",         {1, 1, 0, 1},    true};

// The survival terrain is made anew each time: its preview is a plain tile.
void survivalPreview(Engine& engine, GameObject& holder, Vec2 size) {
  Shape tile = Shape::of(ShapeKind::RoundedRectangle);
  tile.cornerRadius = 0.15f;
  holder.add<SpriteRenderer>(tile, size, Color{0.45f, 0.3f, 0.2f, 1}).outline = {true, kWhite, 0.06f};
  menuCaption(engine, &holder, "Survival", {}, "SURVIVAL", size.y * 0.22f);
}

void mapChooser(Engine& engine, GameObject& selection) {
  GameObject& chooser = engine.create("MapChooser", &selection);
  constexpr Vec2 kPreviewAt{0, 1.75f};
  constexpr Vec2 kPreviewSize{3.4f, 1.9f};
  // The loop relies on kSurvival being the lowest map number and kCount being one past the
  // highest. Each map gets its own holder at the same point, told apart by MapNum and not by name,
  // since they share one name.
  for (int m = maps::kSurvival; m < maps::kCount; ++m) {
    GameObject& holder = engine.create("Map Preview", &chooser);
    holder.setLocalPosition({kPreviewAt, 0});
    auto& marker = holder.add<map>();
    marker.MapNum = m;
    if (m == maps::kSurvival)
      survivalPreview(engine, holder, kPreviewSize);
    else
      buildArenaPreview(engine, &holder, m, kPreviewSize);
    // One preview is left active, the random map's. The others would be drawn on top of it, as
    // they all sit at kPreviewAt.
    holder.setActive(m == maps::kRandom);
  }
  // The preview is 3.4 wide, so its sides are at 1.7 and the arrows' centres stand 0.65 beyond
  // them.
  arrowButton(engine, &chooser, "map-", {-2.35f, kPreviewAt.y}, false);
  arrowButton(engine, &chooser, "map+", {2.35f, kPreviewAt.y}, true);

  // The three switches are 1.75 wide and 1.9 apart, which leaves a gap of 0.15 between neighbours.
  // A wider kSwitch needs wider steps here.
  constexpr float kRow = -0.15f;
  // Red's panel has a button with this same caption, "Coeur2", but only this one carries the ON
  // and OFF labels.
  GameObject& bars = menuButton(engine, &chooser, "Coeur1", "Untagged", {-1.9f, kRow}, kSwitch, "LIFE BARS",
                                {0.75f, 0.2f, 0.25f, 1}, 0.24f);
  menuState(engine, bars, "Vie On", "ON", kOn, false);
  menuState(engine, bars, "Vie Off", "OFF", kOff, true);
  GameObject& same = menuButton(engine, &chooser, "randomSame Button", "Untagged", {0, kRow}, kSwitch, "SAME ?",
                                {0.85f, 0.5f, 0.1f, 1}, 0.24f);
  menuState(engine, same, "randomSame On", "ON", kOn, false);
  menuState(engine, same, "randomSame Off", "OFF", kOff, false);
  GameObject& hand = menuButton(engine, &chooser, "Left Handed Option", "Untagged", {1.9f, kRow}, kSwitch, "HANDED",
                                {0.2f, 0.45f, 0.5f, 1}, 0.24f);
  menuState(engine, hand, "Lefty", "LEFT", kWhite, true);
  menuState(engine, hand, "Righty", "RIGHT", kWhite, false);

  GameObject& level = menuButton(engine, &chooser, "AiLevel", "Untagged", {0, -1.35f}, {3.2f, 0.95f}, "AI LEVEL",
                                 {0.55f, 0.2f, 0.6f, 1}, 0.26f);
  menuState(engine, level, "AiLevel_text", "Beginner", kWhite, true);
}

// The card stands in for the map chooser: it spans -0.8 to 2.8 in height, over the map previews,
// so the two must not be shown together. It starts hidden.
void onlineCard(Engine& engine, GameObject& selection) {
  GameObject& card = engine.create("OnlineCard", &selection);
  card.setLocalPosition({0, 1.0f, 0});
  Shape panel = Shape::of(ShapeKind::RoundedRectangle);
  panel.cornerRadius = 0.4f;
  card.add<SpriteRenderer>(panel, Vec2{5.6f, 3.6f}, Color{0.1f, 0.12f, 0.2f, 0.9f}).outline = {true, {1, 0.85f, 0.2f, 1}, 0.08f};
  menuCaption(engine, &card, "Title", {0, 0.8f}, "RANKED MATCH", 0.55f, {1, 0.85f, 0.2f, 1});
  // Two lines: grown on a small screen, one would pass the card's sides.
  constexpr Vec2 kLineRoom{5.2f, 0.5f};
  // The lines may take 5.2 of the card's 5.6 width, which keeps 0.2 free on either side.
  menuCaption(engine, &card, "Text", {0, -0.1f}, "a random opponent,", 0.3f, kWhite, kLineRoom);
  menuCaption(engine, &card, "Text 2", {0, -0.6f}, "a random arena", 0.3f, kWhite, kLineRoom);
  card.setActive(false);
}

void selectionPanel(Engine& engine) {
  GameObject& selection = menuPanel(engine, "MapSelection", {0, 0}, false);
  // The chooser and the card are separate children, so either can be switched as a whole while the
  // caption and the buttons below stay.
  mapChooser(engine, selection);
  onlineCard(engine, selection);
  menuCaption(engine, &selection, "ModeCaption", {0, 3.45f}, "", 0.5f, {1, 0.9f, 0.3f, 1});
  menuButton(engine, &selection, "CUSTOMISE", "Untagged", {-1.45f, -3.45f}, {2.5f, 1.0f}, "CUSTOMISE",
             {0.2f, 0.4f, 0.75f, 1}, 0.3f);
  GameObject& go = menuButton(engine, &selection, "Go", "Untagged", {1.45f, -3.45f}, {2.5f, 1.0f}, "GO",
                              {0.2f, 0.65f, 0.25f, 1}, 0.5f);
  go.add<ButtonPulse>();
  GameObject& joined = menuCaption(engine, &selection, "P2 JOINED", {0, -2.45f}, "P2 JOINED", 0.32f, {1, 1, 0.3f, 1});
  joined.add<skip>();
  joined.setActive(false);
}

// Makes kAllWeaponCount + 1 icons on the same point, because the loop includes both ends: number 0
// is the "?" tile and the rest show their own number. None is hidden here, so showing a single one
// is left to whoever reads the num markers.
void weaponIcons(Engine& engine, GameObject& panel, const SideNames& side, float y) {
  for (int n = 0; n <= kAllWeaponCount; ++n) {
    GameObject& icon = engine.create("Weapon Icon", &panel);
    icon.setLocalPosition({0, y, 0});
    Shape tile = Shape::of(ShapeKind::RoundedRectangle);
    tile.cornerRadius = 0.15f;
    icon.add<SpriteRenderer>(tile, Vec2{1.3f, 0.7f}, Color{0.15f, 0.15f, 0.2f, 1}).outline = {true, side.colour, 0.05f};
    // The string made by to_string lives until this call ends, so the pointer is good for the call
    // but must not be kept after it.
    menuCaption(engine, &icon, "Number", {0, 0}, n == 0 ? "?" : std::to_string(n).c_str(), 0.4f);
    // The marker's type tells the side and its num the weapon, as the icons of both panels share
    // one name.
    if (side.red)
      icon.add<ArmeRouge>().num = n;
    else
      icon.add<ArmeBleu>().num = n;
  }
}

// Accessory k is open from the start for k <= 3; the others wait for unlock number k - 3.
void accessoryPreviews(Engine& engine, GameObject& panel, const SideNames& side) {
  // A common parent at the head's centre lets each accessory be drawn around the origin, and lets
  // Red's set be mirrored with one negative scale to match a figure that faces the other way.
  GameObject& head = engine.create("Head Place", &panel);
  head.setLocalPosition({0, kHeadY, -0.05f});
  if (side.red) head.setLocalScale({-1, 1, 1});
  for (int k = 0; k < kAccessoryCount; ++k) {
    GameObject& look = drawAccessory(engine, &head, k, kHeadRadius, 8);
    look.add<skin>();
    // Accessory 3 gets 0, accessory 4 gets 1 and accessory 5 gets 2. Zero stands for no unlock
    // needed, so unlock numbers begin at 1.
    int unlock = k <= 3 ? 0 : k - 3;
    if (side.red) {
      auto& item = look.add<SkinRouge>();
      item.num = k, item.UnlockNum = unlock;
    } else {
      auto& item = look.add<SkinBleu>();
      item.num = k, item.UnlockNum = unlock;
    }
  }
}

// Builds the lock hidden and returns it so that sidePanel can give it to the SkinManager. It
// stands on the panel's inner side, toward the middle of the screen: right of Blue's figure, left
// of Red's.
GameObject& lockIcon(Engine& engine, GameObject& panel, const SideNames& side) {
  GameObject& lock = engine.create(side.lock, &panel);
  lock.setLocalPosition({side.red ? -1.15f : 1.15f, kHeadY + 0.85f, -0.1f});
  // The touch area is larger than the 0.6 by 0.45 body, so that a tap on the shackle above it
  // mostly counts too.
  lock.add<BoxCollider2D>(Vec2{0.7f, 0.8f}).setTrigger(true);
  auto& body = lock.add<SpriteRenderer>(Shape::of(ShapeKind::RoundedRectangle), Vec2{0.6f, 0.45f}, Color{1, 0.8f, 0.2f, 1});
  body.outline = {true, {0, 0, 0, 1}, 0.05f};
  // The body draws over the shackle, 12 against 11, which hides the lower part of the ring and
  // leaves an arch showing.
  body.setOrderInLayer(12);
  GameObject& shackle = engine.create("Shackle", &lock);
  shackle.setLocalPosition({0, 0.25f, 0.01f});
  Shape ring = Shape::of(ShapeKind::Ring);
  ring.thickness = 0.22f;
  shackle.add<SpriteRenderer>(ring, Vec2{0.42f, 0.42f}, Color{0.3f, 0.3f, 0.35f, 1}).setOrderInLayer(11);
  lock.setActive(false);
  return lock;
}

// Fills one side's panel from its record, stores the lock in the matching field of `skins`, and
// leaves the panel switched off. The two panels mirror each other about the middle of the screen.
GameObject& sidePanel(Engine& engine, const SideNames& side, SkinManager& skins) {
  GameObject& panel = menuPanel(engine, side.panel, {side.red ? kPanelX : -kPanelX, 0}, true);
  GameObject& header = engine.create("Header", &panel);
  header.setLocalPosition({0, 3.3f, 0});
  menuCaption(engine, &header, side.title, {}, side.title, 0.42f, side.colour);
  // This caption lies exactly on the title, so only one of them may be active. The title is the
  // one shown at first.
  GameObject& you = menuCaption(engine, &header, side.who, {}, side.who, 0.42f, {1, 0.85f, 0.2f, 1});
  you.setActive(false);

  // The outline preview: a dark copy behind the figure; tapping the figure switches outlines.
  GameObject& outline = engine.create(side.outline, &panel);
  outline.setLocalPosition({0, 0, 0.05f});
  // The touch area belongs to the outline object and not to the figure. It reaches 0.65 to either
  // side and from -1.2 to 1.1 in height, short of the arrows' centres at 1.15.
  outline.add<BoxCollider2D>(Vec2{1.3f, 2.3f}, Vec2{0, kFeetY + 1.25f}).setTrigger(true);
  // The copy is 7% larger and its feet are 0.06 lower, so a dark rim shows around the figure in
  // front of it.
  drawStickFigure(engine, &outline, "Outline Figure", {0, kFeetY - 0.06f}, kFigureScale * 1.07f, {0, 0, 0, 1}, side.red);
  drawStickFigure(engine, &panel, side.stick, {0, kFeetY}, kFigureScale, side.colour, side.red);
  accessoryPreviews(engine, panel, side);

  // Each Down and Up pair shares a height: the accessory's beside the head, the colour's beside
  // the body.
  arrowButton(engine, &panel, side.accessoryDown, {-1.15f, kHeadY + 0.1f}, false, 0.6f);
  arrowButton(engine, &panel, side.accessoryUp, {1.15f, kHeadY + 0.1f}, true, 0.6f);
  arrowButton(engine, &panel, side.colourDown, {-1.15f, kFeetY + 1.0f}, false, 0.6f);
  arrowButton(engine, &panel, side.colourUp, {1.15f, kFeetY + 1.0f}, true, 0.6f);
  constexpr Color kHint{0.15f, 0.15f, 0.25f, 1};
  // Over the arrows away from the lock icon, from their edge by the figure outwards, so that grown on
  // a small screen they keep off the figure; no higher than the gap over the arrows.
  float hintX = side.red ? 0.85f : -0.85f;
  TextAlign outwards{side.red ? HAlign::Left : HAlign::Right, VAlign::Middle};
  constexpr Vec2 kHintRoom{0, 0.44f};
  menuCaption(engine, &panel, "Hat Hint", {hintX, kHeadY + 0.62f}, "HAT", 0.2f, kHint, kHintRoom)
      .get<TextLabel>()->align = outwards;
  menuCaption(engine, &panel, "Colour Hint", {hintX, kFeetY + 1.52f}, "COLOUR", 0.2f, kHint, kHintRoom)
      .get<TextLabel>()->align = outwards;

  // Weapon icons 0.7 high on this row end at -2.7 and the NEXT button begins at -3.2. The weapon's
  // name is centred at -2.95 with 0.38 of room, so moving the row moves the name toward the
  // button.
  constexpr float kWeaponRow = -2.35f;
  arrowButton(engine, &panel, side.weaponDown, {-1.15f, kWeaponRow}, false, 0.6f);
  arrowButton(engine, &panel, side.weaponUp, {1.15f, kWeaponRow}, true, 0.6f);
  weaponIcons(engine, panel, side, kWeaponRow);
  // Between the weapon row and the NEXT button.
  menuCaption(engine, &panel, side.weaponText, {0, kWeaponRow - 0.6f}, "RANDOM", 0.28f, {1, 1, 1, 1}, {2.3f, 0.38f});

  GameObject& lock = lockIcon(engine, panel, side);
  if (side.red) {
    skins.VerrouRouge = &lock;
    menuButton(engine, &panel, "Coeur2", "Untagged", {0, 2.6f}, {1.8f, 0.55f}, "LIFE BARS", {0.75f, 0.2f, 0.25f, 1}, 0.22f);
  } else {
    skins.VerrouBleu = &lock;
    menuButton(engine, &panel, "NEXT", "Untagged", {0, -3.6f}, {2.2f, 0.8f}, "NEXT", {0.2f, 0.65f, 0.25f, 1}, 0.36f);
  }
  // Switched off only once its children are in place; the children keep their own active flags for
  // when the panel is shown.
  panel.setActive(false);
  return panel;
}

}  // namespace

void addDuelChoices(Engine& engine) {
  selectionPanel(engine);
  // The manager has to exist before the side panels, since each writes its lock into it while
  // being built.
  auto& skins = engine.create("SkinManager").add<SkinManager>();
  sidePanel(engine, kBlue, skins);
  sidePanel(engine, kRed, skins);
  // A panel of its own, in Red's column but outside Red's panel, so that the button can be on
  // screen while that panel is still hidden.
  GameObject& activation = menuPanel(engine, "Player Droite activation", {kPanelX, -3.9f}, false);
  GameObject& add = menuButton(engine, &activation, "AddPlayer", "Untagged", {}, {1.9f, 0.75f}, "+ P2",
                               {0.75f, 0.6f, 0.05f, 1}, 0.4f);
  add.add<ButtonPulse>();
}

}  // namespace qv
