// The files a run writes (recordings, dumps, screenshots, traces): a failure to write, whether the
// path cannot be opened or the disk fills on the last byte, is an error that names the path and why.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

class OutputFile {
 public:
  // Opens (and empties) the file; null with *error set when it cannot be opened.
  static std::unique_ptr<OutputFile> open(const std::string& path, std::string* error);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  void write(std::string_view bytes);
  // Flushes and closes; false with *error set when any write failed. Later calls return the same.
  bool close(std::string* error);
  const std::string& path() const { return path_; }

 private:
  OutputFile(std::string path, FILE* file) : path_(std::move(path)), file_(file) {}
  void failed(int error);

  std::string path_;
  FILE* file_;
  std::string error_;  // the first failure
};

// Writes a whole file at once; false with *error set ("PATH: cannot be written (why)").
bool writeWholeFile(const std::string& path, std::string_view bytes, std::string* error);

// Why a file could not be written at path, found without writing it (a missing folder, a folder or
// file we may not write); nothing when it looks writable. Full disks show only when written.
std::optional<std::string> unwritablePath(const std::string& path);

}  // namespace qv
