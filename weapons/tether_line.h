// A line strip whose points follow objects: a rope, a string, a whip, an ink line. Each point sits on
// one object, or part way between two, and the whole line is rebuilt at the after-frame update from
// the poses the frame's last physics step left, so it never lags a frame behind the bodies it joins.
// It sits on the object that carries the LineRenderer; switched off, it neither moves nor draws.
#pragma once

#include <vector>

#include "engine/component.h"
#include "engine/handle.h"
#include "engine/math.h"

namespace qv {

class GameObject;
class LineRenderer;

// Where one point of the line sits: on `from`, or `along` of the way from `from` to `to`.
struct TetherPoint {
  Ref<GameObject> from;
  Ref<GameObject> to;
  float along = 0;
};

class TetherLine : public Behaviour {
 public:
  const char* typeName() const override { return "TetherLine"; }
  void onEnable() override { refresh(); }
  void lateUpdate() override { refresh(); }

  // Both ends of a two-point line, each on one object.
  void join(GameObject* a, GameObject* b);
  // Rebuilds the line's points now; a point whose object is gone keeps its place.
  void refresh();

  std::vector<TetherPoint> points;
  float z = 0;  // the depth every point takes
  Ref<LineRenderer> line;  // its own object's line when not set
};

}  // namespace qv
