/*
 * Builds the board's effect templates from the real resources and checks that each one is set and
 * carries the component its user will ask for. A first table pairs five templates with a check of
 * their own; the remaining ones must all hold a ParticleManager with at least one system. Those
 * that pick frames by colour must also have a sheet large enough for all six colours. A missing or
 * misnamed entry in the template data thus fails here instead of in the middle of play.
 */
#include "game/effects/effect_manager.h"
#include "game/effects/ghost_effect.h"
#include "game/effects/item_effect.h"
#include "game/effects/particle_manager.h"
#include "game/effects/rainbow_convert_effect.h"
#include "game/effects/sign_effect.h"
#include "game/effects/twin_line_effect.h"
#include "support/engine_test.h"

namespace {

class EffectTemplatesTest : public EngineTest {};

TEST_F(EffectTemplatesTest, EveryTemplateIsSetAndCarriesItsEffect) {
  // The templates are pointers on this component, so it has to be instantiated before any of them
  // can be read.
  EffectManager& effects = *resources.Get<Template>("Templates/Board/Effects")
                                .Instantiate(Root())
                                .GetComponent<EffectManager>();
  // The checks capture nothing, which lets each convert to a plain function pointer. Some go a
  // step further than the component and look at the objects it refers to, such as the four lines
  // of the twin line effect.
  const std::pair<const Template*, bool (*)(const SceneObject&)> special[] = {
      {effects.PF_DefaultEffect,
       [](const SceneObject& o) { return !!o.GetComponent<ItemEffect>(); }},
      {effects.PF_SignEffect, [](const SceneObject& o) { return !!o.GetComponent<SignEffect>(); }},
      {effects.PF_TwinLineEffect,
       [](const SceneObject& o) {
         return o.GetComponent<TwinLineEffect>()->lineObjects.size() == 4;
       }},
      {effects.PF_RainbowConvertEffect,
       [](const SceneObject& o) { return !!o.GetComponent<RainbowConvertEffect>()->m_Line; }},
      {effects.PF_GhostEffect,
       [](const SceneObject& o) { return !!o.GetComponent<GhostEffect>()->m_circle; }},
  };
  for (const auto& [source, carries] : special) {
    // Stops the test on a null template, since the next line would go through the pointer.
    ASSERT_TRUE(source);
    // An inactive instance is enough to inspect the components without setting the effect going.
    const SceneObject& instance = source->InstantiateInactive(Root());
    EXPECT_TRUE(carries(instance)) << instance.Name();
  }

  // A template added to EffectManager is covered only once it is also listed here or above.
  const Template* particles[] = {effects.PF_DefaultPiece,
                                 effects.PF_BombEffect,
                                 effects.PF_BombBigEffect,
                                 effects.PF_SpiralEffect,
                                 effects.PF_DonutEffect,
                                 effects.PF_TimeBombEffect,
                                 effects.PF_SmokeEffect,
                                 effects.PF_JellyBearEffect,
                                 effects.PF_WaferEffect,
                                 effects.PF_BreadEffect,
                                 effects.PF_LollyCageEffect,
                                 effects.PF_IceCageEffect,
                                 effects.PF_IceCreamEffect,
                                 effects.PF_CakeEffect,
                                 effects.PF_JamEffect,
                                 effects.PF_CrackerEffect,
                                 effects.PF_BottleEffect,
                                 effects.PF_ChameleonEffect,
                                 effects.PF_S_TreeEffect,
                                 effects.PF_JewelTreeEffect,
                                 effects.PF_SteleHideEffect,
                                 effects.PF_ItemChangeEffect,
                                 effects.PF_BonusItemChangeEffect,
                                 effects.PF_ItemCombineEffect,
                                 effects.PF_BigBrustEffect,
                                 effects.PF_RainbowBrustEffect,
                                 effects.PF_RainbowBigBrustEffect,
                                 effects.PF_ItemSpecialEffect};
  for (const Template* source : particles) {
    ASSERT_TRUE(source);
    const SceneObject& instance = source->InstantiateInactive(Root());
    const ParticleManager* effect = instance.GetComponent<ParticleManager>();
    ASSERT_TRUE(effect) << instance.Name();
    EXPECT_FALSE(effect->m_ListParticle.empty()) << instance.Name();
    // One that picks frames by colour has a group for each of the six.
    if (effect->m_One_MatSystem) {
      // FramesOf gives one range per system, or none at all when the sheet's total or group size
      // is zero, so equal sizes also rule out unset numbers.
      EXPECT_EQ(effect->FramesOf(ColorIndex(ColorType::ORANGE)).size(),
                effect->m_ListParticle.size())
          << instance.Name();
      // Six groups of 3 fit a sheet of 18 exactly. With 16 frames the last group would start at 15
      // and run past the end.
      EXPECT_LE(effect->m_ImageBundleCnt * 6, effect->m_ImageTotalCnt) << instance.Name();
    }
  }
}

}  // namespace
