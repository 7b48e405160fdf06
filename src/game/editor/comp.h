// One entry of the editor's palette: the piece, layer, drop direction or mark that a left press on
// a cell places and a right press takes away. Each kind of entry is a class of its own, holding
// the fields that say what it places; two entries with the same fields place the same thing.
#pragma once

#include "game/data/directions.h"
#include "game/data/item_types.h"
#include "game/data/panel_types.h"

enum class CompType { Item, Panel, Drop, Etc };
enum class EtcType { Focus };

struct Comp {
  virtual ~Comp() = default;

  CompType m_CompType;

 protected:
  explicit Comp(CompType type) : m_CompType(type) {}
  Comp(const Comp&) = default;
  Comp& operator=(const Comp&) = default;
};

struct ItemComp : Comp {
  ItemComp(ItemType type, ColorType color)
      : Comp(CompType::Item), m_ItemType(type), m_ColorType(color) {}
  bool operator==(const ItemComp& other) const {
    return m_ItemType == other.m_ItemType && m_ColorType == other.m_ColorType;
  }

  ItemType m_ItemType;
  ColorType m_ColorType;
};

struct PanelComp : Comp {
  PanelComp(PanelType type, int defence)
      : Comp(CompType::Panel), m_PanelType(type), Defence(defence) {}
  bool operator==(const PanelComp& other) const {
    return m_PanelType == other.m_PanelType && Defence == other.Defence;
  }

  PanelType m_PanelType;
  int Defence;
};

struct DropComp : Comp {
  explicit DropComp(DROP_DIR dir) : Comp(CompType::Drop), m_DropDir(dir) {}
  bool operator==(const DropComp& other) const { return m_DropDir == other.m_DropDir; }

  DROP_DIR m_DropDir;
};

struct EtcComp : Comp {
  explicit EtcComp(EtcType type) : Comp(CompType::Etc), m_EtcType(type) {}
  bool operator==(const EtcComp& other) const { return m_EtcType == other.m_EtcType; }

  EtcType m_EtcType;
};
