/*
 * Encodes a surface as PNG into memory through a write-only SDL stream, then writes the bytes out
 * in one go, so a failed encoding never reaches the output path.
 */
#include "engine/render/internal/png_file.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/log.h"
#include "engine/platform/output_file.h"

namespace qv {

namespace {

// An SDL stream that appends whatever is written to a byte vector.
size_t appendBytes(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(stream->hidden.unknown.data1);
  const auto* from = static_cast<const unsigned char*>(data);
  bytes->insert(bytes->end(), from, from + size * count);
  // SDL expects the number of objects, not bytes; fewer than count would read as a failed write.
  return count;
}

}  // namespace

bool savePng(SDL_Surface* surface, const std::string& path, std::string* error) {
  std::vector<unsigned char> bytes;
  std::string problem;
  SDL_RWops* stream = SDL_AllocRW();
  // saveScreenshot passes a null surface when it could not read the pixels.
  if (!surface || !stream) {
    problem = path + ": cannot be written (" + SDL_GetError() + ")";
  } else {
    stream->hidden.unknown.data1 = &bytes;
    stream->write = appendBytes;
    stream->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    stream->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
    stream->size = [](SDL_RWops*) -> Sint64 { return -1; };
    stream->close = [](SDL_RWops* s) { SDL_FreeRW(s); return 0; };
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) problem = path + ": cannot be written (" + SDL_GetError() + ")";
    else writeWholeFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &problem);
    // The 1 passed above has SDL_image close the stream even on failure, which frees it; the free
    // below serves a stream allocated for a null surface.
    stream = nullptr;
  }
  if (stream) SDL_FreeRW(stream);
  if (problem.empty()) return true;
  if (error) *error = problem;
  else logError("image " + problem);
  return false;
}

}  // namespace qv
