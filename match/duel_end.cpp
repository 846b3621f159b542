#include "match/duel_end.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/life_bar.h"
#include "core/health_bar_enemies.h"
#include "core/run_order.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/scene/camera.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "fighter/equilibre.h"
#include "fighter/jambe.h"
#include "fighter/pied.h"
#include "match/game_begin_manager.h"

namespace qv {

namespace {
// How far under the view's bottom edge every part of a fallen loser must be before it is switched off.
constexpr float kOutOfViewMargin = 2;
}  // namespace

int DuelEnd::executionOrder() const { return order::kBars + 1; }

void DuelEnd::start() {
  GameObject* gmObject = engine().find("GameManager");
  OptionPlay = gmObject ? gmObject->get<GameManager>() : nullptr;
  if (!EndMessage) {
    auto found = engine().findAll("EndMessage");
    if (!found.empty()) EndMessage = found.front();
  }
  if (!LosePanel) LosePanel = findLosePanel(engine());
  if (!EndMessage || !LosePanel || !WinPanel)
    logWarning("DuelEnd: the end message, the lose panel or the win panel is missing; a fight's end shows less");
}

void DuelEnd::fixedUpdate() {
  if (ended) switchOffTheFallenOutOfView();
  if (ended || !OptionPlay) return;
  // Survival modes end their own way.
  if (!OptionPlay->rules().endsAsDuel()) return;
  // With life bars off a duel is won only on the kill zone: blows still take life, for their sounds,
  // sparks and stuns, but an empty life ends nothing.
  bool fallOnly = OptionPlay->rules().onlyFallsEnd(OptionPlay->HealthBar);
  GameObject* loser = nullptr;
  for (const char* name : {"Perso", "Perso 2"}) {
    GameObject* fighter = engine().find(name);
    LifeBar* life = lifeBarOf(fighter);
    auto* link = fighter ? fighter->get<HealthBarEnemies>() : nullptr;
    bool out = fallOnly ? link && link->fellOut : life && life->Hp <= 0;
    // Both out in the same step: the one that fell deeper loses, so neither side wins the ties.
    if (out && (!loser || torsoHeight(*fighter) < torsoHeight(*loser))) loser = fighter;
  }
  if (loser) end(*loser);
}

float DuelEnd::torsoHeight(GameObject& fighter) {
  float lowest = fighter.position().y;
  bool found = false;
  for (GameObject* part : fighter.children())
    if (part->tag() == "pointfaible" && part->body()) {
      lowest = found ? std::min(lowest, part->position().y) : part->position().y;
      found = true;
    }
  return lowest;
}

void DuelEnd::switchOffTheFallenOutOfView() {
  GameObject* fallen = loser_.get();
  auto* link = fallen ? fallen->get<HealthBarEnemies>() : nullptr;
  Camera* camera = Camera::main(engine());
  if (!link || !link->fellOut || !fallen->activeSelf() || !camera) return;
  float viewBottom = camera->object().position().y - camera->orthographicSize();
  for (GameObject* part : fallen->children())
    if (part->activeSelf() && part->body() && part->position().y >= viewBottom - kOutOfViewMargin) return;
  fallen->setActive(false);
}

void DuelEnd::end(GameObject& loser) {
  ended = true;
  loser_ = &loser;
  knockedOut = loser.name();
  bool blueLost = knockedOut == "Perso";
  GameManager& gm = *OptionPlay;
  // The game is decided: the loser has no life left and blows that land now take none.
  if (LifeBar* life = lifeBarOf(&loser)) life->Hp = 0;
  for (WeaponCollisionManager* weapon : engine().findBehaviours<WeaponCollisionManager>(true)) weapon->AutreJoueur = nullptr;
  if (EndMessage) {
    writeEndMessage(*EndMessage, knockedOut, gm.rules(), youwin, youlose);
    setDrawn(*EndMessage, true);
  }
  ++gm.nombreParty;
  if (blueLost)
    ++gm.DroiteVictory;
  else
    ++gm.GaucheVictory;
  showScoreInHeader(gm);
  stopTheFight(loser);
  GameObject* panel = blueLost ? LosePanel.get() : WinPanel.get();
  if (!panel) return;
  panel->setActive(true);
  std::string score = std::to_string(gm.GaucheVictory) + " - " + std::to_string(gm.DroiteVictory);
  panel->visit([&](GameObject& o) {
    if (o.name() == "Score") setText(o, score);
  });
}

void DuelEnd::showScoreInHeader(const GameManager& gm) {
  GameBeginManager* setup = GameBeginManager::instance.get();
  if (!setup) return;
  if (setup->ScoreGauche) setText(*setup->ScoreGauche, std::to_string(gm.GaucheVictory));
  if (setup->ScoreDroite) setText(*setup->ScoreDroite, std::to_string(gm.DroiteVictory));
}

void collapse(GameObject& fighter) {
  fighter.visit([](GameObject& part) {
    for (auto& c : part.components())
      if (dynamic_cast<Equilibre*>(c.get()) || dynamic_cast<Jambe*>(c.get()) || dynamic_cast<Pied*>(c.get()))
        static_cast<Behaviour*>(c.get())->setEnabled(false);
  });
}

void DuelEnd::stopTheFight(GameObject& loser) {
  collapse(loser);
  for (PlayerDirection* controller : engine().findBehaviours<PlayerDirection>())
    if (controller->AI || controller->object().root() == &loser) controller->standDown();
}

}  // namespace qv
