/*
 * Swings the object's scale between about 1/1.1 and 1.1 times its starting x scale, shrinking
 * first and turning round once a limit is passed.
 */
#include "core/button_pulse.h"

#include "engine/object.h"

namespace qv {

void ButtonPulse::start() {
  taille = normaltaille = object().localScale().x;
  Maxtaille = taille * 1.1f;
  Mintaille = taille / 1.1f;
}

void ButtonPulse::fixedUpdate() {
  // Flattened, a scale of 1 gives a height of 0.6.
  float height = newButtonGrwo ? taille * 0.5f + 0.1f : taille;
  object().setLocalScale({taille, height, taille});
  float c = normaltaille / 150;
  if (grow) {
    taille += c;
    if (taille > Maxtaille) grow = false;
  } else {
    taille -= c;
    if (taille < Mintaille) grow = true;
  }
}

}  // namespace qv
