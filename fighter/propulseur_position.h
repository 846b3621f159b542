// Lifts a freshly placed object out of the ground: for its first 199 steps, every step its trigger
// still overlaps the ground or a bounce pad it moves up half a unit.
#pragma once

#include "engine/component.h"

namespace qv {

class PropulseurPosition : public Behaviour {
 public:
  const char* typeName() const override { return "PropulseurPosition"; }
  void start() override { time = 200; }
  void fixedUpdate() override {
    if (time >= -3) --time;
  }
  void onTriggerStay(Collider2D& other) override;

  int time = 200;
};

}  // namespace qv
