/*
 * Plays the menu's clips as one-shots on the main camera's audio source, with a fixed volume for
 * all but the click.
 */
#include "menu/menu_sounds.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "engine/scene/audio_source.h"
#include "engine/scene/camera.h"

namespace qv {

namespace {

void play(Engine& engine, const char* clip, float volume) {
  GameObject* camera = engine.find(Camera::kMainName);
  // Without a main camera, or an audio source on it, the sound is silently skipped.
  if (AudioSource* source = camera ? camera->get<AudioSource>() : nullptr) source->playOneShot(clip, volume);
}

}  // namespace

void click(Engine& engine, float volume) { play(engine, "ui_click", volume); }
void press(Engine& engine) { play(engine, "ui_press", 0.4f); }
void wrong(Engine& engine) { play(engine, "ui_wrong", 1); }
void success(Engine& engine) { play(engine, "ui_success", 1); }

}  // namespace qv
