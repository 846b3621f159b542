/*
 * Finds layer names by exact, case-sensitive match in the fixed table, and changes a drawable's
 * layer only when the name is there.
 */
#include "engine/scene/sorting.h"

#include "engine/log.h"

namespace qv {

int sortingLayerIndex(std::string_view name) {
  for (int i = 0; i < kSortingLayerCount; ++i)
    if (name == kSortingLayers[i]) return i;
  return -1;
}

bool SortingPlace::setLayer(std::string_view name) {
  int index = sortingLayerIndex(name);
  if (index < 0) {
    logWarning("no sorting layer named " + std::string(name) + "; keeping " + layerName());
    return false;
  }
  layer_ = index;
  return true;
}

}  // namespace qv
