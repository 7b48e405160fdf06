/*
 * Shows a gift or an offer and holds the board's touch while it is up. The set-up methods feed
 * into one another: text numbers become strings, a booster index becomes a sprite name, and the
 * version that takes strings and an icon name stores the action and fills the window. A button
 * moves its action out of the member, runs it and then closes. The two-button variant adds a close
 * action and blocks the board again if a one-button window is still active when it goes.
 */
#include "game/ui/windows/one_button_window.h"

#include <array>
#include <utility>

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/core/game_manager.h"
#include "game/data/local_text.h"
#include "game/match/match_manager.h"
#include "game/ui/widgets/atlas_manager.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr int kGiftTitleText = 18;
constexpr int kCoinsText = 250;
constexpr int kEnjoyText = 251;
constexpr std::array kBoosterNameTexts = {48, 49, 50};
constexpr std::array kBoosterSprites = {"tool_01", "tool_02", "tool_03"};
constexpr std::array kBoosterGoalSprites = {"item_01", "item_02", "item_03"};
constexpr const char* kCoinSprite = "coin";

std::string TextOrEmpty(int number) {
  return number < 0 ? std::string() : LocalText(number);
}

bool IsBooster(int itemIdx) {
  return itemIdx >= 0 && itemIdx < static_cast<int>(kBoosterNameTexts.size());
}

// Empty for an index that names no booster.
std::string BoosterSprite(const std::array<const char*, 3>& sprites, int itemIdx) {
  // The range test uses the table of names, so the sprite tables must stay as long as that one:
  // index 2 gives "tool_03" or "item_03", and 3 is already out of range.
  return IsBooster(itemIdx) ? sprites[itemIdx] : "";
}

std::string BoosterName(int itemIdx) {
  return IsBooster(itemIdx) ? LocalText(kBoosterNameTexts[itemIdx]) : "";
}

// The board takes no touch while such a window is open in a stage.
void SetBoardBlocked(bool isBlocked) {
  // Outside a stage, or without a match manager, there is no board to hold and the call does
  // nothing. Releasing sets Switching whatever the state was before the window opened.
  if (!GameManager::EqualCurrentGameState(GAMESTATE::ThreeMatch) || !MatchManager::Instance) return;
  MatchManager::Instance->SetTouchState(isBlocked ? TouchState::NotTouch : TouchState::Switching);
}

}  // namespace

void OneButtonWindow::Describe(Fields& field) {
  field("m_titleText", m_titleText);
  field("m_noticeText", m_noticeText);
  field("m_countText", m_countText);
  field("m_imageSprite", m_imageSprite);
  field.Require(m_titleText && m_noticeText && m_countText && m_imageSprite,
                "the window needs its labels and its icon");
}

void OneButtonWindow::Offer(Handlers& handler) {
  handler("OnOKClickButton", [this] { OnOKClickButton(); });
  handler("ExitClick", [this] { ExitClick(); });
}

void OneButtonWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  SetBoardBlocked(true);
}

void OneButtonWindow::OnDisable() {
  BackBaseWindow::OnDisable();
  SetBoardBlocked(false);
}

void OneButtonWindow::OnInit() {
  // The position is read once per object. SetUI moves this label when there is no icon, so a
  // second reading could take the moved place for the original one.
  if (std::exchange(m_init, true)) return;
  m_textPos = m_noticeText->Object().LocalPosition();
}

void OneButtonWindow::SetUI(std::string titleText, std::string noticeText, int count,
                            const std::string& imageName, Action oKAction) {
  m_oKButtonAction = std::move(oKAction);
  m_titleText->SetText(std::move(titleText));
  m_noticeText->SetText(std::move(noticeText));
  // A count of 0 still shows, as "+0"; -1 leaves the label blank.
  m_countText->SetText(count < 0 ? std::string() : "+" + std::to_string(count));

  // A missing atlas manager or an unknown sprite ends the same way as an empty name: a null icon,
  // which hides the picture and moves the message.
  const Sprite* icon = imageName.empty() || !AtlasManager::Instance
                           ? nullptr
                           : AtlasManager::Instance->GetSprite(imageName);
  m_imageSprite->Object().SetActive(icon != nullptr);
  if (icon) m_imageSprite->sprite = icon;
  // Without an icon the message takes the count label's place. With one it returns to the place
  // saved in OnInit, which must therefore have run first, as m_textPos starts at zero.
  m_noticeText->Object().SetLocalPosition(icon ? m_textPos : m_countText->Object().LocalPosition());
}

