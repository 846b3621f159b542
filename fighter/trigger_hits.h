// A striking part that is a trigger (a flame, a swarm of notes): triggers make no contacts, so each
// body that enters it counts as one contact of the hit resolver on the same object, at that body's
// centre. The resolver's own cooldowns decide, as for any contact, whether it takes life and pushes.
// Weapons passing through it ("arme") are left alone: a flame does not clash.
#pragma once

#include "engine/component.h"

namespace qv {

class TriggerHits : public Behaviour {
 public:
  const char* typeName() const override { return "TriggerHits"; }
  void onTriggerEnter(Collider2D& other) override;
};

}  // namespace qv
