/*
 * Finds a type's template in List_Panel and makes layers from it. CreatePanel takes one from the
 * pool for play, while GetPanelInfo makes a single inactive instance per type, keeps it in
 * Dic_PanelInfo and hands it out again.
 */
#include "game/panels/panel_manager.h"

#include <fmt/core.h>

#include "engine/scene/scene_fields.h"
#include "game/board/board.h"
#include "game/core/object_pool.h"

void PanelObj::Describe(Fields& field) {
  field("m_PanelType", m_PanelType);
  field("m_PanelObj", m_PanelObj);
}

void PanelManager::Describe(Fields& field) {
  field("List_Panel", List_Panel);
}

Panel& PanelManager::CreatePanel(PanelType type, Board& parentBoard) {
  return *ObjectPool::Instance->GetObject<Panel>(TemplateOf(type), parentBoard.Object());
}

const Panel& PanelManager::GetPanelInfo(PanelType type) {
  const Panel*& info = Dic_PanelInfo[type];
  // A new slot starts null. If TemplateOf throws it stays null, so the next call looks again.
  if (!info) info = TemplateOf(type).InstantiateInactive(Object()).GetComponent<Panel>();
  return *info;
}

const Template& PanelManager::TemplateOf(PanelType type) const {
  const auto entry = std::ranges::find(List_Panel, type, &PanelObj::m_PanelType);
  if (entry == List_Panel.end()) throw DataError(fmt::format("no template for {}", EnumName(type)));
  return *entry->m_PanelObj;
}
