// "SurvivalMap": the terrain survival's arena. Its generator lays the course when it starts; with it
// come the start ground, the kill zone under the whole course, the two enemy spawners, the blast of
// an enemy's blow and the survival bar, which is the player's life and shows the score.
#pragma once

#include "engine/engine.h"

namespace qv {

Template survivalMapTemplate();

// The course's pieces, for the generator.
Template stairsUpTemplate();
Template stairsFlatTemplate();
Template stairsDownTemplate();
Template survivalPadTemplate();
Template survivalPlatformTemplate();

}  // namespace qv