void OneButtonWindow::SetUI(int titleIndex, int noticeIndex, int count,
                            const std::string& imageName, Action oKAction) {
  SetUI(TextOrEmpty(titleIndex), TextOrEmpty(noticeIndex), count, imageName, std::move(oKAction));
}

void OneButtonWindow::SetUI(std::string titleText, std::string noticeText, int count, int itemIdx,
                            Action oKAction) {
  SetUI(std::move(titleText), std::move(noticeText), count, BoosterSprite(kBoosterSprites, itemIdx),
        std::move(oKAction));
}

// The types of the first two arguments alone pick the picture set: booster 0 shows "tool_01" when
// the texts come as strings and "item_01" when they come as numbers.
void OneButtonWindow::SetUI(int titleIndex, int noticeIndex, int count, int itemIdx,
                            Action oKAction) {
  SetUI(TextOrEmpty(titleIndex), TextOrEmpty(noticeIndex), count,
        BoosterSprite(kBoosterGoalSprites, itemIdx), std::move(oKAction));
}

void OneButtonWindow::SetUIByItemGet(int count, int itemIdx, Action oKAction) {
  // For an index outside 0 to 2 the name is empty, so the message begins with the line break.
  SetUI(LocalText(kGiftTitleText), BoosterName(itemIdx) + "\n" + LocalText(kEnjoyText), count,
        itemIdx, std::move(oKAction));
}

void OneButtonWindow::SetUIByCoin(int titleIndex, int noticeIndex, int count, Action oKAction) {
  SetUI(titleIndex, noticeIndex, count, kCoinSprite, std::move(oKAction));
}

void OneButtonWindow::SetUIByCoinGet(int count, Action oKAction) {
  SetUI(LocalText(kGiftTitleText), LocalText(kCoinsText) + "\n" + LocalText(kEnjoyText), count,
        kCoinSprite, std::move(oKAction));
}

void OneButtonWindow::OnOKClickButton() {
  // Emptied before it runs, so a second press finds nothing, and an action that sets this window
  // up again keeps the new action it stored. The close comes after the action has returned.
  if (const Action action = std::exchange(m_oKButtonAction, nullptr)) action();
  Close();
}

void TwoButtonWindow::Offer(Handlers& handler) {
  OneButtonWindow::Offer(handler);
  handler("OnCloseClickButton", [this] { OnCloseClickButton(); });
}

void TwoButtonWindow::SetUI(int titleIndex, int noticeIndex, int count,
                            const std::string& imageName, Action oKAction, Action closeAction) {
  m_closeButtonAction = std::move(closeAction);
  OneButtonWindow::SetUI(titleIndex, noticeIndex, count, imageName, std::move(oKAction));
}

void TwoButtonWindow::OnCloseClickButton() {
  const Action action = std::exchange(m_closeButtonAction, nullptr);
  // Cleared before the close action runs, so that an OK action stored by a new set-up inside it
  // would survive.
  m_oKButtonAction = nullptr;
  if (action) action();
  Close();
}

// A one-button window beneath still holds the board.
void TwoButtonWindow::OnDisable() {
  // The base class hands the board back, so the block must be set again after this call; in the
  // other order the board would take touches under the remaining window.
  OneButtonWindow::OnDisable();
  if (WindowManager::Instance && WindowManager::Instance->IsActive(WindowIds::one_button_window)) {
    SetBoardBlocked(true);
  }
}
