// Makes a Text show the table's text of that number, in whatever language is chosen:
//
//   "Text": {}, "TextLocalization": {"TextIndex": 38}
#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

class Text;

class TextLocalization : public Component {
 public:
  // To be raised after the language has changed.
  static inline Signal<> ChangeCall;

  void Change();

  void Describe(Fields& field) override;

  int TextIndex = 0;

 private:
  void OnEnable() override;
  void OnDisable() override { ChangeCall.Disconnect(*this); }

  Handle<Text> m_text;
};
