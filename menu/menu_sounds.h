// The menu's short sounds, played on the main camera's audio source.
#pragma once

namespace qv {

class Engine;

// A button click, quiet by default.
void click(Engine& engine, float volume = 0.2f);
// The heavier press of a button that changes screen.
void press(Engine& engine);
// A refused choice.
void wrong(Engine& engine);
// An unlock.
void success(Engine& engine);

}  // namespace qv
