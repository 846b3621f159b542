/*
 * Holds one size for the whole program, starting at the struct's defaults and replaced only when
 * both new sides are positive.
 */
#include "engine/scene/screen.h"

#include <string>

#include "engine/log.h"

namespace qv {

namespace {
ScreenSize g_screen;
}  // namespace

ScreenSize Screen::size() { return g_screen; }

void Screen::setSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    logError("refused screen size " + std::to_string(width) + "x" + std::to_string(height));
    return;
  }
  g_screen = {width, height};
}

}  // namespace qv
