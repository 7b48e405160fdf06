// The colours that a stage draws from, and how they ease a stage that the player keeps failing.

#include <algorithm>

#include "engine/engine.h"
#include "game/data/game_data.h"
#include "game/data/stage.h"
#include "game/match/match_manager.h"

namespace {

// Fails in a row from which one colour comes less often, and from which another is dropped.
constexpr int kFailsToEase = 4;
constexpr int kFailsToDropColor = 9;
constexpr int kEasingDraws = 10;

}  // namespace

void MatchManager::StageSetting() {
  m_AppearColor.clear();
  for (int i = 0; i < MatchDefine::MaxColor; ++i) {
    if (m_CSD->appearColor[i]) m_AppearColor.push_back(ColorAt(i));
  }
}

void MatchManager::CrazyLevelSetting() {
  m_CrazyColorProb = 0;
  const int fails = StageRecord().m_failCnt;
  if (fails < kFailsToEase || m_AppearColor.size() < 2) return;

  const auto takeSpareColor = [this]() -> std::optional<ColorType> {
    const auto spare = std::find_if(m_AppearColor.rbegin(), m_AppearColor.rend(),
                                    [this](ColorType color) { return TryCrazyLevelColor(color); });
    if (spare == m_AppearColor.rend()) return std::nullopt;
    const ColorType color = *spare;
    std::erase(m_AppearColor, color);
    return color;
  };
  if (fails >= kFailsToDropColor && std::ssize(m_AppearColor) > MatchDefine::AppearColorMin) {
    takeSpareColor();
  }
  if (const auto eased = takeSpareColor()) {
    m_AppearColor.push_back(*eased);
    m_CrazyColorProb = fails - 1;
  }
}

// Whether no mission, ring or cracker needs the colour.
bool MatchManager::TryCrazyLevelColor(ColorType color) const {
  if (m_CSD->isOrderNMission &&
      std::ranges::count(m_CSD->missionInfo, ColorMissionKind(color), &MissionInfo::kind) > 0) {
    return false;
  }
  for (const Pannels& cell : m_CSD->panels) {
    for (const PanelData& layer : cell.listinfo) {
      const bool hasColor =
          layer.paneltype == PanelType::Ring || layer.paneltype == PanelType::Cracker;
      if (hasColor && layer.defence == static_cast<int>(color)) return false;
    }
  }
  return true;
}

ColorType MatchManager::GetRandomColor() const {
  Random& random = GameRandom();
  const bool skipsEased = m_CrazyColorProb > 0 && random.Range(0, kEasingDraws) < m_CrazyColorProb;
  return m_AppearColor[random.Range(0, static_cast<int>(m_AppearColor.size()) - skipsEased)];
}

void MatchManager::SetBonusTimeRandomColor() {
  using enum ColorType;
  m_AppearColor = {ORANGE, PURPLE, BLUE, GREEN, YELLOW, RED};
  m_CrazyColorProb = 0;
}
