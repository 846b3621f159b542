// Sorting layers, back to front. Within a layer, a higher order draws on top; then nearer z on top.
#pragma once

#include <string>
#include <string_view>

namespace qv {

inline constexpr const char* kSortingLayers[] = {"Background", "Default", "Foreground", "UI"};
inline constexpr int kSortingLayerCount = 4;
inline constexpr int kDefaultSortingLayer = 1;

// Index of a layer name, or -1 when there is no such layer.
int sortingLayerIndex(std::string_view name);

// Where a drawable sits in the draw order. Unknown layer names are refused with a log line.
class SortingPlace {
 public:
  const char* layerName() const { return kSortingLayers[layer_]; }
  int layer() const { return layer_; }
  bool setLayer(std::string_view name);
  int order() const { return order_; }
  void setOrder(int order) { order_ = order; }

 private:
  int layer_ = kDefaultSortingLayer;
  int order_ = 0;
};

}  // namespace qv
