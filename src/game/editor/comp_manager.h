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

namespace CompManager {

const std::vector<PaletteButton>& Buttons();

// The entries of the palette that the editor scene shows, by kind: a button's are registered when
// the scene lays it out, and all are let go when the scene ends, so that looking one up outside
// the editor finds nothing.
void SetTotalComp(const PaletteButton& button);
void Destory_Comp();

// The first registered entry with these fields, or null.
const ItemComp* GetItemComp(ItemType type, ColorType color);
const PanelComp* GetPanelComp(PanelType type, int defence);
const DropComp* GetDropComp(DROP_DIR dir);
const EtcComp* GetEtcComp(EtcType type);

}  // namespace CompManager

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
