// A fight stick for rigs that drive it by setting its output: the ring image and the handle image that
// a stick expects on start (a stick without them is a fault of the scene and says so in the log).
#pragma once

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/ui/image.h"
#include "fighter/joystick.h"

namespace qv::test {

template <class Stick>
Stick& addStick(Engine& engine, const char* name) {
  GameObject& stick = engine.create(name);
  stick.add<Image>();
  engine.create("Glow", &stick).add<Image>();
  return stick.add<Stick>();
}

}  // namespace qv::test
