// The engine's picture as pixels. It needs the graphics driver, but no display.
#pragma once

#include <string>

#include "engine/base/bitmap.h"

class Engine;

Bitmap Screenshot(const Engine& engine);
void SavePng(const Bitmap& picture, const std::string& path);
