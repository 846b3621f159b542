/*
 * Freezes the rotations of a touched opponent and frees them again after a delay. onTriggerEnter
 * stores the victim in ParentStick, sets the Eletric flag and schedules ElectricChange, which
 * reads ParentStick back to undo the freeze.
 */
#include "weapons/disemblr.h"

#include "core/layers.h"
#include "engine/engine.h"
#include "engine/object.h"
#include "engine/physics/physics.h"
#include "engine/scene/audio_source.h"
#include "weapons/electric_effects.h"
#include "weapons/fighter_transfer.h"

namespace qv {

disemblr::disemblr() { bind("ElectricChange", [this] { ElectricChange(); }); }

void disemblr::findSource() {
  if (source) return;
  GameObject* effects = engine().find("SoundEffect");
  source = effects ? effects->get<AudioSource>() : nullptr;
}

void disemblr::onTriggerEnter(Collider2D& other) {
  // A second touch during a shock would replace ParentStick, and the first victim would then stay
  // frozen when ElectricChange runs.
  if (Eletric) return;
  int own = object().layer(), touched = other.object().layer();
  bool blueShocksRed = own == layer::kBlueWeapon && touched == layer::kRedBody;
  bool redShocksBlue = own == layer::kRedWeapon && touched == layer::kBlueBody;
  if (!blueShocksRed && !redShocksBlue) return;
  ParentStick = transfer::ownerOf(other.object());
  if (EffetLier) EffetLier->setActive(true);
  // The rotation flag is added to the constraints a body already has, so a frozen position
  // survives the shock.
  for (Rigidbody2D* body : electric::stiffenable(*ParentStick))
    body->setConstraints(body->constraints() | freeze::kRotation);
  Eletric = true;
  invoke("ElectricChange", kShockSeconds);
  if (source) source->playOneShot(PowerAbility, 1);
}

void disemblr::ElectricChange() {
  if (ParentStick)
    for (Rigidbody2D* body : electric::stiffenable(*ParentStick))
      if (body->constraints() != freeze::kPosition) body->setConstraints(body->constraints() & ~freeze::kRotation);
  Eletric = false;
}

}  // namespace qv
