// Physics layers of the game. The numbers are compared by the game's code, so they are fixed.
#pragma once

namespace qv {

class PhysicsWorld;

namespace layer {
inline constexpr int kDefault = 0;
inline constexpr int kBlueBody = 8;
inline constexpr int kBlueWeapon = 9;
inline constexpr int kGround = 10;
inline constexpr int kRedBody = 11;
inline constexpr int kRedWeapon = 12;
inline constexpr int kAnchors = 16;  // grappling anchors, bounce sounds, the ability shield
inline constexpr int kBlueAltWeapon = 18;
inline constexpr int kRedAltWeapon = 19;
inline constexpr int kGhost = 20;  // passes through fighters, still stands on the ground
}  // namespace layer

// Which layers collide: a fighter's parts never touch each other or its own weapon, weapons do not
// snag on the floor, ghosts stand on the ground only.
void applyCollisionMatrix(PhysicsWorld& world);

}  // namespace qv
