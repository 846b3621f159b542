#include "app/script_player.h"

#include "app/screen_rect.h"
#include "engine/engine.h"
#include "engine/host/text_file.h"
#include "engine/log.h"

namespace qv {

ScriptPlayer::ScriptPlayer(std::string path, std::vector<ScriptCommand> script)
    : path_(std::move(path)), script_(std::move(script)) {}

void ScriptPlayer::beforeStep(Engine& engine, uint64_t step, const Send& send) {
  while (next_ < script_.size() && static_cast<uint64_t>(script_[next_].step) <= step) {
    const ScriptCommand& c = script_[next_++];
    Vec2 at{c.x, c.y};
    Vec2 middle = at;
    if (c.action == ScriptAction::Tap || c.action == ScriptAction::Hold) {
      GameObject* target = engine.find(c.name);
      ScreenRect rect;
      if (!target || !screenRectOf(engine, *target, rect)) {
        logWarning(path_ + ":" + std::to_string(c.line) + ": no object " + shownText(c.name) + " on the screen");
        continue;
      }
      Vec2 half = rect.halfSize();
      middle = rect.centre();
      at = c.action == ScriptAction::Tap ? middle : middle + Vec2{c.fx * half.x, c.fy * half.y};
    }
    auto touch = [&](InputKind kind, int finger, Vec2 p) { send({kind, finger, p.x, p.y}); };
    switch (c.action) {
      case ScriptAction::Down: touch(InputKind::Down, c.finger, at); break;
      case ScriptAction::Move: touch(InputKind::Move, c.finger, at); break;
      case ScriptAction::Up: touch(InputKind::Up, c.finger, at); break;
      case ScriptAction::Release: touch(InputKind::Up, c.finger, lastHold_[c.finger]); break;
      case ScriptAction::Hold:
        // A new hold presses the object's middle and drags to the point, as a finger on a stick does
        // (a floating stick would otherwise come to rest under a finger pressed off its middle).
        if (!held_[c.finger]) touch(InputKind::Down, c.finger, middle);
        touch(InputKind::Move, c.finger, at);
        held_[c.finger] = true;
        lastHold_[c.finger] = at;
        break;
      case ScriptAction::Tap:
        // A finger of its own, above the script's ten.
        touch(InputKind::Down, kScriptFingerCount, at);
        touch(InputKind::Up, kScriptFingerCount, at);
        break;
    }
    if (c.action == ScriptAction::Down) held_[c.finger] = true, lastHold_[c.finger] = at;
    if (c.action == ScriptAction::Up || c.action == ScriptAction::Release) held_[c.finger] = false;
  }
}

}  // namespace qv
