/*
 * Reads a whole file into memory up to a size limit, and makes untrusted text printable for
 * messages. Failures come back as a TextFileError that begins with the path.
 */
#include "engine/host/text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

namespace qv {

std::variant<std::string, TextFileError> readTextFile(const std::string& path, std::string_view what,
                                                      size_t limit) {
  auto fail = [&](const std::string& why) { return TextFileError{path + ": cannot read the " + std::string(what) + " (" + why + ")"}; };
  std::error_code ignored;
  if (std::filesystem::is_directory(path, ignored)) return fail("it is a folder");
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return fail(std::strerror(errno));
  std::string text;
  char buffer[1 << 16];
  while (size_t got = std::fread(buffer, 1, sizeof buffer, file.get())) {
    // Checked before the append, so the text never grows past the limit; a file of exactly that
    // size passes.
    if (text.size() + got > limit)
      return TextFileError{path + ": the " + std::string(what) + " is larger than " + std::to_string(limit >> 20) +
                           " MB, the most a run reads"};
    text.append(buffer, got);
  }
  // fread returns 0 both at the end and on an error, and ferror tells them apart.
  if (std::ferror(file.get())) return fail(std::strerror(errno));
  return text;
}

std::string shownText(std::string_view text, size_t most, char quote) {
  std::string out(1, quote);
  size_t shown = 0;
  for (unsigned char c : text) {
    // Counts input bytes, so an escape such as \x09 counts once. The dots appear only when text is
    // left over.
    if (shown == most) {
      out += "...";
      break;
    }
    if (c >= ' ' && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02x", c);
      out += hex;
    }
    ++shown;
  }
  return out + quote;
}

}  // namespace qv
