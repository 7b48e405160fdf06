// One entry of the editor's palette: the piece, layer, drop direction or mark that a left press on
// a cell places and a right press takes away. Two entries with the same fields are the same entry.
#pragma once

#include "game/data/directions.h"
#include "game/data/item_types.h"
#include "game/data/panel_types.h"

enum class CompType { Item, Panel, Drop, Etc };
enum class EtcType { Focus };

struct Comp {
  static Comp Item(ItemType type, ColorType color) {
    return {.m_CompType = CompType::Item, .m_ItemType = type, .m_ColorType = color};
  }
  static Comp Panel(PanelType type, int defence) {
    return {.m_CompType = CompType::Panel, .m_PanelType = type, .Defence = defence};
  }
  static Comp Drop(DROP_DIR dir) { return {.m_CompType = CompType::Drop, .m_DropDir = dir}; }
  static Comp Etc(EtcType type) { return {.m_CompType = CompType::Etc, .m_EtcType = type}; }

  bool operator==(const Comp&) const = default;

  CompType m_CompType = CompType::Item;
  ItemType m_ItemType = ItemType::None;
  ColorType m_ColorType = ColorType::None;
  PanelType m_PanelType = PanelType::Default_Full;
  int Defence = 0;
  DROP_DIR m_DropDir = DROP_DIR::U;
  EtcType m_EtcType = EtcType::Focus;
};
