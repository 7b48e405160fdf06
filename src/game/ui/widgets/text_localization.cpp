/*
 * Writes the text of TextIndex on enabling and again at each ChangeCall, which it hears only while
 * enabled.
 */
#include "game/ui/widgets/text_localization.h"

#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/data/local_text.h"
#include "game/ui/widgets/font_manager.h"

void TextLocalization::Describe(Fields& field) {
  field("m_text", m_text);
  field("TextIndex", TextIndex);
  if (!m_text) m_text = Object().GetComponent<Text>();
  field.Require(m_text, "there is no Text to localise");
}

void TextLocalization::OnEnable() {
  m_text->SetText(LocalText(TextIndex));
  ChangeCall.Connect(*this, [this] { Change(); });
}

void TextLocalization::Change() {
  m_text->SetText(LocalText(TextIndex));
  // Another language may need another font, which FontManager by itself sets only on enabling.
  if (auto* fonts = Object().GetComponent<FontManager>()) fonts->FontSetting();
}
