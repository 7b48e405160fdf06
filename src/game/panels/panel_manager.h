// The factory of layers. A type with no template is a DataError.
#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/panel_types.h"

class Board;
class Panel;
class Template;

struct PanelObj {
  void Describe(Fields& field);

  PanelType m_PanelType{};
  const Template* m_PanelObj = nullptr;
};

class PanelManager : public Component {
 public:
  static inline Handle<PanelManager> Instance;

  // From the pool, under the cell, for the cell to set up.
  Panel& CreatePanel(PanelType type, Board& parentBoard);
  // A layer that is on no cell, for reading the type's flags.
  const Panel& GetPanelInfo(PanelType type);

  void Describe(Fields& field) override;

 private:
  void OnCreate() override { Instance = this; }
  const Template& TemplateOf(PanelType type) const;

  std::vector<PanelObj> List_Panel;
  std::map<PanelType, const Panel*> Dic_PanelInfo;
};
