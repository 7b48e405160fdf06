// Puts the scene's renderers in order. The world comes first, through the main camera: background,
// depth masks, then all else from far to near. Each overlay follows through its own camera: depth
// masks, then all else in the order of the hierarchy, then the overlays within it. Depth does not
// sort an overlay, but it does decide what a mask hides there: whatever has a greater z.
#pragma once

class DrawList;
class SceneObject;

void DrawScene(const SceneObject& top, DrawList& list);
