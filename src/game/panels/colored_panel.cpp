/*
 * Turns the panel's number into a colour and shows the sprite for it.
 */
#include "game/panels/colored_panel.h"

#include "engine/render/sprite_renderer.h"
#include "game/match/match_manager.h"

void ColoredPanel::SetColorSprite(int def) {
  m_Color = static_cast<ColorType>(def);
  if (m_Color == ColorType::Rnd) m_Color = MatchManager::Instance->GetRandomColor();
  // Colours count from 1 and sprites from 0, so colour 3 shows sprite 2.
  const int index = static_cast<int>(m_Color) - 1;
  if (m_SpriteRender && index >= 0 && index < std::ssize(List_Sprite)) {
    m_SpriteRender->sprite = List_Sprite[index];
  }
}
