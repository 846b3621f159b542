#include "app/dump.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/engine.h"
#include "engine/physics/physics.h"

namespace qv {

bool dumpObjects(Engine& engine, const std::string& path, std::string* error) {
  std::ofstream out(path);
  if (!out) {
    *error = "cannot write " + path;
    return false;
  }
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
    for (auto& c : o.components())
      if (auto* col = dynamic_cast<Collider2D*>(c.get())) {
        Vec2 lo, hi;
        if (col->worldBounds(lo, hi)) j["worldRect"] = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
        break;
      }
    out << j.dump() << '\n';
  });
  return static_cast<bool>(out);
}

}  // namespace qv
