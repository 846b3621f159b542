/*
 * Installs a log sink that still writes each line but also fails the running test on an error, set
 * up through a global test environment registered during static initialisation.
 */
#include "tests/support/log_guard.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/log.h"

namespace qv::test {

void restoreLogGuard() {
  setLogSink([](LogLevel level, std::string_view message) {
    writeLogLine(level, message);
    if (level == LogLevel::Error) ADD_FAILURE() << "unexpected error logged: " << std::string(message);
  });
}

namespace {

struct LogGuard : ::testing::Environment {
  void SetUp() override { restoreLogGuard(); }
  void TearDown() override { setLogSink(nullptr); }
};

// GoogleTest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] const ::testing::Environment* const kGuard = ::testing::AddGlobalTestEnvironment(new LogGuard);

}  // namespace

}  // namespace qv::test
