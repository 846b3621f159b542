#include "core/load_main.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/settings.h"

namespace qv {

LoadMain::LoadMain() { bind("GoMainMenu", [this] { GoMainMenu(); }); }

void LoadMain::start() {
  invoke("GoMainMenu", 2);
  Settings& stored = engine().settings();
  // The first-launch report waits for the analytics service; the marker is kept already.
  if (stored.getInt("SplashEvent") != 1) stored.setInt("SplashEvent", 1);
}

void LoadMain::GoMainMenu() { engine().loadScene("Menu"); }

}  // namespace qv
