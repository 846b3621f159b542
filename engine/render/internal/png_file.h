// Writing a surface as a PNG file, with every failure (no folder, a full disk) reported.
#pragma once

#include <string>

struct SDL_Surface;

namespace qv {

// Encodes in memory, then writes the file in one go and checks the write; false with *error set
// ("PATH: why"), or with a log line when error is null.
bool savePng(SDL_Surface* surface, const std::string& path, std::string* error);

}  // namespace qv
