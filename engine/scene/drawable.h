// What the scene renderer draws: any component that also derives from Drawable. It has a place in
// the draw order (sorting layer, order in layer; then depth) and a shown flag.
#pragma once

#include <string_view>

#include "engine/render/affine.h"
#include "engine/scene/sorting.h"

namespace qv {

class DrawList;

struct DrawContext {
  DrawList& list;
  Affine2 objectToScreen;  // the object's world pose (as displayed) to screen pixels
  Affine2 worldToScreen;   // the camera
  float pixelsPerUnit;     // screen pixels per world unit
};

class Drawable {
 public:
  virtual ~Drawable() = default;

  const char* sortingLayer() const { return sorting_.layerName(); }
  int sortingLayerIndex() const { return sorting_.layer(); }
  // Unknown names are refused with a log line.
  bool setSortingLayer(std::string_view name) { return sorting_.setLayer(name); }
  int orderInLayer() const { return sorting_.order(); }
  void setOrderInLayer(int order) { sorting_.setOrder(order); }

  bool shown = true;

  virtual void draw(const DrawContext& context) const = 0;

 private:
  SortingPlace sorting_;
};

}  // namespace qv
