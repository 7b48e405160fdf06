/*
 * Play() restores full scale and opacity, since a pooled text may come back faded, then runs a
 * sequence of 1.3 seconds that ends in Restore().
 */
#include "game/ui/widgets/ani_text.h"

#include "engine/scene/scene_fields.h"
#include "engine/text/text_mesh.h"
#include "engine/tween/tween.h"
#include "game/core/object_pool.h"

namespace {

constexpr float kShowTime = 1;
constexpr float kFadeTime = 0.3f;

}  // namespace

void AniText::Describe(Fields& field) {
  field("Text", Text);
  field.Require(Text, "there is no text to show");
}

void AniText::Play() {
  Object().SetLocalScale(1);
  Text->color.a = 1;
  // Otherwise an earlier Play() would send the text back too soon.
  tween::Kill(*this);
  tween::Sequence(*this)
      .AppendInterval(kShowTime)
      .Append(tween::Fade(*Text, 0, kFadeTime))
      .OnComplete([this] { Restore(); });
}

void AniText::Restore() {
  ObjectPool::Instance->Restore(Object());
}

void AniText::OnDisable() {
  tween::Kill(*this);
}
