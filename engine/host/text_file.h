// Reading the text files a run is given (input scripts, recordings) with a ceiling on their size, and
// showing a piece of such a file in a message: cut short, with anything unprintable escaped.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>

namespace qv {

// The biggest input script and recording a run reads: far above any real one (a million-step monkey
// run records about 16 MB), and well below what their commands would take of a small machine's memory.
inline constexpr size_t kMaxScriptBytes = 16u << 20;
inline constexpr size_t kMaxRecordingBytes = 64u << 20;

struct TextFileError {
  std::string message;  // "PATH: why", naming `what` the file was meant to be
};

// The whole file, or why it cannot be had: missing, unreadable, a folder, larger than `limit` (an
// endless input such as /dev/zero ends there too).
std::variant<std::string, TextFileError> readTextFile(const std::string& path, std::string_view what,
                                                      size_t limit);

// 'text' as a message may show it, between `quote`s: bytes outside printable ASCII (and the backslash)
// as \xNN, cut after `most` characters with "..." to say so.
std::string shownText(std::string_view text, size_t most = 40, char quote = '\'');

}  // namespace qv
