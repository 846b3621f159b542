// The folders are layers, each building only on those below it:
//   engine < services < core < fighter < weapons < match < modes < menu < content < app
// (docs/layers.md says what each holds). This test reads every source file's includes and fails on one
// that reaches up, on game code that includes a library header or an engine's internal header.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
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

std::vector<Include> includesUnder(const fs::path& root, const std::string& folder) {
  std::vector<Include> found;
  static const std::regex include(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
    std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
      ++number;
      std::smatch m;
      if (std::regex_search(text, m, include))
        found.push_back({fs::relative(entry.path(), root).string(), number, m[2].str(), m[1].str() == "\""});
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
