// Worn weapons (the shoes, the boots) hurt only when they kick: a fighter walking into one that stands
// still takes nothing. The part's hit resolver gets its damage only while its body moves at kicking speed.
#pragma once

namespace qv {

class Rigidbody2D;
class WeaponCollisionManager;

// Gives `hits` `damage` while `body` moves at `kickSpeed` (units per second) or faster, nothing otherwise.
void gateKick(WeaponCollisionManager* hits, const Rigidbody2D* body, float damage, float kickSpeed);

}  // namespace qv
