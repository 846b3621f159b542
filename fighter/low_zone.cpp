/*
 * Keeps one shared list of enabled zones and answers whether a runner is within reach of one.
 * Enabling and disabling both purge dead handles; the query only skips them, so it never alters
 * the list.
 */
#include "fighter/low_zone.h"

#include <algorithm>

#include "engine/object.h"

namespace qv {

// Weak handles: a zone destroyed with its scene drops out by itself.
std::vector<Ref<LowZone>>& LowZone::active() {
  static std::vector<Ref<LowZone>> zones;
  return zones;
}

void LowZone::onEnable() {
  std::erase_if(active(), [](const Ref<LowZone>& zone) { return !zone; });
  active().emplace_back(this);
}

void LowZone::onDisable() {
  std::erase_if(active(), [this](const Ref<LowZone>& zone) { return !zone || zone.get() == this; });
}

bool LowZone::near(float x, float heading) {
  return std::any_of(active().begin(), active().end(), [x, heading](const Ref<LowZone>& zone) {
    if (!zone) return false;
    // Signed by the heading: running left (-1) from x 28, a zone at 20 is (20 - 28) * -1 = 8
    // ahead, within kBefore.
    float ahead = (zone->object().position().x - x) * heading;
    return ahead >= -kAfter && ahead <= kBefore;
  });
}

}  // namespace qv
