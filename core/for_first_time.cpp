/*
 * Sets a 30 frames per second target and, until "FirstTime" is stored as 1, stores it and opens
 * level 1.
 */
#include "core/for_first_time.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/settings.h"
#include "services/analytics_events.h"

namespace qv {

void ForFirstTIme::awake() {
  engine().setTargetFrameRate(30);
  Settings& stored = engine().settings();
  if (stored.getInt("FirstTime") != 1) {
    stored.setInt("FirstTime", 1);
    stored.setInt("LevelUnlock1", 1);
  }
  // Outside the condition, so it runs on every awake.
  reportFirstTime(engine(), "MainMenuEvent", "Main_Menu_Scene");
}

}  // namespace qv
