// Runs the game binary from tests, and a scratch folder per test.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace qv::test {

struct BinaryResult {
  int exitCode = -1;
  std::string out;  // standard output and errors together
};

// `environment`: NAME=VALUE words the run gets in front of the game's own environment.
inline BinaryResult runBinary(const std::string& args, const std::string& environment = {}) {
  std::string command = environment + " " + std::string(QV_BINARY) + " " + args + " 2>&1";
  BinaryResult r;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) r.out.append(buffer, n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

struct ScratchDir {
  std::filesystem::path path;
  ScratchDir() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    path = std::filesystem::temp_directory_path() /
           ("quorvane-" + std::to_string(::getpid()) + "-" + test->test_suite_name() + "-" + test->name());
    std::filesystem::create_directories(path);
  }
  ~ScratchDir() { std::filesystem::remove_all(path); }
  std::string file(const std::string& name, const std::string& text = {}) const {
    auto p = path / name;
    if (!text.empty()) std::ofstream(p) << text;
    return p.string();
  }
};

inline std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace qv::test
