/*
 * Sets up the opening screen: a camera fitted to the logo's width, the service objects, the object
 * that runs LoadMain, and the artwork. The title and both stick figures are children of "Logo", so
 * moving that one object moves them together.
 */
#include "content/scenes.h"
#include "content/service_objects.h"
#include "content/stick_art.h"
#include "core/load_main.h"
#include "engine/object.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"
#include "engine/scene/text_label.h"
#include "menu/menu_camera_fit.h"

namespace qv {

void buildSplashScene(Engine& engine) {
  GameObject& camera = engine.create(Camera::kMainName);
  camera.setPosition({0, 0, -10});
  camera.add<Camera>(5.0f, Color{0.08f, 0.1f, 0.16f, 1});
  // A tall window sees the whole title: the view keeps the logo's width and grows in height.
  camera.add<MenuCameraFit>(5.0f, 5.2f);
  camera.add<AudioSource>();

  addServiceObjects(engine);
  engine.create("Splash").add<LoadMain>();

  GameObject& logo = engine.create("Logo");
  GameObject& title = engine.create("Title", &logo);
  title.setLocalPosition({0, 2.2f, 0});
  auto& label = title.add<TextLabel>("QUORVANE", 1.4f, Color{1, 1, 1, 1});
  label.style = TextStyle::Bold;
  drawStickFigure(engine, &logo, "Stick Bleu", {-2.2f, -3.2f}, 1, {0, 0.6f, 1, 1}, false);
  drawStickFigure(engine, &logo, "Stick Jaune", {2.2f, -3.2f}, 1, {1, 1, 0, 1}, true);

  // Comes last because it looks up objects by name, so they must already exist; renaming "Splash"
  // above means changing it here too.
  reportMissingObjects(engine, kSplashScene, {Camera::kMainName, "Splash"});
}

}  // namespace qv
