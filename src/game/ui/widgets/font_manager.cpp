/*
 * Picks one of two fonts by the current language and sets it on the object's Text: Korean has its
 * own, and the other languages share the second.
 */
#include "game/ui/widgets/font_manager.h"

#include "engine/scene/scene_fields.h"
#include "engine/text/font.h"
#include "engine/text/text.h"
#include "game/data/table_data_manager.h"

namespace {

constexpr const char* Ko_Regular = "New_Font/ONE Mobile POP";
constexpr const char* FredokaOne_Regular = "New_Font/FredokaOne-Regular";

}  // namespace

void FontManager::Describe(Fields& field) {
  field("SetBestFit", SetBestFit);
}

void FontManager::FontSetting() {
  auto* text = Object().GetComponent<Text>();
  if (!text) return;
  if (SetBestFit) {
    // The present size becomes the upper limit of the fit.
    text->format.maxSize = text->format.fontSize;
    text->format.bestFit = true;
  }

  const bool isKorean = TableDataManager::Instance().CurrentLanguage() == Language::KO;
  const auto* font =
      TheEngine().GetResources().Find<Font>(isKorean ? Ko_Regular : FredokaOne_Regular);
  // A font that is not found leaves the old one.
  if (font) text->format.font = font;
}
