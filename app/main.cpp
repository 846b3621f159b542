#include <cstdio>

#include "app/gallery_menu.h"
#include "app/host.h"
#include "app/options.h"
#include "engine/platform/system_info.h"

int main(int argc, char** argv) {
  qv::ParseResult parsed = qv::parseOptions(argc, argv);
  if (!parsed.options) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    if (!parsed.message.empty() && parsed.message.back() != '\n') std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  // --offline: the game behaves as on a machine with no network (the online duel refuses to start).
  qv::setOffline(parsed.options->offline);
  if (!parsed.options->galleryMenu.empty())
    return qv::runMenuGallery(parsed.options->galleryMenu, parsed.options->screenW, parsed.options->screenH);
  return qv::runGame(*parsed.options);
}
