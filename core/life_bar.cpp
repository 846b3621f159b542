/*
 * Shows life as the width of a bar and ends the fight once the bar of "Perso" is empty. takeLife
 * only lowers Hp; the next fixed step lights the markers, checks for the end and then resizes the
 * bar. Bars are found by fighter name, then through the link on the fighter. endOfFight does its
 * work once per bar, while touches on the end screen are read on every step after it.
 */
#include "core/life_bar.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/health_bar_enemies.h"
#include "core/run_order.h"
#include "core/visual_state.h"
#include "engine/engine.h"
#include "engine/input/touch_input.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/tinted.h"
#include "engine/settings.h"

namespace qv {

std::string bestScoreCaption(float best) { return "Best Score : " + std::to_string(roundHalfEven(best)); }

LifeBar::LifeBar() { bind("VideoWatches", [this] { VideoWatches(); }); }

int LifeBar::executionOrder() const { return order::kBars; }

void LifeBar::takeLife(float amount) { Hp = std::max(0.0f, Hp - amount); }

void LifeBar::start() {
  GameObject* gmObject = engine().find("GameManager");
  OptionPlay = gmObject ? gmObject->get<GameManager>() : nullptr;
  if (!SurvivalModeOff && highScore) {
    setText(*highScore, bestScoreCaption(engine().settings().getFloat("HighScore", 0)));
  }
  TimeDisappeair = kMarkerSteps;
  // Taken before the first fixed step, which overwrites the scale and needs this height to keep
  // the bar's own.
  HeightBarre = object().localScale().y;
  EndMessage = engine().find("EndMessage");
}

void LifeBar::fixedUpdate() {
  runMarkers();

  // The resting value 1 never counts down. Set to 10, the timer reads 3 on the eighth step and
  // reloads the scene, then runs on to 1 and rests again.
  if (timeToReset >= 2 && timeToReset-- == 3) engine().loadScene(engine().activeSceneName());

  // A duel bar with life bars off ends nothing: that fight ends on the kill zone.
  bool ends = !SurvivalModeOff || !OptionPlay || !OptionPlay->rules().onlyFallsEnd(OptionPlay->HealthBar);
  // Each bar watches the bar of "Perso", which may not be itself, so the other fighter's bar
  // reaches the end of the fight as well.
  LifeBar* blue = lifeBarOf(engine(), "Perso");
  if (ends && blue && blue->Hp <= 0) {
    blue->Hp = 0;
    endOfFight();
    for (const Touch& touch : engine().input().stepTouches())
      if (touch.phase == TouchPhase::Began) finPartie(touch.position);
  }

  if (!SurvivalModeOff && score) setText(*score, std::to_string(roundHalfEven(TimeRecord)));

  // Moving the centre by half the lost width holds the left edge still. For a bar one unit wide,
  // Hp 1 spans -0.5 to 0.5; Hp 0.5 puts the centre at -0.25 and spans -0.5 to 0.
  object().setLocalPosition({Hp * 0.5f - 0.5f, 0, 0});
  object().setLocalScale({Hp, HeightBarre, 0});
}

void LifeBar::runMarkers() {
  // HpMemo starts at 0, so a full bar counts as changed on its first step. The step of a change
  // already uses one of the 100, so the markers stay lit for 100 steps and go out on the next.
  if (Hp != HpMemo) TimeDisappeair = kMarkerSteps;
  HpMemo = Hp;
  Tinted* red = TexteRouge ? tintOf(*TexteRouge) : nullptr;
  float alpha = red ? red->color().a : 0;
  if (TimeDisappeair >= 1) {
    --TimeDisappeair;
    if (red && alpha != 1) {
      setTintAlpha(*TexteRouge, 1);
      if (TexteVert) setTintAlpha(*TexteVert, 1);
    }
  } else if (red && alpha != 0) {
    // The green marker follows the red one's alpha; without a tinted red marker neither is
    // touched.
    setTintAlpha(*TexteRouge, 0);
    if (TexteVert) setTintAlpha(*TexteVert, 0);
  }
}

void LifeBar::endOfFight() {
  if (STOP) return;
  bool message = rulesOf(OptionPlay.get()).showsEndMessageOnLoss();
  // A message that is already drawn is left as it is.
  if (message && SurvivalModeOff && EndMessage && !isDrawn(*EndMessage)) {
    // A duel's end writes its own message; a run that ends another way (the kill count) has no one else
    // to, and an empty box would show.
    const ModeRules& rules = rulesOf(OptionPlay.get());
    if (!rules.endsAsDuel()) writeEndMessage(*EndMessage, "Perso", rules, youwin, youlose);
    setDrawn(*EndMessage, true);
  }
  LifeBar* doubles = lifeBarOf(engine(), "PersoDoubles");
  LifeBar* blue = lifeBarOf(engine(), "Perso");
  if ((blue && blue->Hp <= 0) || (doubles && doubles->Hp <= 0)) {
    if (GameObject* panel = findLosePanel(engine()))
      panel->setActive(true);
    else
      logWarning("barre: \"StartCanvas\" has no lose panel (child 7)");
  }
  // Set last, so later steps skip the message and the panel.
  STOP = true;
}

void LifeBar::finPartie(Vec2 screen) {
  Camera* camera = Camera::main(engine());
  if (!camera) return;
  Collider2D* hit = engine().physics().overlapPoint(camera->screenToWorld(screen));
  if (!hit) return;
  const std::string& name = hit->object().name();
  if (name == "Replay Survival")
    engine().loadScene(engine().activeSceneName());
  else if (name == "Watch Video")
    logInfo("watch video !");
}

void LifeBar::VideoWatches() {
  if (engine().activeSceneName() == "Menu") {
    if (object().sendMessage("RewardUnlockSkin") == 0)
      logWarning("barre: no skin reward on " + object().path() + " to give the video's prize to");
    return;
  }
  // Outside the menu every bar gets the flag, inactive ones included.
  for (LifeBar* bar : engine().findBehaviours<LifeBar>(true)) bar->RewardDisplay = true;
}

void LifeBar::CheckWinner(const GameObject& obj) {
  if (EndMessage) writeEndMessage(*EndMessage, obj.name(), rulesOf(OptionPlay.get()), youwin, youlose);
}

GameObject* findLosePanel(Engine& engine) {
  for (GameObject* canvas : engine.findAll("StartCanvas"))
    if (canvas->childCount() > 7) return canvas->child(7);
  return nullptr;
}

void writeEndMessage(GameObject& endMessage, const std::string& knockedOut, const ModeRules& rules,
                     const std::string& youwin, const std::string& youlose) {
  EndMessageText message = rules.endMessage(knockedOut);
  // Leaves before the sound too, so no text means no jingle.
  if (message.text.empty()) return;
  if (endMessage.childCount() > 0) setText(*endMessage.child(0), message.text);
  if (message.jingle)
    if (auto* source = endMessage.get<AudioSource>()) source->playOneShot(message.win ? youwin : youlose);
}

LifeBar* lifeBarOf(const GameObject* fighter) {
  auto* link = fighter ? fighter->get<HealthBarEnemies>() : nullptr;
  // The link holds a plain Behaviour, so one that is not a LifeBar gives null.
  return link ? dynamic_cast<LifeBar*>(link->enemiesHp.get()) : nullptr;
}

LifeBar* lifeBarOf(Engine& engine, std::string_view fighterName) {
  // Objects of that name without a bar are passed over; the first with one wins.
  for (GameObject* fighter : engine.findAll(fighterName))
    if (LifeBar* bar = lifeBarOf(fighter)) return bar;
  return nullptr;
}

}  // namespace qv
