// One button of the editor's palette. It shows one of its entries, which a left click selects; a
// right click opens its pop-out list of the others, where a left click puts an entry on the
// button and selects it. The entries of every button on show are registered by kind, so that the
// editor can find the palette's entry for a piece or a layer.
#pragma once

#include <vector>

#include "engine/input/pointer_listener.h"
#include "engine/scene/component.h"
#include "game/editor/palette.h"

class Image;

class CompManager : public Component, public PointerListener {
 public:
  // The first registered entry with these fields, or null.
  static const ItemComp* GetItemComp(ItemType type, ColorType color);
  static const PanelComp* GetPanelComp(PanelType type, int defence);
  static const EtcComp* GetEtcComp(EtcType type);
  static const DropComp* GetDropComp(DROP_DIR dir);
  // Lets every entry go, as the editor scene ends.
  static void Destory_Comp();

  // Lays the button out for its entries, its list `extensionAt` from the button, and registers
  // them.
  void Init(const PaletteButton& button, Vec2 extensionAt);

  void SetShowComp(const Comp& entry);
  void SetSelectComp(const Comp& entry);
  void SetShowExtension(bool show);

  void OnPointerClick(const PointerEvent& event) override { EventPointerClick(event); }
  void EventPointerClick(const PointerEvent& event);
  void OnLeftSingleClick(const SceneObject* pressed);

  const Comp* ShowComp = nullptr;
  int Ext_Cnt = 0;
  bool m_ShowExtention = false;

 private:
  void OnStart() override { SetFirstComp(); }
  void OnLateUpdate() override;

  void SetExtension(Vec2 at);
  void SetToggleImage();
  void SetTotalComp();
  void SetFirstComp();
  void ShowOnButton(const Comp& entry);

  const PaletteButton* m_Button = nullptr;
  SceneObject* m_Extension = nullptr;
  std::vector<const SceneObject*> m_entryObjects;  // By entry, in the list.
  Image* m_ToggleImage = nullptr;
  Image* m_back = nullptr;
  Text* m_word = nullptr;
};
