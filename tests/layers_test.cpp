// The folders are layers, each building only on those below it:
//   engine < services < core < fighter < weapons < match < modes < menu < content < app
// (docs/layers.md says what each holds). This test reads every source file's includes and fails on one
// that reaches up, on game code that includes a library header or an engine's internal header.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::array<const char*, 10> kLayers{"engine", "services", "core",  "fighter", "weapons",
                                              "match",  "modes",    "menu",  "content", "app"};

int layerOf(const std::string& folder) {
  for (size_t i = 0; i < kLayers.size(); ++i)
    if (folder == kLayers[i]) return static_cast<int>(i);
  return -1;
}

struct Include {
  std::string file;  // relative to the source tree
  int line;
  std::string target;
  bool quoted;
};

// The target of an `#include` line and whether it is quoted; nothing when the line is no include.
std::optional<std::pair<std::string, bool>> includeOf(const std::string& line) {
  std::istringstream words(line);
  std::string hash, rest;
  words >> std::ws;
  if (words.peek() != '#') return std::nullopt;
  words.get();
  words >> hash;  // "include" with or without spaces after the hash
  if (hash.rfind("include", 0) != 0) return std::nullopt;
  rest = hash.substr(7);
  std::string more;
  std::getline(words, more);
  rest += more;
  std::size_t open = rest.find_first_of("<\"");
  if (open == std::string::npos) return std::nullopt;
  char close = rest[open] == '<' ? '>' : '"';
  std::size_t end = rest.find(close, open + 1);
  if (end == std::string::npos || end == open + 1) return std::nullopt;
  return std::make_pair(rest.substr(open + 1, end - open - 1), close == '"');
}

std::vector<Include> includesUnder(const fs::path& root, const std::string& folder) {
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      ++number;
      if (auto inc = includeOf(text)) {
        found.push_back({fs::relative(entry.path(), root).string(), number, inc->first, inc->second});
      }
    }
  }
  return found;
}

std::string firstFolder(const std::string& path) { return path.substr(0, path.find('/')); }

// Every include against the order under `root`, one line each.
std::vector<std::string> layerFaults(const fs::path& root) {
  std::vector<std::string> wrong;
  for (const char* folder : kLayers) {
    if (!fs::exists(root / folder)) continue;
    int own = layerOf(folder);
    for (const Include& inc : includesUnder(root, folder)) {
      std::string where = inc.file + ":" + std::to_string(inc.line) + " includes " + inc.target;
      std::string target = firstFolder(inc.target);
      if (!inc.quoted) {
        bool library = target == "box2d" || inc.target.rfind("SDL", 0) == 0 || inc.target.rfind("sqlite3", 0) == 0;
        if (library && own != layerOf("engine")) wrong.push_back(where + ": only the engine talks to the libraries");
        continue;
      }
      int theirs = layerOf(target);
      if (theirs < 0) continue;  // a header beside the file, or a folder outside the layers
      if (theirs > own) wrong.push_back(where + ": " + folder + " sits below " + target);
      if (own != layerOf("engine") && inc.target.find("/internal/") != std::string::npos)
        wrong.push_back(where + ": the engine's internal headers are its own");
    }
  }
  return wrong;
}

TEST(LayerOrder, EveryIncludeGoesDownOrAcrossTheLayers) {
  for (const std::string& fault : layerFaults(QV_SOURCE_DIR)) ADD_FAILURE() << fault;
}

// The check itself: planted includes against the order are each caught, those along it are not.
TEST(LayerOrder, PlantedFaultsAreFound) {
  const fs::path root = fs::temp_directory_path() / "qv_layers_test";
  fs::remove_all(root);
  fs::create_directories(root / "core");
  fs::create_directories(root / "menu");
  std::ofstream(root / "core" / "bad.cpp") << "#include \"core/game_manager.h\"\n#include \"fighter/jambe.h\"\n"
                                              "#include <SDL2/SDL.h>\n#include \"engine/physics/internal/box2d.h\"\n";
  std::ofstream(root / "menu" / "fine.h") << "#include \"match/duel_end.h\"\n#include <vector>\n#include \"own.h\"\n";
  std::vector<std::string> faults = layerFaults(root);
  fs::remove_all(root);
  ASSERT_EQ(faults.size(), 3u);
  EXPECT_NE(faults[0].find("core/bad.cpp:2 includes fighter/jambe.h"), std::string::npos) << faults[0];
  EXPECT_NE(faults[1].find("core/bad.cpp:3 includes SDL2/SDL.h"), std::string::npos) << faults[1];
  EXPECT_NE(faults[2].find("core/bad.cpp:4"), std::string::npos) << faults[2];
}

}  // namespace
