/*
 * Follows one duel step by step and works out how it ended. afterStep() waits for the duel scene,
 * notes the step it first sees it on and looks up the end marker and both torsos once. From then
 * on it checks for a knock-out or the step limit, and while neither has come watchFeet() adds to
 * the posture counts. Once the fight is done, further calls leave the result alone, and
 * fightResultLine() can turn it into JSON.
 */
#include "app/fight_watch.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "content/scenes.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "match/duel_end.h"

namespace qv {

namespace {

// How far above the kill zone's top a fallen fighter may still be when the fight ends.
constexpr float kKillZoneMargin = 3;

}  // namespace

const char* fightEndName(FightEnd end) {
  switch (end) {
    case FightEnd::None: return "none";
    case FightEnd::Life: return "life";
    case FightEnd::KillZone: return "kill zone";
    case FightEnd::TimeLimit: return "time limit";
  }
  return "none";
}

bool FightWatch::fellOnKillZone(Engine& engine, const std::string& loser) {
  GameObject* zone = engine.find("KillZone");
  GameObject* fighter = engine.find(loser);
  auto* box = zone ? zone->get<BoxCollider2D>() : nullptr;
  if (!box || !fighter) return false;
  // The top edge is the centre plus half the scaled height: a box 2 high at y = -10 with scale 1
  // ends at -9, so bodies at -6 or lower count as fallen.
  float top = zone->position().y + box->size().y * 0.5f * zone->lossyScale().y;
  bool fell = false;
  // One low body is enough, so a fighter with a single limb by the zone counts as fallen even if
  // its torso is higher.
  fighter->visit([&](GameObject& part) {
    if (part.body() && part.body()->position().y <= top + kKillZoneMargin) fell = true;
  });
  return fell;
}

bool FightWatch::afterStep(Engine& engine) {
  if (done_) return true;
  if (!startStep_) {
    if (engine.activeSceneName() != kDuelScene) return false;
    startStep_ = engine.stepCount();
    end_ = engine.findBehaviour<DuelEnd>();
    blueTorso_ = engine.find("Corps");
    redTorso_ = engine.find("Corps d");
  }
  result_.fightSteps = engine.stepCount() - *startStep_;
  // The knock-out is tested before the limit, so one that lands on the very last allowed step
  // still gives a winner.
  if (end_ && end_->ended) {
    const std::string& loser = end_->knockedOut;
    result_.winner = loser == "Perso" ? "red" : "blue";
    result_.end = fellOnKillZone(engine, loser) ? FightEnd::KillZone : FightEnd::Life;
    const Ref<GameObject>& winner = loser == "Perso" ? redTorso_ : blueTorso_;
    // The winner's height matters only after a ring-out; when life ran out this stays false.
    result_.winnerFell = result_.end == FightEnd::KillZone && winner && winner->position().y < kFallenBelow;
    done_ = true;
  } else if (result_.fightSteps >= limitSteps_) {
    result_.end = FightEnd::TimeLimit;
    done_ = true;
  }
  // The step that ends the fight is left out of the posture counts.
  if (!done_) watchFeet();
  return done_;
}

void FightWatch::watchFeet() {
  if (!blueTorso_ || !redTorso_) return;
  bool blueUp = std::fabs(wrapAngle(blueTorso_->rotation())) <= kUprightDegrees;
  bool redUp = std::fabs(wrapAngle(redTorso_->rotation())) <= kUprightDegrees;
  result_.blueUprightSteps += blueUp;
  result_.redUprightSteps += redUp;
  Vec2 apart = blueTorso_->position().xy() - redTorso_->position().xy();
  bool tangled = !blueUp && !redUp && apart.length() < kTangleDistance;
  // The run starts again from 0 as soon as one torso is upright or they move apart; runs of 5 and
  // then 3 steps report 5.
  bothDownRun_ = tangled ? bothDownRun_ + 1 : 0;
  result_.longestBothDownSteps = std::max(result_.longestBothDownSteps, bothDownRun_);
}

std::string fightResultLine(const FightResult& result, uint64_t seed, int blueLevel, int redLevel, double peakMegabytes) {
  // The ordered JSON type keeps the keys in the order written here. Memory is rounded to one
  // decimal: 123.46 becomes 123.5.
  nlohmann::ordered_json line = {{"seed", seed},
                                 {"blue", blueLevel},
                                 {"red", redLevel},
                                 {"winner", result.winner},
                                 {"end", fightEndName(result.end)},
                                 {"fightSteps", result.fightSteps},
                                 {"blueUpright", result.blueUprightSteps},
                                 {"redUpright", result.redUprightSteps},
                                 {"bothDown", result.longestBothDownSteps},
                                 {"winnerFell", result.winnerFell},
                                 {"frames", result.frames},
                                 {"framesOver60Hz", result.framesOver60Hz},
                                 {"peakMemoryMB", std::round(peakMegabytes * 10) / 10}};
  return line.dump();
}

}  // namespace qv
