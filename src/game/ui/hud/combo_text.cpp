/*
 * Shows one wording, holds it for a second, fades it in 0.3 seconds and then gives the object back
 * to the pool.
 */
#include "game/ui/hud/combo_text.h"

#include "engine/scene/scene_fields.h"
#include "engine/text/text_mesh.h"
#include "engine/tween/tween.h"
#include "game/core/object_pool.h"
#include "game/data/local_text.h"
#include "game/ui/widgets/arched_text.h"

void ComboText::Describe(Fields& field) {
  field("text_ArchedText", text_ArchedText);
  field("TextIndex", TextIndex);
}

void ComboText::Play(int index) {
  constexpr float kShowTime = 1;
  constexpr float kFadeTime = 0.3f;

  for (const auto& text : text_ArchedText) text->Object().SetActive(false);
  if (index < 0 || index >= static_cast<int>(text_ArchedText.size())) return;

  ArchedText& wording = *text_ArchedText[index];
  wording.Object().SetActive(true);
  wording.UpdateCurveMesh();
  TextMesh& text = *wording.textComponent;
  // The table may be shorter than the list; a wording beyond its end keeps the text it has.
  if (index < static_cast<int>(TextIndex.size())) text.SetText(LocalText(TextIndex[index]));
  // An earlier fade may have left the text transparent.
  text.color.a = 1;
  // A fade still running has to go first, or its end would send the banner back to the pool during
  // the new show.
  tween::Kill(text);
  tween::Sequence(text)
      .AppendInterval(kShowTime)
      .Append(tween::Fade(text, 0, kFadeTime))
      .OnComplete([this] { Restore(); });
}

void ComboText::Restore() {
  ObjectPool::Instance->Restore(Object());
}

void ComboText::OnDisable() {
  for (const auto& text : text_ArchedText) {
    if (text && text->textComponent) tween::Kill(*text->textComponent);
  }
}
