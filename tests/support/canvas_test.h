// A fixture with a world camera and a canvas. On its 640 by 1136 screen a canvas unit is a pixel,
// and a world unit is a hundred.
#pragma once

#include "support/engine_test.h"

class CanvasTest : public EngineTest {
 protected:
  CanvasTest() {
    host.screenSize = {640, 1136};
    SceneObject& scene = Build(R"({"children": [
        {"name": "Camera", "Camera": {"main": true, "orthographicSize": 5.68}},
        {"name": "CanvasCamera", "position": [50, 0], "Camera": {}},
        {"name": "Canvas", "Canvas": {"camera": "/CanvasCamera"}}]})");
    canvas = scene.Find("Canvas");
  }

  SceneObject& BuildOnCanvas(const std::string& json) { return Build(json, *canvas); }
  // The screen point so many pixels from the middle.
  Vec2 At(float x, float y) const { return Vec2(host.screenSize) / 2.f + Vec2(x, y); }

  SceneObject* canvas;
};
