// The order in which the game's behaviours take their physics step, so results never depend on which
// object happened to be created first. Lower runs first; behaviours without an order run at 0.
#pragma once

namespace qv::order {

inline constexpr int kFirst = -1000;
inline constexpr int kDefault = 0;
inline constexpr int kJoystick = 100;
inline constexpr int kController = 200;
inline constexpr int kLegs = 300;
inline constexpr int kFeet = 400;
inline constexpr int kTorso = 500;
inline constexpr int kWeapon = 600;
inline constexpr int kContacts = 700;
inline constexpr int kBars = 800;
inline constexpr int kKillZone = 900;
inline constexpr int kCamera = 1000;

}  // namespace qv::order
