// The banner of a long combo: one of its curved wordings shows for a moment, fades and goes back to
// the pool.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class ArchedText;

class ComboText : public Component {
 public:
  // Index 0 is the mildest praise. One outside the list shows nothing.
  void Play(int index);
  void Restore();

  void Describe(Fields& field) override;

  std::vector<Handle<ArchedText>> text_ArchedText;
  // The table's number of each wording, in the same order.
  std::vector<int> TextIndex;

 private:
  // Whatever ended the lending, the fade of that lending ends with it.
  void OnDisable() override;
};
