#include "engine/platform/system_info.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log.h"

namespace qv {
namespace {

// A pinned network state holds whatever the route table says; offline still wins; unpinned reads again.
TEST(SystemInfo, APinnedNetworkStateHoldsUntilUnpinned) {
  bool live = networkReachable();
  pinNetwork(!live);
  EXPECT_EQ(networkReachable(), !live);
  setOffline(true);
  EXPECT_FALSE(networkReachable());
  setOffline(false);
  pinNetwork(std::nullopt);
  EXPECT_EQ(networkReachable(), live);
}

TEST(SystemInfo, NoPageOpensWhilePagesAreOff) {
  std::vector<std::string> lines;
  setLogSink([&](LogLevel, std::string_view line) { lines.emplace_back(line); });
  setWebPagesAllowed(false);
  EXPECT_FALSE(openWebPage("https://quorvane.example/privacy"));
  setWebPagesAllowed(true);
  setLogSink(nullptr);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("this run opens no web pages"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace qv
