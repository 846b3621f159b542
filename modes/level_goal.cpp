/*
 * Runs a campaign level from the measured course to the win panel. The progress display measures
 * the course a second after start, then updates bar and flag each physics step. The end line works
 * apart from that measure: a head entering its trigger wins, or both partners' heads together in
 * co-op. Winning freezes the opposition, marks the lose panel and shows the win panel, whose
 * opening picks the next level. In the kill-count mode the display switches the end line off and
 * shows the kill counter instead.
 */
#include "modes/level_goal.h"

#include <string>

#include "core/campaign_levels.h"
#include "core/game_manager.h"
#include "core/life_bar.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/animator.h"
#include "engine/settings.h"
#include "engine/ui/slider.h"
#include "fighter/ai_opponent.h"
#include "fighter/hit_resolution.h"
#include "fighter/player_direction.h"
#include "match/end_panels.h"
#include "match/game_begin_manager.h"

namespace qv {

Ref<DistanceToCheckpoint> DistanceToCheckpoint::instance;
bool EndLineTrigger::ischeckPlayer1 = false;
bool EndLineTrigger::ischeckPlayer2 = false;

namespace {

// Statics outlive a scene, so the engine is handed a reset for them. The comma expression yields
// true whatever the registration returns, which lets it run as an initialiser.
const bool kResetRegistered = (Engine::registerStaticReset([] {
                                 DistanceToCheckpoint::instance.reset();
                                 EndLineTrigger::ischeckPlayer1 = EndLineTrigger::ischeckPlayer2 = false;
                               }),
                               true);

const ModeRules& rules() { return rulesOf(GameManager::instance.get()); }

void show(GameObject* o, bool shown) {
  if (o) o->setActive(shown);
}

// A head of one of the players' fighters: "Tete" under `root`.
bool isHeadOf(const Collider2D& other, const char* root) {
  // The parent's name is what tells the two partners apart, since both heads carry the same name.
  const GameObject& o = other.object();
  return o.name() == "Tete" && o.parent() && o.parent()->name() == root;
}

}  // namespace

DistanceToCheckpoint::DistanceToCheckpoint() { bind("ForDistance", [this] { ForDistance(); }); }

void DistanceToCheckpoint::awake() {
  (void)kResetRegistered;
  instance = this;
  if (!rules().countsKills()) {
    // An ordinary level only loses the kill counter; the rest of this method takes the goal away.
    show(killsBar.get(), false);
    return;
  }
  // The kill-count survival plays on the course without its goal.
  if (endLine) {
    if (auto* trigger = endLine->get<EndLineTrigger>()) trigger->setEnabled(false);
    if (auto* box = endLine->get<BoxCollider2D>()) box->setEnabled(false);
    if (endLine->childCount() > 0) setDrawn(*endLine->child(0), false);
  }
  // It stays false in this mode because start() never schedules ForDistance, so fixedUpdate leaves
  // at once.
  ischeckstart = false;
  show(flag.get(), false);
  show(distanceText.get(), false);
  show(disBar ? &disBar->object() : nullptr, false);
  show(gobtn.get(), false);
  show(killsBar.get(), true);
}

void DistanceToCheckpoint::onEnable() {
  // The first level ever started explains the controls, the game held still until the panel is closed.
  // A run the computer plays for Blue has nobody to read it or close it: it keeps it for the player.
  if (tutpanel && !rules().countsKills() && blueAiLevel() == 0 && engine().settings().getInt("Tutorial", 0) == 0) {
    engine().setTimeScale(0);
    // Stored as soon as the panel is due, so that later levels start without the pause.
    engine().settings().setInt("Tutorial", 1);
    tutpanel->setActive(true);
    if (tutorialHides) tutorialHides->setActive(false);
  }
  if (distanceText) setText(*distanceText, "LEVEL " + std::to_string(campaign::levelPlayed()));
}

void DistanceToCheckpoint::start() {
  if (!rules().countsKills()) {
    invoke("ForDistance", 1);
    setComputerGoal(checkpoint.get());
  }
  // Filled in after the call is scheduled but well before it runs, so ForDistance finds the
  // fallback in place. An object set in the scene takes precedence.
  if (!movingObj && GameBeginManager::instance) movingObj = GameBeginManager::instance->startPos;
}

void DistanceToCheckpoint::ForDistance() {
  if (!checkpoint || !movingObj) {
    logWarning("DistanceToCheckpoint: no checkpoint or no tracked start position; the progress bar stays empty");
    return;
  }
  totaldis = checkpoint->position().x - movingObj->position().x;
  // Tracking needs a positive length, because fixedUpdate divides by it. A start level with the
  // checkpoint or beyond it leaves the bar alone.
  ischeckstart = totaldis > 0;
}

void DistanceToCheckpoint::fixedUpdate() {
  if (!ischeckstart || !checkpoint || !movingObj) return;
  distance = checkpoint->position().x - movingObj->position().x;
  // With the checkpoint at x 100 and a start at 20, totaldis is 80. At x 70 the distance is 30,
  // value 0.375 and invertValue 0.625, past kFlagFrom, so the flag waves. Stepping back behind the
  // start makes invertValue negative.
  value = distance / totaldis;
  invertValue = 1 - value;
  if (disBar) disBar->setValue(invertValue);
  if (auto* waving = flag ? flag->get<Animator>() : nullptr) {
    if (invertValue >= kFlagFrom) {
      // Started only when idle; calling play on every step would keep restarting the wave.
      if (!waving->isPlaying()) waving->play(waving->defaultState());
    } else if (waving->isPlaying()) {
      waving->stop();
      waving->play(waving->defaultState());  // back to the first pose
      waving->stop();
    }
  }
  // Tested last, so the bar has already received its full value when tracking ends. Walking back
  // afterwards does not reopen it.
  if (distance <= 0) ischeckstart = false;
}

void DistanceToCheckpoint::showKills(int kills) {
  if (killsBartext) setText(*killsBartext, "KILLS : " + std::to_string(kills));
}

void EndLineTrigger::onTriggerEnter(Collider2D& other) {
  // One win per end line: heads that enter later change nothing.
  if (won_) return;
  if (!rules().partnerJoinsBlue()) {
    if (other.object().name() == "Tete") win();
    return;
  }
  if (isHeadOf(other, "Perso")) ischeckPlayer1 = true;
  if (isHeadOf(other, "PersoDouble")) ischeckPlayer2 = true;
  if (ischeckPlayer1 && ischeckPlayer2) {
    // Cleared before win() decides, so if it refuses, both heads have to enter again.
    ischeckPlayer1 = ischeckPlayer2 = false;
    win();
  }
}

void EndLineTrigger::onTriggerExit(Collider2D& other) {
  // Leaving takes the mark back, which is why one partner cannot cross, walk off and let the other
  // finish alone.
  if (isHeadOf(other, "Perso")) ischeckPlayer1 = false;
  if (isHeadOf(other, "PersoDouble")) ischeckPlayer2 = false;
}

void EndLineTrigger::win() {
  // A player already down has lost: crossing limp is no win.
  LifeBar* life = lifeBarOf(engine(), "Perso");
  GameObject* lose = findLosePanel(engine());
  // A refusal leaves won_ false, so a later entry is judged afresh.
  if ((life && life->Hp <= 0) || (lose && lose->activeSelf())) return;
  won_ = true;
  // The level is over: the enemies stop, their blows take nothing, and a later fall loses nothing.
  for (PlayerDirection* controller : engine().findBehaviours<PlayerDirection>())
    if (controller->AI) controller->standDown();
  for (WeaponCollisionManager* weapon : engine().findBehaviours<WeaponCollisionManager>(true)) weapon->AutreJoueur = nullptr;
  // Set before the win panel opens, so that the lose panel already knows the outcome if a fall
  // follows.
  if (auto* losing = lose ? lose->get<LosePanelScript>() : nullptr) losing->fightWon = true;
  show(winPanel.get(), true);
  show(startPos.get(), false);
}

LevelWinScript::LevelWinScript() {
  bind("nextBtn", [this] { nextBtn(); });
  bind("homeBtn", [this] { homeBtn(); });
  bind("showComplete", [this] { showComplete(); });
  bind("showAd", [this] { showAd(); });
}

void LevelWinScript::onEnable() {
  // The number won is read before selectedLevel moves on, as both the advance and the log need the
  // finished level.
  int won = campaign::levelPlayed();
  campaign::selectedLevel = campaign::advanceAfterWin(engine(), won);
  logInfo("campaign: level " + std::to_string(won) + " won; next level " + std::to_string(campaign::selectedLevel));
  for (Ref<GameObject>& o : HideWhenShown) show(o.get(), false);
  show(particles.get(), true);
  // These names must match the ones bound in the constructor.
  invoke("showComplete", kCompleteAfter);
  invoke("showAd", kAdAfter);
}

void LevelWinScript::showComplete() { show(completeImage.get(), true); }

void LevelWinScript::showAd() { show(adCard.get(), true); }

// The level was already chosen when the panel opened, so reloading the fight scene is enough.
void LevelWinScript::nextBtn() { engine().loadScene(GameManager::kFightScene); }

void LevelWinScript::homeBtn() { goHome(engine()); }

}  // namespace qv
