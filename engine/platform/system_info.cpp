/*
 * Describes the machine, judges from the kernel's route table whether a network is in reach, and
 * hands web addresses to the desktop's browser. Three atomic flags hold process-wide overrides;
 * they are read on each query, so a change takes effect from the next call. The text checks for
 * routes and addresses touch none of that state.
 */
#include "engine/platform/system_info.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/log.h"

extern char** environ;

namespace qv {

namespace {

std::atomic<bool> g_offline{false};
std::atomic<bool> g_pagesAllowed{true};
std::atomic<int> g_pinnedNetwork{-1};  // -1 not pinned, else 0 or 1

// "6.1.0-13-amd64" -> "6.1": enough to tell kernels apart without the build noise.
std::string majorMinor(const char* release) {
  std::string r(release);
  size_t first = r.find('.');
  if (first == std::string::npos) return r;
  // In "6.1.0-13-amd64" the first dot is at 1 and the search from 2 stops at 3, leaving "6.1". For
  // a plain "6.1" nothing is found, and substr with npos keeps the whole string.
  size_t end = r.find_first_not_of("0123456789", first + 1);
  return r.substr(0, end);
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    // Only the text is lowered, so the prefix must be given in lower case. The cast matters
    // because tolower is undefined for negative char values.
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

SystemInfo systemInfo() {
  SystemInfo info;
  utsname name{};
  if (uname(&name) == 0) {
    info.operatingSystem = std::string(name.sysname) + " " + majorMinor(name.release) + " " + name.machine;
  } else {
    info.operatingSystem = "unknown";
  }
  info.memoryMB = SDL_GetSystemRAM();
  return info;
}

bool routeTableHasExternalRoute(std::string_view table) {
  constexpr unsigned kRouteUp = 0x1;
  std::istringstream lines{std::string(table)};
  std::string line;
  std::getline(lines, line);  // the column names
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string iface, destination, gateway, flags;
    if (!(fields >> iface >> destination >> gateway >> flags)) continue;
    if (iface == "lo") continue;
    // The flags column is hexadecimal: "0003" gives 3, whose lowest bit is set, so that route is
    // up.
    unsigned long bits = std::strtoul(flags.c_str(), nullptr, 16);
    if (bits & kRouteUp) return true;
  }
  return false;
}

bool networkReachable() {
  if (g_offline) return false;
  // A pinned answer comes after the offline check and before the table is read, so pinning true
  // cannot override offline.
  if (g_pinnedNetwork >= 0) return g_pinnedNetwork == 1;
  std::ifstream file("/proc/net/route");
  if (!file) return false;
  std::stringstream text;
  text << file.rdbuf();
  return routeTableHasExternalRoute(text.str());
}

void setOffline(bool offline) { g_offline = offline; }
bool offline() { return g_offline; }
void pinNetwork(std::optional<bool> reachable) { g_pinnedNetwork = reachable ? (*reachable ? 1 : 0) : -1; }
void setWebPagesAllowed(bool allowed) { g_pagesAllowed = allowed; }

bool isWebAddress(std::string_view url) {
  size_t scheme = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
  if (scheme == 0 || url.size() == scheme) return false;
  for (char c : url) {
    // Unsigned, so that bytes from 0x80 up don't turn negative and count as control characters.
    auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f) return false;  // no spaces or control characters in an address
  }
  return true;
}

bool openWebPage(std::string_view url) {
  std::string address(url);
  if (!isWebAddress(url)) {
    logWarning("not opening \"" + address + "\": only http:// and https:// addresses are opened");
    return false;
  }
  if (!g_pagesAllowed) {
    logInfo("not opening " + address + ": this run opens no web pages");
    return false;
  }
  // The address is its own argument: no shell ever reads it.
  char program[] = "xdg-open";
  char* argv[] = {program, address.data(), nullptr};
  pid_t pid = 0;
  // posix_spawnp returns the error number itself, so that goes to strerror rather than errno.
  // Success means only that the program started; its exit status is never looked at.
  int failed = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
  if (failed != 0) {
    logWarning("could not open " + address + ": xdg-open did not start (" + std::strerror(failed) + ")");
    return false;
  }
  logInfo("opening " + address);
  // Reaped in the background so the game never waits on the browser.
  std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
  return true;
}

}  // namespace qv
