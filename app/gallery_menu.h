// Screenshots of every menu screen at the sizes the menu is checked at, for looking at by eye.
#pragma once

#include <string>

namespace qv {

// Writes "<base>-<screen>-<W>x<H>.png" for each screen, where `file` is "<base>.png", at 1920x1080,
// 1280x960 and `width` x `height` when that is another size. Returns the process exit status.
int runMenuGallery(const std::string& file, int width = 1920, int height = 1080);

}  // namespace qv
