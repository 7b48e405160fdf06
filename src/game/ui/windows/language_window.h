// The choice of the interface language: a button for each, in its own name and script, and a mark
// on the chosen one. A choice is saved, and the open windows and labels follow it at once.
#pragma once

#include <string_view>
#include <vector>

#include "game/ui/windows/base_window.h"

class Text;

class LanguageWindow : public BackBaseWindow {
 public:
  void OnInit() override;
  // Selects the language of that code and refreshes whatever shows texts.
  void SelectLanguage(std::string_view code);
  void ExitClick() { Close(); }
  void BackButtonClick() override { Close(); }
  // The options window's texts and the localised labels, in the new language.
  static void Change();

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  // One mark a language, in the order of Language.
  std::vector<Handle<SceneObject>> m_languageList;
  int m_nowLanguageindex = 0;
  Handle<Text> m_titletxt;
};
