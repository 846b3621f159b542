// The fighters the campaign adds to the fight scene: the enemy template "PersoDoubles" its spawners
// copy, with the armoury that gives each copy its one weapon, and the tracker "StartPos" that follows
// the player so the progress bar can measure the way left.
#pragma once

#include "content/fighter_template.h"
#include "engine/engine.h"
#include "modes/campaign_level.h"

namespace qv {

// A Red-side fighter under the computer, tagged "Enemies", with a hidden life of its own and every
// enemy look on its head (index 30 wears none).
Template campaignEnemyTemplate();

// Builds weapon index + 1 into a fresh enemy, aimed at the player's fighter "Perso".
EnemyArmoury campaignArmoury();

// The co-operative partner "PersoDouble": a fighter of Blue's side, inactive until its level's spawner
// wakes it, steered by the other stick (hand "bout23"), carrying weapon `number` (1..31), with a
// hidden life that starts full.
GameObject& coopPartner(Engine& engine, FighterLinks sticks, int number, const FighterTuning& tuning);

// "StartPos", following the player's torso "Corps".
GameObject& startPosTracker(Engine& engine);

}  // namespace qv
