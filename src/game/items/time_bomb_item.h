// A piece that counts the moves down, and fails the stage when it gets to 0. Its counter warns
// with a pulse from 5 moves on, and pulses without end from 3.
#pragma once

#include "engine/base/handle.h"
#include "engine/tween/tween.h"
#include "game/items/item.h"

class DOTweenScale;
class ParticleSystem;
class TextMesh;

class TimeBombItem : public CountedItem<TimeBombItem> {
 public:
  // The counter values at which the single pulses start, and the endless one.
  static constexpr int TimeBombAlarmValue1 = 5;
  static constexpr int TimeBombAlarmValue2 = 3;

  int TimeBombCnt() const { return m_Value; }
  // Shows the count, and warns of it.
  void TimeBombCnt(int count);
  // One accepted move.
  void SwitchingApply() { TimeBombCnt(m_Value - 1); }

  void Init(Board& board, ItemType type, ColorType color) override;
  void Copy(const Item& item) override;
  void Brust(Action Complete) override;
  void SetColor(ColorType color) override;
  Item* CreateShadow() override;
  void Describe(Fields& field) override;

  int m_Value = 1;

 protected:
  void ReportToMissions() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void KillWarning();
  // The single warning pulse, that grows the piece to that scale and back, twice.
  Tween Pulse(float scale) const;

  // From the template. The light may be left out.
  Handle<TextMesh> m_Text;
  bool m_TextColor = true;
  Handle<DOTweenScale> m_TweenScale;
  Handle<ParticleSystem> m_Light;

  // The next value is the first after placement or copying, and is shown silently.
  bool m_Firstset = true;
  Tween m_Seq;
};
