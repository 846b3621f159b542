#include "content/duel_probes.h"

#include <cmath>

#include "core/duel_end.h"
#include "core/game_begin_manager.h"
#include "core/health_bar.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/object.h"
#include "engine/scene/camera.h"
#include "fighter/fighter_probes.h"
#include "weapons/sword.h"

namespace qv {

namespace {

double tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

GameObject* named(const Engine& engine, const char* name) {
  auto all = engine.findAll(name);
  return all.empty() ? nullptr : all.front();
}

template <class F>
nlohmann::ordered_json withEngine(F&& f) {
  Engine* engine = Engine::current();
  if (!engine) return nullptr;
  return f(*engine);
}

}  // namespace

nlohmann::ordered_json fightersWithLoadoutProbe(const Engine& engine) {
  nlohmann::ordered_json fighters = fightersProbe(engine);
  for (auto& f : fighters) {
    GameObject* root = named(engine, f.value("name", "").c_str());
    if (!root) continue;
    if (barre* life = lifeBarOf(root)) f["hp"] = tidy(life->Hp);
    nlohmann::ordered_json weapons = nlohmann::ordered_json::array();
    for (GameObject* child : root->children())
      if (child->compareTag("arme") && child->activeSelf()) weapons.push_back(child->name());
    f["weapons"] = weapons;
  }
  return fighters;
}

nlohmann::ordered_json swordProbe(const Engine& engine) {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (const char* fighter : {"Perso", "Perso 2"}) {
    GameObject* root = named(engine, fighter);
    if (!root) continue;
    for (GameObject* child : root->children()) {
      auto* sword = child->get<Sword>();
      if (!sword || !child->activeInHierarchy()) continue;
      all.push_back({{"name", fighter},
                     {"Propulsion", tidy(sword->Propulsion)},
                     {"RecupHit", sword->RecupHit},
                     {"PowerhitReady", sword->PowerhitReady}});
    }
  }
  return all;
}

nlohmann::ordered_json endMessageProbe(const Engine& engine) {
  GameObject* message = named(engine, "EndMessage");
  if (!message) return nullptr;
  std::string text = message->childCount() > 0 ? textOf(*message->children().front()) : "";
  return {{"shown", isDrawn(*message) && message->activeInHierarchy()}, {"text", text}};
}

nlohmann::ordered_json cameraProbe(const Engine& engine) {
  GameObject* camera = named(engine, Camera::kMainName);
  Camera* lens = camera ? camera->get<Camera>() : nullptr;
  if (!lens) return nullptr;
  Vec3 at = camera->position();
  return {{"x", tidy(at.x)}, {"y", tidy(at.y)}, {"size", tidy(lens->orthographicSize())}};
}

nlohmann::ordered_json arenaProbe() {
  GameBeginManager* setup = GameBeginManager::instance.get();
  if (!setup) return nullptr;
  GameObject* arena = setup->spawnedArena.get();
  return {{"map", setup->RandomMap}, {"name", arena ? arena->name() : ""}};
}

bool losePanelUp(Engine& engine) {
  GameObject* panel = findLosePanel(engine);
  return panel && panel->activeInHierarchy();
}

bool winPanelUp(const Engine& engine) {
  GameObject* panel = named(engine, "WinPanel");
  return panel && panel->activeInHierarchy();
}

void addDuelProbes() {
  traceProbes().add("fighters", [] { return withEngine([](Engine& e) { return fightersWithLoadoutProbe(e); }); });
  traceProbes().add("sword", [] { return withEngine([](Engine& e) { return swordProbe(e); }); });
  traceProbes().add("endMessage", [] { return withEngine([](Engine& e) { return endMessageProbe(e); }); });
  traceProbes().add("losePanel", [] {
    return withEngine([](Engine& e) -> nlohmann::ordered_json { return losePanelUp(e); });
  });
  traceProbes().add("winPanel", [] {
    return withEngine([](Engine& e) -> nlohmann::ordered_json { return winPanelUp(e); });
  });
  traceProbes().add("camera", [] { return withEngine([](Engine& e) { return cameraProbe(e); }); });
  traceProbes().add("arena", [] { return arenaProbe(); });
}

}  // namespace qv
