/*
 * Turns the live fighters and sticks into JSON for the run trace. addFighterProbes registers two
 * callbacks that look up the current engine when they are called, not when they are registered, so
 * registration can come before an engine exists. The fighters callback first picks the roots, then
 * matches a part-name set to a root and reads its pose, controller and legs. The scene is only
 * read here, and ordered_json keeps the keys in the order they are assigned.
 */
#include "fighter/fighter_probes.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/host/trace.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "fighter/jambe.h"
#include "fighter/joystick.h"
#include "fighter/player_direction.h"
#include "fighter/to_get_all_joints.h"

namespace qv {

namespace {

// Four decimals keep the trace readable and stable.
double tidy(float v) { return std::round(static_cast<double>(v) * 1e4) / 1e4; }

// tidy rounds both values, so 1.23456 is written as 1.2346.
nlohmann::ordered_json point(Vec2 p) { return {{"x", tidy(p.x)}, {"y", tidy(p.y)}}; }

struct FighterParts {
  const char* torso;
  const char* head;
};
constexpr FighterParts kBlueParts{"Corps", "Tete"};
// Also the fallback of partsOf: a root without a "Corps" gets these names, even if it has no
// "Corps d" either.
constexpr FighterParts kRedParts{"Corps d", "Tete (3)"};

// A fighter is built with the Blue side's part names or the Red side's.
const FighterParts& partsOf(GameObject& root) { return root.findInChildren(kBlueParts.torso) ? kBlueParts : kRedParts; }

// A missing torso, head or controller leaves its keys out of the record, while "legs" is written
// even when empty.
nlohmann::ordered_json fighter(GameObject& root, const FighterParts& names) {
  nlohmann::ordered_json f;
  f["name"] = root.name();
  f["active"] = root.activeInHierarchy();
  if (GameObject* torso = root.findInChildren(names.torso)) {
    Vec2 p = torso->position().xy();
    f["torso"] = {{"x", tidy(p.x)}, {"y", tidy(p.y)}, {"angle", tidy(wrapAngle(torso->rotation()))}};
  }
  if (GameObject* head = root.findInChildren(names.head)) f["head"] = point(head->position().xy());
  PlayerDirection* controller = root.getInChildren<PlayerDirection>(true);
  if (controller) {
    f["hand"] = point(controller->object().position().xy());
    f["direction"] = point(controller->direction);
    f["ColTime"] = controller->ColTime;
    f["AbilityControl"] = controller->AbilityControl;
    f["shield"] = controller->Shield && controller->Shield->activeInHierarchy();
  }
  nlohmann::ordered_json legs = nlohmann::ordered_json::array();
  root.visit([&](GameObject& o) {
    if (auto* leg = o.get<Jambe>()) legs.push_back(leg->state);
  });
  f["legs"] = legs;
  return f;
}

}  // namespace

std::vector<GameObject*> probedFighters(const Engine& engine) {
  std::vector<GameObject*> all;
  // The duel's two always, active or not; the partner and the enemies while they play.
  for (const char* name : {"Perso", "Perso 2"})
    for (GameObject* root : engine.findAll(name))
      if (root->get<ToGetAllJoints>()) {
        all.push_back(root);
        // Without this break, a second object of the same name carrying ToGetAllJoints would be
        // listed as another duel fighter.
        break;
      }
  for (const char* name : {"PersoDouble", "PersoDoubles"})
    for (GameObject* root : engine.findAll(name))
      if (root->get<ToGetAllJoints>() && root->activeInHierarchy()) all.push_back(root);
  return all;
}

nlohmann::ordered_json fightersProbe(const Engine& engine) {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (GameObject* root : probedFighters(engine)) all.push_back(fighter(*root, partsOf(*root)));
  return all;
}

nlohmann::ordered_json joysticksProbe(const Engine& engine) {
  nlohmann::ordered_json all = nlohmann::ordered_json::array();
  for (Joystick* stick : engine.findBehaviours<Joystick>(true)) {
    all.push_back({{"name", stick->object().name()},
                   {"inputVector", point(stick->inputVector.xy())},
                   {"IsTouching", stick->IsTouching}});
  }
  return all;
}

void addFighterProbes() {
  traceProbes().add("fighters", []() -> nlohmann::ordered_json {
    Engine* engine = Engine::current();
    // With no engine the value is JSON null, distinct from the empty array of a scene without
    // fighters.
    return engine ? fightersProbe(*engine) : nullptr;
  });
  traceProbes().add("joysticks", []() -> nlohmann::ordered_json {
    Engine* engine = Engine::current();
    return engine ? joysticksProbe(*engine) : nullptr;
  });
}

}  // namespace qv
