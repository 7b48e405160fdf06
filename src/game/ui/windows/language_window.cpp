/*
 * Lets the player pick the interface language and refreshes what shows texts. Each language code
 * gets its own click handler, and all of them lead to SelectLanguage, which switches the text
 * table first, then redraws this window, then tells the others. The window keeps no choice of its
 * own: OnInit reads the current language back from TableDataManager.
 */
#include "game/ui/windows/language_window.h"

#include <string>

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "game/data/language.h"
#include "game/data/local_text.h"
#include "game/data/table_data_manager.h"
#include "game/ui/widgets/font_manager.h"
#include "game/ui/widgets/text_localization.h"
#include "game/ui/windows/option_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr int kTitleText = 184;

// "ko_Click" and so on; the two Chinese ones are ch_tw_Click and ch_cn_Click.
std::string HandlerName(std::string_view code) {
  std::string name(code);
  // Only the first two letters change, so zh_tw gives ch_tw_Click.
  if (name.starts_with("zh")) name.replace(0, 2, "ch");
  return name + "_Click";
}

}  // namespace

void LanguageWindow::Describe(Fields& field) {
  field("m_languageList", m_languageList);
  field("m_titletxt", m_titletxt);
  field.Require(m_titletxt, "the window needs its title");
  // The marks are matched to languages by position, so both lists must have the same length and
  // order.
  field.Require(m_languageList.size() == kLanguageCodes.size(),
                "the window needs a mark a language");
}

void LanguageWindow::Offer(Handlers& handler) {
  for (const std::string_view code : kLanguageCodes) {
    // The view is captured by value, as the loop variable is gone when the click comes.
    handler(HandlerName(code), [this, code] { SelectLanguage(code); });
  }
  handler("ExitClick", [this] { ExitClick(); });
}

void LanguageWindow::OnInit() {
  m_nowLanguageindex = static_cast<int>(TableDataManager::Instance().CurrentLanguage());
  for (int index = 0; index < std::ssize(m_languageList); ++index) {
    m_languageList[index]->SetActive(index == m_nowLanguageindex);
  }
  m_titletxt->SetText(LocalText(kTitleText));
  if (auto* fonts = m_titletxt->Object().GetComponent<FontManager>()) fonts->FontSetting();
}

void LanguageWindow::SelectLanguage(std::string_view code) {
  TableDataManager::Instance().LocalTextSetting(code);
  OnInit();
  Change();
}

void LanguageWindow::Change() {
  // Null when there is no such window to refresh; the labels listening to ChangeCall are told in
  // either case.
  if (auto* options = WindowManager::Instance->GetWindow<OptionWindow>(WindowIds::option_window)) {
    options->OnInit();
  }
  TextLocalization::ChangeCall.Emit();
}
