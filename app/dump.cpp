#include "app/dump.h"

#include <nlohmann/json.hpp>

#include "app/screen_rect.h"
#include "engine/engine.h"
#include "engine/platform/output_file.h"
#include "engine/scene/text_label.h"
#include "engine/ui/text.h"

namespace qv {

bool dumpObjects(Engine& engine, const std::string& path, std::string* error) {
  std::unique_ptr<OutputFile> out = OutputFile::open(path, error);
  if (!out) return false;
  engine.forEachObject([&](GameObject& o) {
    nlohmann::ordered_json j;
    j["path"] = o.path();
    j["name"] = o.name();
    j["tag"] = o.tag();
    j["layer"] = o.layer();
    j["active"] = o.activeInHierarchy();
    Vec3 p = o.position();
    j["position"] = {p.x, p.y, p.z};
    j["rotation"] = o.rotation();
    // Where a tap by name would land: x, y of the bottom-left corner, width, height, in pixels.
    if (ScreenRect r; screenRectOf(engine, o, r)) j["screenRect"] = {r.min.x, r.min.y, r.max.x - r.min.x, r.max.y - r.min.y};
    // The text a label shows, interface or world, so a script can read scores and messages.
    if (const Text* text = o.get<Text>())
      j["text"] = text->text;
    else if (const TextLabel* words = o.get<TextLabel>())
      j["text"] = words->text;
    out->write(j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n');
  });
  return out->close(error);
}

}  // namespace qv
