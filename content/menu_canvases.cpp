#include "content/menu_canvases.h"

#include <string>
#include <string_view>

#include "content/accessory_art.h"
#include "content/menu_parts.h"
#include "content/ui_parts.h"
#include "core/button_pulse.h"
#include "core/game_manager.h"
#include "core/loadout.h"
#include "core/main_menu_script.h"
#include "core/menu_markers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/animator.h"
#include "engine/scene/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "menu/fighter_colours.h"
#include "menu/item_screen.h"
#include "menu/level_screen.h"
#include "menu/skin_unlocks.h"
#include "services/ads.h"
#include "menu/small_screens.h"
#include "menu/touch_dispatch.h"

namespace qv {

namespace {

constexpr Color kPanel{0.06f, 0.07f, 0.12f, 0.94f};
constexpr Color kBlueButton{0.15f, 0.4f, 0.8f, 1};
constexpr Color kGreenButton{0.2f, 0.62f, 0.25f, 1};
constexpr Color kGreyButton{0.3f, 0.3f, 0.38f, 1};
constexpr Color kHighlight{1, 0.85f, 0.2f, 1};
// Items past the free ones wait for an unlock: weapons 21..31, accessories 11..29.
constexpr int kFreeWeapons = 20;
constexpr int kFreeAccessories = 10;

GameManager* gm() { return GameManager::instance.get(); }

GameObject& canvasRoot(Engine& engine, const char* name, int order) {
  GameObject& root = engine.create(name);
  auto& canvas = root.add<Canvas>(CanvasMode::ScreenOverlay);
  canvas.sortingOrder = order;
  canvas.referenceResolution = {1920, 1080};
  stretch(root);
  return root;
}

// Every text of a menu canvas keeps the least menu caption size on a narrow window, inside its rect.
void readableTexts(GameObject& canvas) {
  canvas.visit([](GameObject& o) {
    if (auto* text = o.get<Text>()) text->minPixels = kMenuCaptionPixels;
  });
}

// A full-screen dark page that stops touches reaching the menu under it.
GameObject& coverPage(Engine& engine, GameObject& canvas, const char* name) {
  GameObject& page = engine.create(name, &canvas);
  stretch(page);
  page.add<Image>(kPanel);
  return page;
}

// A tap on a canvas button that names a menu row runs that row.
std::function<void()> touchRow(GameObject& button) {
  Ref<GameObject> self = &button;
  return [self] {
    if (self && gm()) touchObject(*gm(), *self);
  };
}

void privacyPanel(Engine& engine, GameObject& canvas, privacypolicy& title) {
  GameObject& pp = coverPage(engine, canvas, "PrivacyPanel");
  GameObject& box = uiObject(engine, "Box", &pp, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1100, 560});
  box.add<Image>(Color{0.12f, 0.14f, 0.22f, 1}, rounded(30)).outline = {true, kHighlight, 4};
  popsIn(box);
  uiLabel(engine, "Title", &box, {0.5f, 1}, {0, -70}, {1000, 80}, "PRIVACY", 60);
  // Two lines: the text does not wrap by itself.
  uiLabel(engine, "Text", &box, {0.5f, 0.5f}, {0, 70}, {1000, 60}, "This game keeps your settings and progress", 34);
  uiLabel(engine, "Text 2", &box, {0.5f, 0.5f}, {0, 20}, {1000, 60}, "on this device only.", 34);
  GameObject& accept = uiButton(engine, "accept", box, {-230, -170}, {380, 110}, "ACCEPT", kGreenButton, {});
  accept.get<Button>()->onClick = touchRow(accept);
  GameObject& visit = uiButton(engine, "visit", box, {230, -170}, {380, 110}, "READ POLICY", kGreyButton, {}, 38);
  visit.get<Button>()->onClick = touchRow(visit);
  title.pp = &pp;
}

}  // namespace

