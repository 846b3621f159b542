#include "core/for_first_time.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/settings.h"

namespace qv {

void ForFirstTIme::awake() {
  engine().setTargetFrameRate(30);
  Settings& stored = engine().settings();
  if (stored.getInt("FirstTime") != 1) {
    stored.setInt("FirstTime", 1);
    stored.setInt("LevelUnlock1", 1);
  }
  // The first-launch report waits for the analytics service; the marker is kept already.
  if (stored.getInt("MainMenuEvent") != 1) stored.setInt("MainMenuEvent", 1);
}

}  // namespace qv
