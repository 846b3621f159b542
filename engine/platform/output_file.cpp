/*
 * Writes a file through a stdio stream and remembers the first failure, so a caller can issue many
 * writes unchecked and learn the outcome once, on closing. The destructor closes too, but has
 * nowhere to report a failure. A separate check predicts from the file system alone whether a path
 * could be written.
 */
#include "engine/platform/output_file.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

namespace qv {

namespace {
std::string cannotWrite(const std::string& path, const std::string& why) { return path + ": cannot be written (" + why + ")"; }
}  // namespace

std::unique_ptr<OutputFile> OutputFile::open(const std::string& path, std::string* error) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    if (error) *error = cannotWrite(path, std::strerror(errno));
    return nullptr;
  }
  return std::unique_ptr<OutputFile>(new OutputFile(path, file));
}

OutputFile::~OutputFile() { close(nullptr); }

void OutputFile::failed(int error) {
  // Keeps the first failure only; an error number of 0 becomes EIO, so the message still gives a
  // reason.
  if (error_.empty()) error_ = cannotWrite(path_, std::strerror(error ? error : EIO));
}

void OutputFile::write(std::string_view bytes) {
  if (!file_ || bytes.empty()) return;
  if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) failed(errno);
}

bool OutputFile::close(std::string* error) {
  if (file_) {
    // Written bytes may still sit in the stdio buffer, so a full disk can first show here. fclose
    // runs even after a failed flush, to release the stream.
    if (std::fflush(file_) != 0) failed(errno);
    if (std::fclose(file_) != 0) failed(errno);
    file_ = nullptr;
  }
  if (!error_.empty() && error) *error = error_;
  return error_.empty();
}

bool writeWholeFile(const std::string& path, std::string_view bytes, std::string* error) {
  std::unique_ptr<OutputFile> file = OutputFile::open(path, error);
  if (!file) return false;
  file->write(bytes);
  return file->close(error);
}

std::optional<std::string> unwritablePath(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ignored;
  fs::path folder = fs::path(path).parent_path();
  if (folder.empty()) folder = ".";
  if (fs::is_directory(path, ignored)) return cannotWrite(path, "it is a folder");
  if (!fs::exists(folder, ignored)) return cannotWrite(path, "no folder " + folder.string());
  if (!fs::is_directory(folder, ignored)) return cannotWrite(path, folder.string() + " is not a folder");
  bool exists = fs::exists(path, ignored);
  // An existing file is judged by its own permission, a new one by its folder's: a new "out.txt"
  // needs write access to ".".
  if (access(exists ? path.c_str() : folder.c_str(), W_OK) != 0) return cannotWrite(path, std::strerror(errno));
  return std::nullopt;
}

}  // namespace qv
