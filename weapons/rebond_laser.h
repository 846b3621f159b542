// The bounce sound of a laser or a ray: a ping each time it meets the ground (layer 10) or a bounce
// surface (layer 16).
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class AudioSource;
class GameManager;

class rebondLaser : public Behaviour {
 public:
  const char* typeName() const override { return "rebondLaser"; }
  void start() override;
  void onCollisionEnter(const Collision& collision) override;

  Ref<AudioSource> source;
  Ref<GameManager> SkinChoose;
  std::string ColisionSound = "ping";
};

}  // namespace qv
