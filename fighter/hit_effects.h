// Small behaviours that sit with weapon hits: the blast that switches on its push area, the object
// that vanishes shortly after it touches anything, the outline that hides with its fill, and the
// marker the loadout finds on every weapon object.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class GameObject;

// Switches on its push area (KnockBack) each time the blast is switched on.
class explsionActiveKnockBack : public Behaviour {
 public:
  const char* typeName() const override { return "explsionActiveKnockBack"; }
  void onEnable() override;
  Ref<GameObject> KnockBack;
};

// Switches its object off 0.1 s after it touches anything; of several contacts the first one wins.
class DestroyOnHit : public Behaviour {
 public:
  DestroyOnHit();
  const char* typeName() const override { return "DestroyOnHit"; }
  void onCollisionEnter(const Collision&) override { invoke("desactivate", 0.1); }
};

// Shows its own sprite exactly when SpriteCopie (another object's sprite) is shown.
class CopieSprite : public Behaviour {
 public:
  const char* typeName() const override { return "CopieSprite"; }
  void update() override;
  Ref<GameObject> SpriteCopie;
};

// Marks every weapon object; no behaviour.
class Effacable : public Behaviour {
 public:
  const char* typeName() const override { return "Effacable"; }
};

}  // namespace qv
