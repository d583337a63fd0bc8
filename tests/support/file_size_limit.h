// Making a write fail as on a full disk, whoever runs the test (root too):
// the write runs under a small file-size limit, with SIGXFSZ ignored.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <functional>

namespace tovu::testing {

// Runs `write` with files limited to `bytes`. Call it inside
// ASSERT_NO_FATAL_FAILURE, so a limit that cannot be set stops the test.
inline void UnderFileSizeLimit(rlim_t bytes, const std::function<void()>& write) {
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit small = saved;
  small.rlim_cur = bytes;
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  write();
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);
}

}  // namespace tovu::testing