void addTitleCanvas(Engine& engine) {
  GameObject& canvas = canvasRoot(engine, "TitleCanvas", 2);
  auto& title = canvas.add<privacypolicy>();
  title.canvasRez = canvas.get<Canvas>();
  Ref<privacypolicy> t = &title;

  // The title's lower row: the campaign, its two-player variant, kill-count survival and a quick game.
  GameObject& row = uiObject(engine, "Modes", &canvas, {0.5f, 0}, {0.5f, 0}, {0, 30}, {1240, 110});
  // The campaign buttons open the level canvas (added after this one).
  Ref<Forpanel> open = &canvas.add<Forpanel>();
  uiButton(engine, "CAMPAIGN", row, {-465, 0}, {290, 100}, "CAMPAIGN", kBlueButton, [t, open] {
    t->mulitpalyer(true);
    open->mainepanel();
  }, 40);
  uiButton(engine, "CO-OP", row, {-155, 0}, {290, 100}, "CO-OP", kBlueButton, [t, open] {
    t->mulitpalyer(false);
    open->mainepanel();
  }, 40);
  GameObject& kills = uiButton(engine, "KILLS", row, {155, 0}, {290, 100}, "KILLS", {0.7f, 0.2f, 0.2f, 1}, [t] {
    t->suvivalbtn();
    t->gobtn();
  }, 40);
  kills.add<ButtonPulse>();
  uiButton(engine, "PLAY", row, {465, 0}, {290, 100}, "QUICK PLAY", kGreenButton, [t] { t->playbtn(); }, 36);

  // The small buttons of the top left corner.
  GameObject& corner = uiObject(engine, "Corner", &canvas, {0, 1}, {0, 1}, {30, -30}, {640, 80});
  uiButton(engine, "LEFTY", corner, {-215, 0}, {190, 74}, "LEFTY", kGreyButton, [t] { t->changeJoystick(); }, 30);
  GameObject& privacy = uiButton(engine, "PRIVACY", corner, {0, 0}, {190, 74}, "PRIVACY", kGreyButton, [t] { t->ppbtn(); }, 30);
  uiButton(engine, "RATE", corner, {215, 0}, {190, 74}, "RATE", kGreyButton, [t] { t->rateus(); }, 30);
  privacy.setName("PrivacyButton");

  GameObject& loading = uiLabel(engine, "Loading", &canvas, {0.5f, 0.5f}, {}, {600, 100}, "LOADING...", 60);
  auto& script = canvas.add<MainMenuScript>();
  script.panel1 = &loading;
  script.survivalBtn = &kills;

  privacyPanel(engine, canvas, title);
  // The title's buttons go with the title panel ("Titre"), which the scene names.
  canvas.add<removeQuitButton>();
  readableTexts(canvas);
}

void addLevelCanvas(Engine& engine) {
  GameObject& canvas = canvasRoot(engine, "LevelCanvas", 4);
  canvas.get<Canvas>()->fitInside = true;  // the whole grid on a tall or a very wide screen
  GameObject& page = coverPage(engine, canvas, "LevelPanel");
  page.add<LevelSelector>();
  page.add<LevelBackground>();
  uiLabel(engine, "Title", &page, {0.5f, 1}, {0, -80}, {1000, 100}, "CAMPAIGN", 70);
  GameObject& grid = uiObject(engine, "Levels", &page, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -20}, {1600, 700});
  popsIn(grid);
  for (int n = 1; n <= kCampaignLevels; ++n) {
    int col = (n - 1) % 8, rowIndex = (n - 1) / 8;
    Vec2 at{-700 + 200 * static_cast<float>(col), 255 - 170 * static_cast<float>(rowIndex)};
    GameObject& button = uiObject(engine, "Level", &grid, {0.5f, 0.5f}, {0.5f, 0.5f}, at, {170, 140});
    button.add<Image>(Color{1, 1, 1, 0.01f});
    GameObject& frame = engine.create("Frame", &button);
    stretch(frame);
    frame.add<Image>(Color{0.2f, 0.65f, 0.3f, 1}, rounded(24)).raycastTarget = false;
    constexpr float kLockBand = 48;
    GameObject& lock = uiObject(engine, "Lock", &button, {1, 1}, {0.5f, 0.5f}, {-25, -25}, {46, 46});
    lock.add<Image>(kHighlight, rounded(8)).raycastTarget = false;
    // Clear of the lock's band at the top (and as much at the bottom, to stay in the middle), so
    // grown on a narrow window the caption keeps off the lock.
    GameObject& caption = engine.create("Caption", &button);
    stretch(caption).sizeDelta.y = -2 * kLockBand;
    caption.add<Text>("LEVEL " + std::to_string(n), 30, Color{1, 1, 1, 1}).style = TextStyle::Bold;
    button.add<Button>([n] {
      if (gm()) levelChange(*gm(), n);
    });
    button.add<LevelLockSystem>().Levelnumber = n;
  }
  uiButton(engine, "Back", page, {0, -440}, {300, 100}, "BACK", kGreyButton, [] {
    for (GameObject* c : Engine::current()->findAll("LevelCanvas")) c->setActive(false);
  });
  readableTexts(canvas);
  canvas.setActive(false);
  // The title's campaign buttons open this panel.
  for (Forpanel* opener : engine.findBehaviours<Forpanel>(true)) opener->mainPanel = &canvas;
}

