// How many pixels a draw list shades: a count of the painter's work that, unlike a time, does not
// depend on what else the machine is doing.
#pragma once

class DrawList;

// The screen areas of all its triangles, each cut to the screen and to its batch's clip.
double CoveredPixels(const DrawList& list);
