#include <cstdio>

#include "app/gallery.h"
#include "app/gallery_menu.h"
#include "app/host.h"
#include "app/options.h"
#include "content/game_tables.h"
#include "engine/platform/system_info.h"

int main(int argc, char** argv) {
  qv::registerGameTables();
  qv::ParseResult parsed = qv::parseOptions(argc, argv);
  if (!parsed.options) {
    std::fputs(parsed.message.c_str(), parsed.exitCode == 0 ? stdout : stderr);
    if (!parsed.message.empty() && parsed.message.back() != '\n') std::fputc('\n', parsed.exitCode == 0 ? stdout : stderr);
    return parsed.exitCode;
  }
  const qv::Options& options = *parsed.options;
  qv::setLogLevel(qv::logLevelNamed(options.logLevel));
  // --offline: the game behaves as on a machine with no network (the online duel refuses to start).
  qv::setOffline(options.offline);
  // The menu's screens are full-size shots of their own, one file each, rather than a sheet of tiles.
  if (options.gallery == "menu")
    return qv::runMenuGallery(options.screenshotPaths.front(), options.screenW, options.screenH);
  if (!options.gallery.empty()) return qv::runGallery(options.gallery, options.screenshotPaths.front());
  return qv::runGame(options);
}