namespace {

GameObject& gridButton(Engine& engine, GameObject& grid, const std::string& name, int index, int columns, Vec2 cell,
                       Vec2 size, Color color, std::function<void()> action) {
  int col = index % columns, row = index / columns;
  float width = cell.x * static_cast<float>(columns - 1);
  Vec2 at{-width / 2 + cell.x * static_cast<float>(col), 260 - cell.y * static_cast<float>(row)};
  GameObject& button = uiObject(engine, name.c_str(), &grid, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
  // The chosen cell is ringed, not filled: its colour and its name stay readable.
  GameObject& mark = engine.create("Highlight", &button);
  stretch(mark, -10);
  const Vec2 edges[4][2] = {{{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, {{0, 0}, {0, 1}}, {{1, 0}, {1, 1}}};
  for (const auto& edge : edges) {
    GameObject& bar = engine.create("Edge", &mark);
    auto& rect = bar.add<RectTransform>();
    rect.anchorMin = edge[0];
    rect.anchorMax = edge[1];
    rect.sizeDelta = {10, 10};
    bar.add<Image>(kHighlight).raycastTarget = false;
  }
  mark.setActive(false);
  button.add<Image>(color, rounded(18)).outline = {true, {0, 0, 0, 1}, 3};
  button.add<Button>(std::move(action));
  return button;
}

// The strip along a cell's bottom that says why it cannot be picked; the item's name keeps above it.
constexpr float kStateStrip = 38;

// On the strip's words: while they show, the item's name keeps above them; once the item opens and the
// strip goes, the name is back in the middle of its cell like every open item's.
class NameAboveStrip final : public Behaviour {
 public:
  const char* typeName() const override { return "NameAboveStrip"; }
  void onEnable() override { place(true); }
  void onDisable() override { place(false); }

  Ref<RectTransform> name;
  Vec2 centred{}, centredSize{};

 private:
  void place(bool raised) {
    if (!name) return;
    name->anchoredPosition = centred + Vec2{0, raised ? kStateStrip / 2 : 0};
    name->sizeDelta = centredSize - Vec2{0, raised ? kStateStrip : 0};
  }
};

void nameAboveTheStrip(GameObject& button, GameObject& strip) {
  RectTransform* rect = nullptr;
  for (GameObject* child : button.children())
    if (child->name() == "Caption") rect = child->get<RectTransform>();
  if (!rect) return;
  auto& keeper = strip.add<NameAboveStrip>();
  keeper.name = rect;
  keeper.centred = rect->anchoredPosition;
  keeper.centredSize = rect->sizeDelta;
}

// A locked item's overlay: it catches the tap and starts a rewarded video that opens the item.
void lockOverlay(Engine& engine, GameObject& button, const char* item, int key) {
  GameObject& overlay = engine.create("Locked", &button);
  stretch(overlay);
  overlay.add<Image>(Color{0, 0, 0, 0.6f}, rounded(18));
  auto& lock = overlay.add<UnlockCharacterItems>();
  lock.item = item;
  lock.getKey = std::to_string(key);
  auto& video = overlay.add<RewardedVideoAdCaller>();
  video.isunlock = true;
  Ref<RewardedVideoAdCaller> v = &video;
  overlay.add<Button>([v] {
    if (v) v->WatchRewardedVideo();
  });
  GameObject& caption = uiObject(engine, "Caption", &overlay, {0.5f, 0}, {0.5f, 0}, {0, 8}, {170, 30});
  caption.add<Text>("LOCKED", 20, kHighlight).style = TextStyle::Bold;
  nameAboveTheStrip(button, caption);
}

// A weapon that is not built yet: shown, dimmed, and not to be picked (a fighter would hold nothing).
void comingSoon(Engine& engine, GameObject& button) {
  GameObject& overlay = engine.create("Coming Soon", &button);
  stretch(overlay);
  overlay.add<Image>(Color{0, 0, 0, 0.6f}, rounded(18));
  overlay.add<Button>([] {});
  GameObject& caption = uiObject(engine, "Caption", &overlay, {0.5f, 0}, {0.5f, 0}, {0, 8}, {170, 30});
  caption.add<Text>("SOON", 20, Color{0.8f, 0.8f, 0.85f, 1}).style = TextStyle::Bold;
  nameAboveTheStrip(button, caption);
}

}  // namespace

void addItemCanvas(Engine& engine) {
  GameObject& canvas = canvasRoot(engine, "ItemCanvas", 4);
  canvas.get<Canvas>()->fitInside = true;  // the whole grid on a tall or a very wide screen
  GameObject& page = coverPage(engine, canvas, "Items");
  auto& screen = page.add<CharacterItemSelScript>();
  Ref<CharacterItemSelScript> s = &screen;

  // Every choice here is the left (Blue) player's.
  GameObject& whose = uiLabel(engine, "Whose", &page, {0.5f, 1}, {0, -28}, {900, 50}, "PLAYER 1 (BLUE)", 34);
  whose.get<Text>()->setColor({0.55f, 0.8f, 1, 1});
  const char* tabs[] = {"WEAPONS", "COLOURS", "ACCESSORIES"};
  for (int i = 0; i < 3; ++i) {
    GameObject& tab = uiButton(engine, tabs[i], page, {-420 + 420 * static_cast<float>(i), 430}, {380, 100}, tabs[i],
                               kGreyButton, [s, i] { s->panelselitems(i); }, 38);
    GameObject& marker = uiObject(engine, "Selected", &tab, {0.5f, 0}, {0.5f, 0.5f}, {0, -4}, {300, 12});
    marker.add<Image>(kHighlight).raycastTarget = false;
    screen.onselectesbtns.emplace_back(&marker);
  }
  GameObject& pane = uiObject(engine, "ItemPane", &page, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {1700, 760});
  popsIn(pane);
  screen.ItemPane = &pane;

  GameObject& weapons = uiObject(engine, "Weapons", &pane, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1700, 760});
  weapons.add<WeaponScroller>();
  auto& scroll = weapons.add<Animator>();
  scroll.addState({"scroll in", 0.3f, false, {{0, {0.92f, 0.92f, 1}}, {0.3f, {1, 1, 1}}}, {}, {}, "stopAnima"});
  for (int i = 0; i < CharacterItemSelScript::kWeaponButtons; ++i) {
    // Nine a row: the loadout's 31 and the extras fit in four rows above DONE.
    GameObject& b = gridButton(engine, weapons, "Pick Weapon " + std::to_string(i + 1), i, 9, {186, 150}, {176, 130}, {0.15f, 0.2f, 0.3f, 1},
                               [s, i] { s->weapSel(i); });
    GameObject& caption = engine.create("Caption", &b);
    stretch(caption, 6);
    // A name of two words takes two lines, to stay inside its cell at the size of the others.
    std::string name = kWeapons[static_cast<size_t>(i)].weapon;
    if (size_t space = name.rfind(' '); space != std::string::npos) name[space] = '\n';
    caption.add<Text>(name, 21, Color{1, 1, 1, 1}).style = TextStyle::Bold;
    if (!weaponBuilt(i + 1))
      comingSoon(engine, b);
    else if (i + 1 > kFreeWeapons)
      lockOverlay(engine, b, "weapon", i + 1);
  }
  screen.weaponbtns = &weapons;

  GameObject& colours = uiObject(engine, "Colours", &pane, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1700, 760});
  for (int i = 0; i < CharacterItemSelScript::kColourButtons; ++i)
    gridButton(engine, colours, "Pick Colour " + std::to_string(i), i, 5, {230, 190}, {200, 160}, kFighterColours[static_cast<size_t>(i)],
               [s, i] { s->colrSel(i); });
  screen.clrBtns = &colours;

  GameObject& accessories = uiObject(engine, "Accessories", &pane, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1700, 760});
  for (int i = 0; i < CharacterItemSelScript::kAccessoryButtons; ++i) {
    int accessory = i + 1 < kAccessoryCount ? i + 1 : 0;  // the last button: no accessory
    GameObject& b = gridButton(engine, accessories, "Pick Accessory " + std::to_string(accessory), i, 8, {205, 150}, {190, 130}, {0.2f, 0.15f, 0.3f, 1},
                               [s, i] { s->skinSel(i); });
    GameObject& caption = engine.create("Caption", &b);
    stretch(caption, 6);
    caption.add<Text>(accessoryName(accessory), 19, Color{1, 1, 1, 1}).style = TextStyle::Bold;
    if (accessory > kFreeAccessories) lockOverlay(engine, b, "skin", accessory);
  }
  screen.skinBtns = &accessories;

  uiButton(engine, "DONE", page, {0, -470}, {320, 100}, "DONE", kGreenButton, [] {
    if (gm()) closeItemCanvas(*gm());
  });
  readableTexts(canvas);
  canvas.setActive(false);
}

}  // namespace qv
