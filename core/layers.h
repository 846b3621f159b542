// Physics layers of the game. Behaviours compare these numbers, so they are fixed; which layers collide
// with which is set by the scenes (content/layers.h).
#pragma once

namespace qv::layer {

inline constexpr int kDefault = 0;
// The buttons that stand in the world (the menu's choices, the fight's "<"): found by touches, touched
// by nothing that moves.
inline constexpr int kWorldButton = 5;
inline constexpr int kBlueBody = 8;
inline constexpr int kBlueWeapon = 9;
inline constexpr int kGround = 10;
inline constexpr int kRedBody = 11;
inline constexpr int kRedWeapon = 12;
inline constexpr int kAnchors = 16;  // grappling anchors, bounce sounds
inline constexpr int kBlueAltWeapon = 18;
inline constexpr int kRedAltWeapon = 19;
inline constexpr int kGhost = 20;  // passes through fighters, still stands on the ground
// The ability shield of each side: it stops the other side's weapons and lets its own fighter's through.
inline constexpr int kBlueShield = 21;
inline constexpr int kRedShield = 22;

constexpr int body(bool red) { return red ? kRedBody : kBlueBody; }
constexpr int weapon(bool red) { return red ? kRedWeapon : kBlueWeapon; }
constexpr int shield(bool red) { return red ? kRedShield : kBlueShield; }
constexpr unsigned bit(int layer) { return 1u << layer; }

}  // namespace qv::layer
