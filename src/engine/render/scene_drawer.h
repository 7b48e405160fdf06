// Puts the scene's renderers in order. The world comes first, through the main camera: background,
// depth masks, then all else from far to near. Each overlay follows through its own camera: depth
// masks, then all else in the order of the hierarchy.
#pragma once

class DrawList;
class SceneObject;

void DrawScene(const SceneObject& top, DrawList& list);
