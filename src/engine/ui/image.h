// Fills its rectangle with a sprite, or with plain colour when it has none. A sprite with a border
// is stretched as a nine-slice. A rectangle that the file gives no size takes the sprite's.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

class Image : public Graphic {
 public:
  // Gives the rectangle the size of the sprite, if there is one.
  void SetNativeSize();

  void Draw(DrawList& list) const override;
  void Describe(Fields& field) override;

  const Sprite* sprite = nullptr;
  // The sprite keeps its shape, as large as fits and centred.
  bool preserveAspect = false;
  // Enlarges or shrinks the margins of a nine-slice.
  float borderScale = 1;
  // How much shows, from the left. A nine-slice is drawn shorter and so keeps both its ends; any
  // other picture is cut off.
  float fillAmount = 1;
  Blend blend = Blend::Normal;

 private:
  void OnCreate() override;
  void DrawSliced(DrawList& list, Rect area) const;
  Rect FullArea() const;
};

// Makes the object's graphic catch the pointer. An object without one gets an invisible image.
Graphic& CatchPointerOn(SceneObject& object);
