// A button's feel: it swells under the pointer and gives when pressed. It can also be greyed out.
// A file that names "m_button" gives "m_target" and "m_scale" too; otherwise all three are those of
// the component's own object.
#pragma once

#include <vector>

#include "engine/input/pointer_listener.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class Button;
class Image;
class Text;

class ButtonControl : public Component, public PointerListener {
 public:
  // False greys the button, and true gives it back the colours that it had at the first call. This
  // is only the look: see Button::interactable.
  void BtnDisableSet(bool isNormal);

  void Describe(Fields& field) override;

 private:
  struct ImageColor {
    Handle<Image> image;
    Color color;
  };
  struct TextColors {
    Handle<Text> text;
    Color color;
    Color outline;
  };

  void OnCreate() override;
  void OnDisable() override;
  void OnPointerEnter(const PointerEvent&) override { React(m_hover); }
  void OnPointerExit(const PointerEvent&) override { Relax(); }
  void OnPointerDown(const PointerEvent&) override { React(m_pressed); }
  void OnPointerUp(const PointerEvent&) override { Relax(); }

  void React(Vec3 scale);
  void Relax();
  void ScaleTo(Vec3 scale);

  std::vector<Image*> Images() const;
  void RecordColors();
  void ShowRecordedColors();
  void ShowDisabledColors();

  static constexpr float kGrey = 117 / 255.f;

  Handle<Button> m_button;
  Handle<SceneObject> m_target;
  Vec3 m_hover{1.1f};
  Vec3 m_pressed{1.05f};
  Vec3 m_scale{1};
  float m_duration = 0.2f;
  Color m_disableImageColor{kGrey, kGrey, kGrey, 1};
  Color m_disableTextColor = kWhite;
  Color m_disableTextEffectColor{kGrey, kGrey, kGrey, 1};

  Tween m_scaling;
  bool m_isAtRest = true;
  std::vector<ImageColor> m_defImageColors;
  std::vector<TextColors> m_defTextColors;
  bool m_defInit = false;
};
