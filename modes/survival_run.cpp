/*
 * Follows the survival bar each fixed step, ends the run once its life reaches zero, and stores
 * the score if it beats the record. Both the normal end and the object's destruction lead to
 * keepBest, which acts once per run.
 */
#include "modes/survival_run.h"

#include "core/health_bar_enemies.h"
#include "core/life_bar.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/settings.h"
#include "match/duel_end.h"

namespace qv {

namespace {
constexpr const char* kBestKey = "HighScore";
}  // namespace

float SurvivalRun::storedBest(Engine& engine) { return engine.settings().getFloat(kBestKey, 0); }

void SurvivalRun::start() {
  // A second player on the terrain sees their own life in their own bar.
  GameObject* second = engine().find("Perso 2");
  if (second && second->activeInHierarchy())
    if (auto* link = second->get<HealthBarEnemies>(); link && link->enemiesbar) link->enemiesbar->setActive(true);
}

void SurvivalRun::fixedUpdate() {
  if (ended || !Bar) return;
  // Copied before the life check, so endRun works with this step's score.
  score_ = Bar->TimeRecord;
  if (Bar->Hp <= 0) endRun();
}

void SurvivalRun::endRun() {
  ended = true;
  int score = roundHalfEven(score_);
  logInfo("survival: run over with " + std::to_string(score));
  if (GameObject* panel = findLosePanel(engine()))
    panel->visit([&](GameObject& o) {
      if (o.name() == "Score") setText(o, "Score : " + std::to_string(score));
    });
  // Must come before the header is refreshed, which reads the best back from the settings.
  keepBest();
  // The header's best follows the run that just beat it.
  if (Bar && Bar->highScore) setText(*Bar->highScore, bestScoreCaption(storedBest(engine())));
}

void SurvivalRun::onDestroy() { keepBest(); }

void SurvivalRun::keepBest() {
  if (kept_) return;
  kept_ = true;
  // An equal score changes nothing. The comparison and the stored value are unrounded, unlike the
  // score on screen.
  if (score_ <= storedBest(engine())) return;
  engine().settings().setFloat(kBestKey, score_);
  logInfo("survival: new best score " + std::to_string(roundHalfEven(score_)));
}

}  // namespace qv
