// Builds the survival course once, on start: a ground of stairs going up, a flat stretch and stairs
// going down, then a gap, repeated to x 240, with jump pads on most flat stretches, and three levels
// of floating platforms above it. Then it releases every fighter body the fight set-up froze.
#pragma once

#include "engine/component.h"
#include "engine/engine.h"

namespace qv {

class SurvivorMapGeneration : public Behaviour {
 public:
  static constexpr float kDepth = 6.1f;
  static constexpr float kGroundY = 1.5f;
  static constexpr float kElementWidth = 17.66f;
  static constexpr float kCourseEnd = 240;
  static constexpr float kPadAboveGround = 5.4f;
  static constexpr float kPadAbovePlatform = 4.7f;

  const char* typeName() const override { return "SurvivorMapGeneration"; }
  void start() override;
  // One ground element, by `TypeObject`.
  void CreationElement();
  // One platform on a level drawn at random.
  void CreationElementSup();

  Template EscalierMonte, EscalierStable, EscalierDescend;
  Template Propulseur;
  Template Plateform;

  int TypeObject = 1;
  float profond = 0;
  float escalierHauteur = 0;
  float escalieStablerHauteur = 0;
  float separationEntreElement = 0;
  float separationEntreElement1 = 0, separationEntreElement2 = 0, separationEntreElement3 = 0;
  float separationHauteurElement1 = 15, separationHauteurElement2 = 30, separationHauteurElement3 = 45;

 private:
  void place(const Template& piece, float x, float y);
};

}  // namespace qv
