#include "game/game_components.h"

#include "engine/scene/component_types.h"
#include "game/core/object_pool.h"
#include "game/core/restore.h"
#include "game/core/sound_manager.h"
#include "game/core/time_manager.h"
#include "game/data/table_data_manager.h"
#include "game/ui/widgets/arched_text.h"
#include "game/ui/widgets/color_tweens.h"
#include "game/ui/widgets/decoration_animations.h"
#include "game/ui/widgets/placement_tweens.h"
#include "game/ui/widgets/sprite_animations.h"

void AddGameComponents(ComponentTypes& types) {
  types.Add<AnimatorRestore, BaseRestore, EffectRestore, ObjectPool, TimeManager>();
  types.Add<PlayEffectSound, SoundManager, TableDataManager>();
  types.Add<DOTweenAlpha, DOTweenColor, DOTweenRotate, DOTweenScale, Rocking, Rotate>();
  types.Add<UI2DSpriteAnimationEx, UI2DSpriteAnimationWithMask>();
  types.Add<ArchedText>();
}
