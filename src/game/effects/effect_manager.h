// Lends out and starts the board's visual effects. Each operation borrows an instance of its
// template from the pool, hangs it under the board and plays it; the instance goes back by itself
// when its show is over. An operation whose template is not set shows nothing, and the ones that
// hand out an instance then return null.
#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"
#include "game/data/item_types.h"

class GhostEffect;
class Item;
class ItemEffect;
class MatchManager;
class ParticleManager;
class RainbowConvertEffect;
class SceneObject;
class SpriteRenderer;
class Template;
class TwinLineEffect;

class EffectManager : public Component {
 public:
  static inline Handle<EffectManager> Instance;

  // Unplayed: the caller plays it. A mystery piece plays its ring, a key its shine.
  ItemEffect* GetDefaultEffect();
  TwinLineEffect* GetTwinLineEffect();
  RainbowConvertEffect* GetRainbowConvertEffect();
  GhostEffect* GetGhostEffect();

  void PieceEffect(Vec3 pos, ColorType color);
  void BombEffect(Vec3 pos);
  void BombEffect(Vec3 pos, ColorType color, float size);
  void BombBigEffect(Vec3 pos);
  // In the pieces' colours, taken in turn by the systems.
  void BombBigEffect(Vec3 pos, const std::vector<ColorType>& colors);
  void SpiralEffect(Vec3 pos);
  void DonutEffect(Vec3 pos);
  void TimeBombEffect(Vec3 pos, int index);
  void SmokeEffect(Vec3 pos);
  void JellyBearEffect(Vec3 pos, int index);
  void WaferEffect(Vec3 pos, int index);
  void BreadEffect(Vec3 pos, int index);
  void LollyCageEffect(Vec3 pos, int index);
  void IceCageEffect(Vec3 pos, int index);
  void IceCreamEffect(Vec3 pos, int index);
  void CakeEffect(Vec3 pos, int index);
  void JamEffect(Vec3 pos);
  void CrackerEffect(Vec3 pos, int index);
  void BottleEffect(Vec3 pos, int index);
  void ChameleonEffect(Vec3 pos, int index);
  void S_TreeEffect(Vec3 pos, int index);
  void JewelTreeEffect(Vec3 pos);
  void SteleHideEffect(Vec3 pos, int index);
  void ItemChangeEffect(Vec3 pos);
  void BonusItemChangeEffect(Vec3 pos);
  // Under `parent`, normally a piece, at its depth.
  void ItemCombineEffect(Vec3 pos, SceneObject& parent);
  // Flashes the sprite, or the piece and whatever it turns into, for `time` seconds.
  void SignEffect(SpriteRenderer& spr, float time, float size);
  void SignEffect(Item& item, float time, float size);
  void BigBrustEffect(Vec3 pos);
  void RainbowBrustEffect(Vec3 pos);
  void RainbowBigBrustEffect(Vec3 pos);
  void ItemSpecialEffect(Vec3 pos);

  void Describe(Fields& field) override;

  const Template* PF_DefaultEffect = nullptr;
  const Template* PF_DefaultPiece = nullptr;
  const Template* PF_BombEffect = nullptr;
  const Template* PF_BombBigEffect = nullptr;
  const Template* PF_SpiralEffect = nullptr;
  const Template* PF_DonutEffect = nullptr;
  const Template* PF_TimeBombEffect = nullptr;
  const Template* PF_RainbowConvertEffect = nullptr;
  const Template* PF_GhostEffect = nullptr;
  const Template* PF_SmokeEffect = nullptr;
  const Template* PF_JellyBearEffect = nullptr;
  const Template* PF_WaferEffect = nullptr;
  const Template* PF_BreadEffect = nullptr;
  const Template* PF_LollyCageEffect = nullptr;
  const Template* PF_IceCageEffect = nullptr;
  const Template* PF_IceCreamEffect = nullptr;
  const Template* PF_CakeEffect = nullptr;
  const Template* PF_JamEffect = nullptr;
  const Template* PF_CrackerEffect = nullptr;
  const Template* PF_BottleEffect = nullptr;
  const Template* PF_ChameleonEffect = nullptr;
  const Template* PF_S_TreeEffect = nullptr;
  const Template* PF_JewelTreeEffect = nullptr;
  const Template* PF_SteleHideEffect = nullptr;
  const Template* PF_TwinLineEffect = nullptr;
  const Template* PF_ItemChangeEffect = nullptr;
  const Template* PF_BonusItemChangeEffect = nullptr;
  const Template* PF_ItemCombineEffect = nullptr;
  const Template* PF_SignEffect = nullptr;
  const Template* PF_BigBrustEffect = nullptr;
  const Template* PF_RainbowBrustEffect = nullptr;
  const Template* PF_RainbowBigBrustEffect = nullptr;
  const Template* PF_ItemSpecialEffect = nullptr;

  // Whether particles that can cast a shadow do.
  bool Shadow = true;

 private:
  void OnCreate() override { Instance = this; }
  void OnStart() override;

  template <class T>
  T* Lend(const Template* source);
  template <class T>
  T* Lend(const Template* source, SceneObject& parent);
  void IndexedPlay(const Template* source, Vec3 pos, int index);

  Handle<MatchManager> matchMgr;
};
