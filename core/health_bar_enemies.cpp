#include "core/health_bar_enemies.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/object.h"

namespace qv {

namespace {

// Links of every engine in the order they were attached; a destroyed one reads as null.
std::vector<Ref<HealthBarEnemies>>& attachedLinks() {
  static std::vector<Ref<HealthBarEnemies>> links;
  return links;
}

}  // namespace

void HealthBarEnemies::attached() { attachedLinks().emplace_back(this); }

std::vector<HealthBarEnemies*> fighterLinks(const Engine& engine) {
  auto& links = attachedLinks();
  std::erase_if(links, [](const Ref<HealthBarEnemies>& link) { return !link; });
  std::vector<HealthBarEnemies*> found;
  for (const Ref<HealthBarEnemies>& link : links) {
    GameObject& object = link->object();
    // A tree on its way out is no longer walked.
    if (&object.engine() == &engine && !object.root()->destroyed()) found.push_back(link.get());
  }
  // Two links on one object keep the order they were added in.
  std::stable_sort(found.begin(), found.end(), [](const HealthBarEnemies* a, const HealthBarEnemies* b) {
    return Engine::walkedBefore(a->object(), b->object());
  });
  return found;
}

}  // namespace qv
