/*
 * Fills the physics world's layer table from broad rule to exception, each pass overwriting part
 * of the one before, so their order matters.
 */
#include "content/layers.h"

#include <initializer_list>
#include <utility>

#include "engine/physics/physics_world.h"

namespace qv {

void applyCollisionMatrix(PhysicsWorld& world) {
  using namespace layer;
  const int named[] = {kDefault, kBlueBody, kBlueWeapon, kGround, kRedBody, kRedWeapon,
                       kAnchors, kBlueAltWeapon, kRedAltWeapon, kGhost, kBlueShield, kRedShield};
  world.setAllLayersCollide(true);
  // Clears contacts among the named layers, itself included, but spares those with kDefault; a
  // layer left out of the list keeps colliding with everything.
  for (int a : named)
    for (int b : named) world.setLayersCollide(a, b, a == kDefault || b == kDefault);
  // Each pair stands in one order only, so setLayersCollide has to work both ways. An absent pair
  // stays off, such as kBlueBody with kBlueWeapon.
  const std::pair<int, int> pairs[] = {
      {kBlueBody, kGround},        {kBlueBody, kRedBody},       {kBlueBody, kRedWeapon},
      {kBlueBody, kRedAltWeapon},  {kBlueWeapon, kRedBody},     {kBlueWeapon, kRedWeapon},
      {kBlueWeapon, kAnchors},     {kBlueWeapon, kRedAltWeapon}, {kGround, kGround},
      {kGround, kRedBody},         {kGround, kAnchors},         {kGround, kBlueAltWeapon},
      {kGround, kRedAltWeapon},    {kGround, kGhost},           {kRedBody, kBlueAltWeapon},
      {kRedWeapon, kAnchors},      {kRedWeapon, kBlueAltWeapon}, {kAnchors, kBlueAltWeapon},
      {kAnchors, kRedAltWeapon},   {kBlueAltWeapon, kRedAltWeapon},
      {kBlueShield, kRedWeapon},   {kBlueShield, kRedAltWeapon}, {kRedShield, kBlueWeapon},
      {kRedShield, kBlueAltWeapon},
  };
  for (auto [a, b] : pairs) world.setLayersCollide(a, b, true);
  // kWorldButton is not among the named layers, so until here it still collides with everything,
  // kDefault included.
  for (int b = 0; b < 32; ++b) world.setLayersCollide(kWorldButton, b, false);
}

}  // namespace qv
