/*
 * Reads and writes the wallet inside the game manager's record, so that record must be loaded
 * before any call. Most changes go through Change, which stores the amount, then saves, then
 * refreshes the map. Boosters go through UpdateItem instead, which saves unasked and refreshes the
 * stage display.
 */
#include "game/core/player_asset_manager.h"

#include "game/core/game_manager.h"
#include "game/data/game_data.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/ui/map/world_map_ui.h"
#include "game/ui/windows/game_result_window.h"
#include "game/util/numbers.h"

// IsBooster checks indices against ITEM_IDX_MAX, so this ties the check to the number of boosters
// used elsewhere.
static_assert(PlayerAssetManager::ITEM_IDX_MAX == kBoosterCount);

namespace {

GameAsset& Wallet() {
  return GameManager::Instance->m_GameData->gameAsset;
}

void Save() {
  GameManager::Instance->m_GameData->SaveData();
}

void RefreshWorldMap() {
  if (WorldMapUI::Instance) WorldMapUI::Instance->UpdateAssets();
}

// `amount` refers into the record, so it is written first; the save and the map then see the new
// value.
void Change(int& amount, int newAmount, bool isSave, bool uiUpdate = true) {
  amount = newAmount;
  if (isSave) Save();
  if (uiUpdate) RefreshWorldMap();
}

// Taking more than there is leaves 0: 30 less 50 gives 0, not -20.
int Remainder(int amount, int taken) {
  return std::max(SaturatingSubtract(amount, taken), 0);
}

bool IsBooster(int idx) {
  return idx >= PlayerAssetManager::ITEM_IDX_MIN && idx < PlayerAssetManager::ITEM_IDX_MAX;
}

}  // namespace

PlayerAssetManager& PlayerAssetManager::Instance() {
  static PlayerAssetManager instance;
  return instance;
}

int PlayerAssetManager::GetCoin() const {
  return Wallet().MyGold;
}

std::string PlayerAssetManager::GetCoinSting() const {
  return FormatGrouped(GetCoin());
}

// On the map, the plain refresh is held back and GoldSetting receives the difference instead,
// since a refresh would show the final amount before the count began.
void PlayerAssetManager::AddCoin(int addCoin, bool isSave) {
  const int before = GetCoin();
  const bool countsUp =
      WorldMapUI::Instance && GameManager::EqualCurrentGameState(GAMESTATE::WorldMap);
  Change(Wallet().MyGold, SaturatingAdd(before, addCoin), isSave, /*uiUpdate=*/!countsUp);
  // The difference is measured, not taken from `addCoin`, because the sum stops at the limit of
  // int and the real gain may be smaller.
  if (countsUp) WorldMapUI::Instance->GoldSetting(GetCoin() - before);
}

void PlayerAssetManager::SubCoin(int subCoin, bool isSave) {
  Change(Wallet().MyGold, Remainder(GetCoin(), subCoin), isSave);
}

int PlayerAssetManager::GetStar() const {
  return Wallet().MyStar;
}

std::string PlayerAssetManager::GetStarSting() const {
  return FormatGrouped(GetStar());
}

void PlayerAssetManager::AddStar(int addStar, bool isSave) {
  Change(Wallet().MyStar, SaturatingAdd(GetStar(), addStar), isSave);
}

void PlayerAssetManager::SubStar(int subStar, bool uiUpdate, bool isSave) {
  Change(Wallet().MyStar, Remainder(GetStar(), subStar), isSave, uiUpdate);
}

int PlayerAssetManager::GetExchangesStar() const {
  return Wallet().ExchangesStar;
}

// The need rises with the first four exchanges and then stays: 0 done gives 5, 3 done gives 30,
// and 4 or more give 70. A negative count also gives 70.
int PlayerAssetManager::ExchangeNeed(int done) {
  constexpr std::array kFirstNeeds{5, 7, 15, 30};
  constexpr int kLaterNeed = 70;
  return done >= 0 && done < std::ssize(kFirstNeeds) ? kFirstNeeds[done] : kLaterNeed;
}

void PlayerAssetManager::AddExchangesStar(int n, bool uiUpdate) {
  Change(Wallet().ExchangesStar, SaturatingAdd(GetExchangesStar(), n), /*isSave=*/true, uiUpdate);
}

int PlayerAssetManager::GetReservesCoin() const {
  return Wallet().MyReservesGold;
}

std::string PlayerAssetManager::GetReservesCoinSting() const {
  return FormatGrouped(GetReservesCoin());
}

// The sum saturates before it is capped, so a huge gift cannot wrap past the cap. With 2950 in the
// bank, adding 100 gives 3000.
void PlayerAssetManager::AddReservesCoin(int addCoin, bool isSave) {
  const int sum = SaturatingAdd(GetReservesCoin(), addCoin);
  Change(Wallet().MyReservesGold, std::min(sum, RESERVES_COIN_MAX), isSave);
}

void PlayerAssetManager::SubReservesCoin(int subCoin, bool isSave) {
  Change(Wallet().MyReservesGold, Remainder(GetReservesCoin(), subCoin), isSave);
}

// Sets the amount outright, with the same upper cap, and also refreshes the result window when one
// is open.
void PlayerAssetManager::UpdateReservesCoin(int updateCoin, bool isSave) {
  Change(Wallet().MyReservesGold, std::min(updateCoin, RESERVES_COIN_MAX), isSave);
  if (GameResultWindow::Open) GameResultWindow::Open->UpdateReservesCoin();
}

// The span views the record itself, so it must not be kept across a reload of the game data.
std::span<const int> PlayerAssetManager::GetItemCountList() const {
  return Wallet().MyItemCnt;
}

int PlayerAssetManager::GetItemCount(int idx) const {
  return IsBooster(idx) ? Wallet().MyItemCnt[idx] : -1;
}

// For an index that is no booster's, `count` becomes 0, not the -1 that the other overload
// returns.
bool PlayerAssetManager::GetItemCount(int idx, int& count) const {
  count = IsBooster(idx) ? GetItemCount(idx) : 0;
  return IsBooster(idx);
}

bool PlayerAssetManager::IsItem(int idx, int compareCount) const {
  return IsBooster(idx) && GetItemCount(idx) >= compareCount;
}

// A wrong index yields -1 plus `n` here, but UpdateItem rejects the index before anything is
// stored.
bool PlayerAssetManager::AddItem(int idx, int n) {
  return UpdateItem(idx, SaturatingAdd(GetItemCount(idx), n));
}

// Unlike the coins, the count is not held at 0, so check with IsItem that there are enough first.
bool PlayerAssetManager::SubItem(int idx, int n) {
  return UpdateItem(idx, SaturatingSubtract(GetItemCount(idx), n));
}

bool PlayerAssetManager::UpdateItem(int idx, int n) {
  // The index is checked before the array is touched, and a rejected call neither saves nor
  // refreshes.
  if (!IsBooster(idx)) return false;
  Wallet().MyItemCnt[idx] = n;
  Save();
  if (UI_ThreeMatch::Instance) UI_ThreeMatch::Instance->CashItemUpdate(idx);
  return true;
}
