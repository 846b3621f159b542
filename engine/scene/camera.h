// An orthographic camera. It looks down +z from its object's position: larger z is further away.
// Screen points are pixels with the origin at the bottom left and y up. The main camera is the one
// on the object named "Main Camera".
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace qv {

class Engine;

class Camera final : public Component {
 public:
  static constexpr const char* kMainName = "Main Camera";
  // The Camera on the active object named "Main Camera", or null.
  static Camera* main(Engine& engine);

  explicit Camera(float orthographicSize = 5, Color background = {0, 0, 0, 1});

  // Half the view height in world units.
  float orthographicSize() const { return orthographicSize_; }
  void setOrthographicSize(float halfHeight);
  Color background() const { return background_; }
  void setBackground(Color c) { background_ = c; }

  // What it renders to: the screen unless the host gives this camera a size of its own.
  int screenWidth() const;
  int screenHeight() const;
  void setScreenSize(int width, int height);
  void followScreen() { ownSize_ = false; }
  float aspect() const;
  float pixelsPerUnit() const;

  Vec2 screenToWorld(Vec2 pixel) const;
  // x, y in pixels; z is the distance in front of the camera.
  Vec3 worldToScreen(Vec3 world) const;
  // Viewport 0..1 over the screen; z is the distance in front of the camera.
  Vec3 viewportToWorld(Vec3 viewport) const;
  Vec3 worldToViewport(Vec3 world) const;

 private:
  float orthographicSize_;
  Color background_;
  bool ownSize_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace qv
