// What the game may ask about the machine it runs on.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace qv {

struct SystemInfo {
  std::string operatingSystem;  // e.g. "Linux 6.1 x86_64"
  int memoryMB = 0;
};

SystemInfo systemInfo();

// Whether a route off this machine exists: a default route or any route through an interface
// other than loopback that is up. Reads the kernel's route table; sends nothing. Always false
// while offline is set.
bool networkReachable();
// Forces networkReachable() false, for players who choose to stay offline and for tests.
void setOffline(bool offline);
bool offline();
// Holds networkReachable() at one answer for the whole run (a recording keeps the network state it
// saw, and its replay sees the same); nullopt reads the route table again. Offline still wins.
void pinNetwork(std::optional<bool> reachable);

// Opens an http:// or https:// address in the desktop's browser without waiting for it. Other
// addresses are refused; false, with a log line, when refused, when pages are off or when nothing
// could be started.
bool openWebPage(std::string_view url);
// Headless and automatic runs (scripts, monkeys, replays) never start a browser.
void setWebPagesAllowed(bool allowed);

constexpr bool platformIsPhone() { return false; }

// The parts above, on their own for tests.
bool routeTableHasExternalRoute(std::string_view table);  // the text of /proc/net/route
bool isWebAddress(std::string_view url);

}  // namespace qv
