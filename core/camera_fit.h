// Fitting the interface to the screen and the camera: wide screens scale the canvases by height,
// others by width; the fight's canvas and its buttons.
#pragma once

#include "engine/component.h"
#include "engine/handle.h"

namespace qv {

class Canvas;
class GameObject;

// The canvas scaler's match for a screen: 1 (height) when its aspect, to two decimals, is above 1.9.
float canvasMatchFor(int width, int height);
// Applies that match to the canvas, for the current screen.
void fitCanvasToScreen(Canvas& canvas);

// Does nothing; kept for the scenes that carry it.
class screenFit : public Behaviour {
 public:
  const char* typeName() const override { return "screenFit"; }
};

// The fight scene's canvas: drawn in camera space and fitted to the screen; its buttons go home,
// close the tutorial or (without an advertising service) do nothing.
class CanvasSetting : public Behaviour {
 public:
  CanvasSetting();
  const char* typeName() const override { return "CanvasSetting"; }
  void awake() override;
  // The fit follows the window's size when it changes.
  void update() override;

  void homeBtn();
  void panelofftut();
  // An interstitial, without its analytics event.
  void adcall();

  Ref<Canvas> canvasRez;
  Ref<GameObject> pp;
  Ref<GameObject> tutorialPanel;
  Ref<GameObject> tutorialHides;  // shown again when the tutorial closes
};

}  // namespace qv
