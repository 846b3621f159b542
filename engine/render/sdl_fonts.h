// Engine-internal: the SDL_ttf fonts behind text.h.
#pragma once

#include <SDL_ttf.h>

#include "engine/render/text.h"

namespace qv {

// The system font at a pixel size, opened on first use and kept; null when the file is missing.
TTF_Font* systemFont(TextStyle style, int pixelSize);

// A NUL-terminated copy of `text` in a reused buffer, for the C calls. Valid until the next call.
const char* terminatedText(std::string_view text);

}  // namespace qv
