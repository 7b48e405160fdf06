// Ice cream: a block that fills its cell and melts a scoop at each burst in or beside it, and the
// source that it spreads from. After a move in which no block was hit, ice cream spreads onto a
// plain piece beside a block or a source (the ice-cream step).
#pragma once

#include "engine/base/handle.h"
#include "game/panels/panel.h"

class Skeleton;

// A layer kind whose live number the ice-cream step reads.
template <class Kind>
class CountedPanel : public Panel {
 public:
  static inline int m_Count = 0;

 protected:
  void OnEnable() override { ++m_Count; }
  void OnDisable() override { --m_Count; }
};

class IceCreamPanel : public CountedPanel<IceCreamPanel> {
 public:
  // A block lost a scoop since the ice-cream step last looked.
  static inline bool m_IceCreamBrust = false;

  // A bottle cage on the cell keeps the block whole.
  void Brust(Board* arroundRoot, BrustComplete Complete) override;
  void MissionApply() override;
};

// Never hit, never gone. It pumps out ice cream when the step spreads from it.
class IceCreamCreatorPanel : public CountedPanel<IceCreamCreatorPanel> {
 public:
  // Nothing when the source has no skeleton.
  void Play();
  void Stop();

  void Describe(Fields& field) override;

  Handle<Skeleton> m_skeletonAnimation;
};
