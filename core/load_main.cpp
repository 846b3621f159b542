/*
 * Binds the menu load to a name in the constructor, because the delayed call in start asks for
 * that name.
 */
#include "core/load_main.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "services/analytics_events.h"

namespace qv {

LoadMain::LoadMain() { bind("GoMainMenu", [this] { GoMainMenu(); }); }

void LoadMain::start() {
  invoke("GoMainMenu", 2);
  reportFirstTime(engine(), "SplashEvent", "Splash_Scene");
}

void LoadMain::GoMainMenu() { engine().loadScene("Menu"); }

}  // namespace qv
