// An error line means a fault: while the tests run, an error logged that no test captured fails the
// running test. A test that expects an error captures it (test::LogCapture) and checks it; whatever
// captures the log puts the guard back with restoreLogGuard when it is done.
#pragma once

namespace qv::test {

void restoreLogGuard();

}  // namespace qv::test
