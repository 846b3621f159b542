#include <cstdio>

#include "app/gallery.h"
#include "app/host.h"
#include "app/options.h"

int main(int argc, char** argv) {
  qv::ParseResult parsed = qv::parseOptions(argc, argv);
  if (!parsed.options) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    if (!parsed.message.empty() && parsed.message.back() != '\n') std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  const qv::Options& options = *parsed.options;
  if (!options.gallery.empty()) return qv::runGallery(options.gallery, options.screenshotPaths.front());
  return qv::runGame(options);
}
