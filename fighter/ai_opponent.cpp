#include "fighter/ai_opponent.h"

#include "core/game_manager.h"
#include "core/mode_rules.h"
#include "engine/engine.h"
#include "engine/handle.h"
#include "engine/log.h"
#include "engine/object.h"
#include "engine/random.h"
#include "engine/physics/physics.h"
#include "fighter/edge_sense.h"
#include "fighter/low_zone.h"
#include "fighter/player_direction.h"
#include "fighter/sweep_sense.h"

namespace qv {

namespace {

int gBlueAiLevel = 0;
Ref<GameObject> gGoal;
const bool kResetRegistered = (Engine::registerStaticReset([] {
                                 gBlueAiLevel = 0;
                                 gGoal.reset();
                               }),
                               true);

// An enemy this close is fought before the run goes on.
constexpr float kFightWithin = 7;
// How far down the weapon points under a fence (the stick's y against its x of 1).
constexpr float kLowWeapon = 0.35f;
// A torso above this is off the course's ground (whose top is at 0): a standing one is at about 2,
// 3 when a pickup made it bigger.
constexpr float kHighTorso = 4;

// The computer plays Blue on a course: it runs for the goal.
bool runsForGoal(const PlayerDirection& c) { return !c.PlayerOneOrTwo && gGoal && gGoal->activeInHierarchy(); }

// The nearest active Red or enemy torso to `from`, or null.
GameObject* nearestRedTorso(const Engine& engine, Vec2 from) {
  GameObject* nearest = nullptr;
  float best = 0;
  for (GameObject* torso : engine.findAll("Corps d")) {
    if (!torso->activeInHierarchy()) continue;
    float d = distance(torso->position().xy(), from);
    if (!nearest || d < best) nearest = torso, best = d;
  }
  return nearest;
}

constexpr float kStickHold = 30;  // a deviation this large points the stick straight up or down

AiWeights levelWeights(int level) {
  return {11 * level + 5, 27 - 3 * level, 3 * level + 3, 2 * level, 4 * (9 - level), level * level + 15};
}

// The rules that hold the low levels back, applied before each decision.
void forceLowLevels(int level, int& shield, int& ability) {
  if (level <= 3) {
    ability = 1;
    shield = 1;
  } else if (level <= 6) {
    shield = 1;
  }
}

Sweeper sweeperOf(const Rigidbody2D& body) {
  Sweeper s{body.position(), body.velocity().x, 0, body.position().y};
  if (const auto* box = body.object().get<BoxCollider2D>()) {
    Vec3 scale = body.object().lossyScale();
    s.halfLength = box->size().x * scale.x / 2;
    s.top += box->size().y * scale.y / 2;
  }
  return s;
}

}  // namespace

AiWeights weightsForLevel(int level) {
  AiWeights w = levelWeights(level);
  forceLowLevels(level, w.shield, w.ability);
  return w;
}

void setUpComputerPlayer(PlayerDirection& c, int level) {
  (void)kResetRegistered;
  AiWeights w = levelWeights(level);
  c.R_Cherche = w.seek;
  c.R_Random = w.random;
  c.Level = level;
  c.R_Shield = w.shield;
  c.R_Jump = w.jump;
  c.R_Ability = w.ability;
  c.R_Rienfaire = w.nothing;
  if (!c.hasMethod("lul"))
    c.bind("lul", [&c] {
      if (c.IsHuman)
        decideByLevel(c, gameRandom());
      else
        decideSimply(c, gameRandom());
    });
  c.invokeRepeating("lul", 0.5, 0.5);
}

AiChoice decideByLevel(PlayerDirection& c, Random& random) {
  forceLowLevels(c.Level, c.R_Shield, c.R_Ability);
  int a = random.range(0, c.R_Cherche + c.R_Random + c.R_Shield + c.R_Jump + c.R_Rienfaire);
  c.PauseCherche = 1;
  c.ability = 1;
  AiChoice choice;
  int bound = c.R_Cherche;
  if (a <= bound) {
    choice = AiChoice::Seek;
    c.Devx = c.Devy = 0;
  } else if (a <= (bound += c.R_Random)) {
    choice = AiChoice::RandomAim;
    c.Devx = random.range(-1.0f, 1.0f);
    c.Devy = random.range(-1.0f, 1.0f);
    c.PauseCherche = 0;
  } else if (a <= (bound += c.R_Shield)) {
    choice = AiChoice::StickDown;
    c.Devy = -kStickHold;
  } else if (a <= (bound += c.R_Jump)) {
    choice = AiChoice::StickUp;
    c.Devy = kStickHold;
  } else {
    choice = AiChoice::Nothing;
    c.PauseCherche = 0;
  }
  int b = random.range(0, 100);
  if (choice == AiChoice::Seek && b <= c.R_Ability) c.ability = 0;
  return choice;
}

void decideSimply(PlayerDirection& c, Random& random) {
  c.PowerWeapon = random.range(0, 4);
  if (c.PowerWeapon != 2) {
    c.Devx = random.range(-0.7f, 0.7f);
    c.Devy = random.range(-0.7f, 0.7f);
  } else {
    c.Devx = c.Devy = 0;
    c.direction = {};
    c.AiSuivrePlayer = random.range(0, 2);
  }
}

Vec2 computerRawDirection(const PlayerDirection& c) {
  if (c.PowerWeapon >= 0) return {};
  if (c.Charge >= 0) return c.direction;
  const char* target = c.PlayerOneOrTwo ? "Corps" : "Corps d";
  if (rulesOf(c.SkinChoose.get()).redJoinsBlue()) {
    if (c.AiSuivrePlayer == 0)
      target = "Corps";
    else if (c.AiSuivrePlayer == 1)
      target = "Corps d";
    else
      return c.direction;
  }
  GameObject* torso = c.engine().find(target);
  if (runsForGoal(c)) {
    Vec2 at = c.object().position().xy();
    float heading = gGoal->position().x >= at.x ? 1.0f : -1.0f;
    if (LowZone::near(at.x, heading)) {
      // Near a fence: on with the weapon down whatever stands in the way, but never toward it high
      // (coming down from a jump, standing on a fallen block): back, until down on the ground again.
      bool high = c.RelativeCorpsPoint && c.RelativeCorpsPoint->position().y > kHighTorso;
      return high ? Vec2{-heading, -1}.normalized() : Vec2{heading, -kLowWeapon}.normalized();
    }
    torso = nearestRedTorso(c.engine(), at);
    if (!torso || distance(torso->position().xy(), at) > kFightWithin) {
      Vec2 ahead{gGoal->position().x - at.x, 0.3f};
      return ahead.normalized();
    }
  }
  if (!torso) return c.direction;
  Vec3 offset = torso->position() - c.object().position();
  Vec2 seek = offset.normalized().xy();
  // The level-based opponent keeps back from the drops; the simple one of the other modes does not.
  if (c.IsHuman && c.RelativeCorpsPoint) {
    Vec2 self = c.RelativeCorpsPoint->position();
    seek = seek + EdgeSense::bend(self, torso->position().xy(), seek, c.ground, c.Level);
    if (Rigidbody2D* sweeper = c.sweeper.get()) seek = seek + SweepSense::bend(self, sweeperOf(*sweeper), c.Level);
  }
  return seek;
}

void setBlueAiLevel(int level) {
  if (level > 9) {
    logWarning("blue computer level " + std::to_string(level) + " is above 9; playing at 9");
    level = 9;
  }
  gBlueAiLevel = level > 0 ? level : 0;
}

int blueAiLevel() { return gBlueAiLevel; }

void setComputerGoal(GameObject* goal) { gGoal = goal; }

void keepLowUnderFences(PlayerDirection& c) {
  if (!runsForGoal(c)) return;
  float x = c.object().position().x;
  if (!LowZone::near(x, gGoal->position().x >= x ? 1.0f : -1.0f)) return;
  c.Devx = c.Devy = 0;  // no jump, and no shield either: its bubble reaches the fence from afar
  c.ability = 1;
}

int computerLevel(const PlayerDirection& c, const GameManager* gm) {
  if (!c.PlayerOneOrTwo && gBlueAiLevel > 0) return gBlueAiLevel;
  if (gm && gm->rules().opponentIsOnline() && gm->onlineLevel > 0) return gm->onlineLevel;
  return gm ? gm->AiLevel : 0;
}

}  // namespace qv
