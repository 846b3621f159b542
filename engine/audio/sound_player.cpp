/*
 * Turns clip names into voices in the device's mixer: the bank lookup comes first, and the device
 * is locked just for the mixer call that follows.
 */
#include "engine/audio/sound_player.h"

#include "engine/log.h"

namespace qv {

const Clip* SoundPlayer::find(std::string_view name) {
  if (const Clip* clip = clips_.find(name)) return clip;
  if (unknown_.find(name) == unknown_.end()) {
    unknown_.emplace(name);
    logWarning("no sound called \"" + std::string(name) + "\": it stays silent");
  }
  return nullptr;
}

void SoundPlayer::playOnce(std::string_view clip, float volume) {
  if (const Clip* c = find(clip)) device_.lock()->play(*c, volume);
}

int SoundPlayer::startLoop(std::string_view clip, float volume) {
  const Clip* c = find(clip);
  // An unknown name gives 0, the mixer's number for no voice, without locking the device.
  return c ? device_.lock()->loop(*c, volume) : 0;
}

void SoundPlayer::setLoopVolume(int voice, float volume) { device_.lock()->setVolume(voice, volume); }

void SoundPlayer::stopLoop(int voice) { device_.lock()->stop(voice); }

}  // namespace qv
