// The editor's palette: buttons, each holding a pop-out list of entries, which together offer
// every kind, colour and hit point that a stage can hold. And the picture of each thing a cell
// shows, taken from the board's own sprites.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/editor/comp.h"

struct PaletteButton {
  std::string name;
  std::vector<std::unique_ptr<Comp>> entries;
};

// Every button, in the palette's order.
const std::vector<PaletteButton>& PaletteButtons();

// The sprite that shows the thing, and a short word where the sprite alone does not say it all
// (a random colour, a warp's pair). A thing with no picture of its own has an empty sprite name.
struct Look {
  Look(std::string sprite = "", std::string word = "")
      : sprite(std::move(sprite)), word(std::move(word)) {}

  std::string sprite;
  std::string word;
  bool isGrey = false;  // A random colour: the picture of red, greyed.
};

Look LookOfPiece(ItemType type, ColorType color);
Look LookOfLayer(PanelType type, int defence);
Look LookOfEntry(const Comp& entry);

class Image;
class Text;
// The image shows the look's sprite, or nothing when it has none; the word goes in the label.
void ShowLook(Image& image, const Look& look, Text* word);
