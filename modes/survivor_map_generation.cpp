/*
 * Lays a course from left to right by spawning templates, each group keeping its own x cursor. The
 * ground is finished first, because the platform pass reuses TypeObject as a level number and
 * would upset the stair cycle.
 */
#include "modes/survivor_map_generation.h"

#include "engine/log.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/random.h"
#include "fighter/skinad.h"

namespace qv {

void SurvivorMapGeneration::start() {
  TypeObject = 1;
  profond = kDepth;
  escalierHauteur = kGroundY;
  escalieStablerHauteur = kGroundY;
  separationEntreElement = kElementWidth;

  Random& random = gameRandom();
  separationEntreElement1 = random.range(-10.0f, kElementWidth);
  // Each higher level adds half the offset of the one below, which staggers the starts.
  separationEntreElement2 = random.range(-10.0f, kElementWidth) + separationEntreElement1 * 0.5f;
  separationEntreElement3 = random.range(-10.0f, kElementWidth) + separationEntreElement2 * 0.5f;

  // The ground always ends on the flat top of an up-stair.
  while (!(separationEntreElement >= kCourseEnd && TypeObject == 2)) CreationElement();
  // A call may place nothing, so this repeats until all three cursors have reached 240.
  while (separationEntreElement1 < kCourseEnd || separationEntreElement2 < kCourseEnd ||
         separationEntreElement3 < kCourseEnd)
    CreationElementSup();

  for (skinad* part : engine().findBehaviours<skinad>(true))
    if (Rigidbody2D* body = part->object().body()) body->setConstraints(freeze::kNone);
}

// An unset template is logged and skipped; the callers still advance their cursor, so the loops
// end.
void SurvivorMapGeneration::place(const Template& piece, float x, float y) {
  if (!piece) {
    logWarning("SurvivorMapGeneration: " + object().path() + " lacks a piece of the course");
    return;
  }
  engine().spawn(piece, {x, y, profond}, 0);
}

// TypeObject cycles 1, 2, 3. Starting at 17.66, the flat piece lands at 35.32 and the down-stair
// at 52.98; the next up-stair follows 30 to 60 further on, leaving the gap.
void SurvivorMapGeneration::CreationElement() {
  Random& random = gameRandom();
  float x = separationEntreElement;
  switch (TypeObject) {
    case 1:
      place(EscalierMonte, x, escalierHauteur);
      separationEntreElement += kElementWidth;
      TypeObject = 2;
      break;
    case 2:
      place(EscalierStable, x, escalierHauteur);
      TypeObject = 3;
      if (random.range(0, 6) != 0) place(Propulseur, x + random.range(-10.0f, 10.0f), escalierHauteur + kPadAboveGround);
      separationEntreElement += kElementWidth;
      break;
    default:
      place(EscalierDescend, x, escalierHauteur);
      separationEntreElement += static_cast<float>(random.range(30, 60));
      TypeObject = 1;
      break;
  }
}

void SurvivorMapGeneration::CreationElementSup() {
  Random& random = gameRandom();
  int c = random.range(0, 3);
  TypeObject = random.range(0, 4);
  float* levelX[] = {nullptr, &separationEntreElement1, &separationEntreElement2, &separationEntreElement3};
  float heights[] = {0, separationHauteurElement1, separationHauteurElement2, separationHauteurElement3};
  float* x = levelX[TypeObject];
  // Drawing 0, or a level already at the end of the course, places nothing.
  if (!x || *x >= kCourseEnd) return;
  float height = heights[TypeObject];
  place(Plateform, *x, height);
  // The pad's height is relative to its platform: 15 + 4.7 = 19.7 on the first level.
  if (c != 1) place(Propulseur, *x + random.range(-10.0f, 10.0f), height + kPadAbovePlatform);
  *x += static_cast<float>(random.range(30, 70));
}

}  // namespace qv
