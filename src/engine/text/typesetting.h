// Sets a text in a box: finds its size, breaks its lines and aligns them. Lines have the same
// height in every face, so a label does not jump when its text falls back to another.
#pragma once

#include <string_view>

#include "engine/text/text_layout.h"

class Shaper;
struct TextFormat;

// The text may hold tags (markup.h), and the format must have its font and language. A side of
// the box that is 0 sets no limit.
TextLayout Typeset(Shaper& shaper, std::string_view text, const TextFormat& format, Vec2 box);
