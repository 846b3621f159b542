// A sound emitter on an object: one-shot clips by name, and one looping clip (music, hums) that
// stops when the object is deactivated or destroyed. Volumes are 0..1; one-shots are scaled by the
// source volume, so a source at volume 0 is silent.
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace qv {

class AudioSource final : public Component {
 public:
  AudioSource() = default;
  explicit AudioSource(std::string clip, bool loop = false, float volume = 1);

  float volume() const { return volume_; }
  // Clamped to 0..1; a non-finite volume is refused. Changes a playing loop at once.
  void setVolume(float volume);
  const std::string& clip() const { return clip_; }
  void setClip(std::string clip);
  bool loop() const { return loop_; }
  void setLoop(bool loop) { loop_ = loop; }
  // Starts the clip when the object becomes active.
  bool playOnActivate = false;

  // The source's own clip: looping voices keep going until stop(), others play once.
  void play();
  void stop();
  bool isPlaying() const { return voice_ != 0; }
  void playOneShot(std::string_view clip, float volume = 1);

 private:
  void activated() override;
  void deactivated() override;
  void destroying() override;

  std::string clip_;
  bool loop_ = false;
  float volume_ = 1;
  int voice_ = 0;
};

}  // namespace qv
