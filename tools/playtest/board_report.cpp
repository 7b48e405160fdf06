/*
 * Turns the live stage into one JSON text, read straight from the match and mission singletons, so
 * a stage must be in play when BoardReport runs. Each helper fills the slot that its caller has
 * just added to the document, and nothing in the game is changed.
 */
#include "playtest/board_report.h"

#include "engine/io/fields.h"
#include "game/board/board.h"
#include "game/match/match_manager.h"
#include "game/match/mission_manager.h"

namespace {

void WriteCell(JsonOutput json, const Board& cell) {
  json.MakeObject();
  // A cell without a piece still gives both members, as None, so a reader needs no test for a
  // missing key.
  WriteJson(json.AddMember("item"), cell.m_item ? cell.m_item->m_ItemType : ItemType::None);
  WriteJson(json.AddMember("color"), cell.m_item ? cell.m_item->m_Color : ColorType::None);

  JsonOutput layers = json.AddMember("layers");
  layers.MakeArray();
  for (Panel* layer : cell.m_listPanel) {
    Fields field(layers.AddElement());
    field("type", layer->m_PanelType);
    field("defence", layer->Defence);
  }
}

void WriteMissions(JsonOutput json) {
  json.MakeArray();
  for (MissionInfo& mission : MissionManager::Instance->List_MsInfo_PC) {
    Fields field(json.AddElement());
    field("kind", mission.kind);
    field("count", mission.count);
  }
}

}  // namespace

std::string BoardReport() {
  const MatchManager& match = *MatchManager::Instance;
  JsonDocument report;
  JsonOutput json = report.Output();
  json.MakeObject();
  WriteJson(json.AddMember("step"), match.m_StepType);
  WriteJson(json.AddMember("moves"), match.m_CSD->limit_Move);
  WriteJson(json.AddMember("score"), match.GameScore);
  WriteMissions(json.AddMember("missions"));

  JsonOutput cells = json.AddMember("cells");
  cells.MakeArray();
  for (const Board* cell : match.m_ListBoard) WriteCell(cells.AddElement(), *cell);
  return report.ToText();
}
