#include "menu/menu_refresh.h"

#include <cctype>
#include <vector>

#include "core/arena_table.h"
#include "core/game_manager.h"
#include "core/loadout.h"
#include "core/loadout_markers.h"
#include "core/menu_markers.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/tinted.h"
#include "menu/menu_panels.h"

namespace qv {

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};

// The outline previews take white on a black fighter, black on any other.
void drawOutlinePreview(Engine& engine, const char* name, bool on, Color skin) {
  for (GameObject* preview : engine.findAll(name)) {
    setDrawnTree(*preview, on);
    if (on) paintFigure(*preview, skin == kBlack ? kWhite : kBlack);
  }
}

// Accessories and icons are drawn from several shapes: the whole tree follows.
template <class Marker>
void showByNumber(Engine& engine, int number, const Color* tintFirst) {
  std::vector<Marker*> all = engine.findBehaviours<Marker>();
  for (Marker* m : all) setDrawnTree(m->object(), false);
  for (Marker* m : all) {
    if (m->num != number) continue;
    if (tintFirst) setTint(m->object(), *tintFirst);
    setDrawnTree(m->object(), true);
  }
}

// The captions under the weapon icons name the weapon ("RANDOM" for 0).
void showWeaponCaption(GameObject* caption, int weapon) {
  if (!caption) return;
  setText(*caption, weaponCaption(weapon));
  setTint(*caption, kWhite);
}

Color figureColor(GameObject& figure) {
  Color found{};
  bool seen = false;
  figure.visit([&](GameObject& o) {
    if (Tinted* t = tintOf(o); t && !seen) {
      found = t->color();
      seen = true;
    }
  });
  return found;
}

void drawRedSide(Engine& engine, GameManager& gm) {
  GameObject* shownPanel = engine.find("Player Droite");
  if (!shownPanel) return;
  for (GameObject* panel : engine.findAll("Player Droite")) {
    if (!panel->get<MenuType>() || !panel->activeInHierarchy()) continue;
    if (GameObject* caption = engine.find("AiLevel_text")) setText(*caption, gm.player2Te);
    auto sticks = engine.findAll("Stick Jaune");
    gm.Skin2 = sticks.empty() ? nullptr : sticks.front();
    if (gm.Skin2 && !(figureColor(*gm.Skin2) == gm.skinColor2)) paintFigure(*gm.Skin2, gm.skinColor2);
    showByNumber<ArmeRouge>(engine, gm.weaponR, nullptr);
    showByNumber<SkinRouge>(engine, gm.AccesorieR, gm.AccesorieR == 1 ? &gm.skinColor2 : nullptr);
  }
}

}  // namespace

void showNamed(Engine& engine, std::string_view name, bool shown) {
  for (GameObject* o : engine.findAll(name)) {
    o->setActive(shown);
    setDrawn(*o, shown);
  }
}

void setDrawnTree(GameObject& root, bool shown) {
  root.visit([shown](GameObject& o) { setDrawn(o, shown); });
}

std::string weaponCaption(int weapon) {
  const WeaponEntry* entry = weaponEntry(weapon);
  if (!entry) return "RANDOM";
  std::string name = entry->weapon;
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

void paintFigure(GameObject& figure, Color color) {
  figure.visit([color](GameObject& o) { setTint(o, color); });
}

void forfixedUpdate(GameManager& gm) {
  Engine& engine = gm.engine();
  if (!gm.CharCustomize) {
    gm.ResetMenuScreen = true;
    return;
  }
  if (!gm.ResetMenuScreen) return;
  gm.ResetMenuScreen = false;

  const ModeRules& rules = gm.rules();
  bool onePlayer = rules.humanPlayers() == 1;
  showNamed(engine, "Lefty", onePlayer && gm.LeftUser);
  showNamed(engine, "Righty", onePlayer && !gm.LeftUser);

  // Terrain survival shows only its own preview: its map arrows do nothing.
  int shownMap = rules.onSurvivalTerrain() ? maps::kSurvival : gm.map;
  for (map* preview : engine.findBehaviours<map>(true)) preview->object().setActive(preview->MapNum == shownMap);

  showNamed(engine, "Vie On", gm.HealthBar);
  showNamed(engine, "Vie Off", !gm.HealthBar);
  bool bothRandom = gm.weaponB == 0 && gm.weaponR == 0 && !rules.onSurvivalTerrain();
  showNamed(engine, "randomSame On", bothRandom && gm.RandomSameWeapon);
  showNamed(engine, "randomSame Off", bothRandom && !gm.RandomSameWeapon);
  // Where the switch changes nothing (a chosen weapon, the survival's own enemies) its button goes too,
  // so no tap lands on a switch that shows no state and does nothing.
  showNamed(engine, "randomSame Button", bothRandom);

  drawOutlinePreview(engine, "Outline Bleu", gm.Outline1, gm.skinColor);
  drawOutlinePreview(engine, "Outline Rouge", gm.Outline2, gm.skinColor2);

  auto blueSticks = engine.findAll("Stick Bleu");
  gm.Skin1 = blueSticks.empty() ? nullptr : blueSticks.front();
  if (gm.Skin1 && !(figureColor(*gm.Skin1) == gm.skinColor)) paintFigure(*gm.Skin1, gm.skinColor);

  // The computer's level is a one-player choice; its caption is there from the first look.
  // Survival has no computer opponent to set and no map to choose.
  bool terrain = rules.onSurvivalTerrain();
  showNamed(engine, "AiLevel", onePlayer && !terrain);
  for (const char* arrow : {"map+", "map-"}) showNamed(engine, arrow, !terrain);
  showNamed(engine, "Left Handed Option", onePlayer);
  showNamed(engine, "NEXT", !panelShown(engine, "MapSelection"));
  if (GameObject* caption = engine.find("AiLevel_text")) setText(*caption, gm.player2Te);
  for (GameObject* caption : engine.findAll("ModeCaption")) setText(*caption, rules.menuTitle());
  showWeaponCaption(gm.WeaponBlueText.get(), gm.weaponB);
  showWeaponCaption(gm.WeaponRedText.get(), gm.weaponR);

  drawRedSide(engine, gm);
  showByNumber<ArmeBleu>(engine, gm.weaponB, nullptr);
  showByNumber<SkinBleu>(engine, gm.AccesorieB, gm.AccesorieB == 1 ? &gm.skinColor : nullptr);

  gm.ResetMenuScreen = false;
}

}  // namespace qv
