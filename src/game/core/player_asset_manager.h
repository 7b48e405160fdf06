// The one place that changes the player's wallet: coins, stars, the coin bank and boosters. The
// amounts live in the game manager's record; a change saves it when asked, and refreshes the
// displays that show it. No amount ever wraps.
#pragma once

#include <span>
#include <string>

class PlayerAssetManager {
 public:
  static constexpr int ITEM_IDX_MIN = 0;
  static constexpr int ITEM_IDX_MAX = 3;     // One past the last booster.
  static constexpr int RESERVES_COIN = 100;  // Into the coin bank, for each new star.
  static constexpr int RESERVES_COIN_MAX = 3000;

  static constexpr int SHOP_AD_COIN = 200;
  static constexpr int HOT_TIME_COIN = 500;
  // For a stage's first, second and third star, when it is first earned.
  static constexpr int RESULT_StAR_COIN1 = 5;
  static constexpr int RESULT_StAR_COIN2 = 10;
  static constexpr int RESULT_StAR_COIN3 = 15;
  static constexpr int RESULT_AD_COIN = 150;
  static constexpr int REWARD_BOX_COIN = 5;  // The most that a box holds.

  static PlayerAssetManager& Instance();

  int GetCoin() const;
  std::string GetCoinSting() const;
  bool IsCoin(int compareCoin) const { return GetCoin() >= compareCoin; }
  // On the map, the display counts up to the new amount.
  void AddCoin(int addCoin, bool isSave);
  void SubCoin(int subCoin, bool isSave);

  int GetStar() const;
  std::string GetStarSting() const;
  bool IsStar(int compareStar) const { return GetStar() >= compareStar; }
  void AddStar(int addStar, bool isSave);
  void SubStar(int subStar, bool uiUpdate, bool isSave);

  // The number of exchanges done.
  int GetExchangesStar() const;
  // The stars that the next exchange takes.
  int GetMaxExchangesStar() const { return ExchangeNeed(GetExchangesStar()); }
  // The stars that an exchange takes after so many done.
  static int ExchangeNeed(int done);
  bool IsExchangesStar() const { return IsStar(GetMaxExchangesStar()); }
  // Always saves.
  void AddExchangesStar(int n, bool uiUpdate);

  int GetReservesCoin() const;
  std::string GetReservesCoinSting() const;
  bool IsMaxReservesCoin() const { return GetReservesCoin() >= RESERVES_COIN_MAX; }
  void AddReservesCoin(int addCoin, bool isSave);
  void SubReservesCoin(int subCoin, bool isSave);
  void UpdateReservesCoin(int updateCoin, bool isSave);

  std::span<const int> GetItemCountList() const;
  // -1 for an index that is no booster's.
  int GetItemCount(int idx) const;
  // These are false for an index that is no booster's. The changes always save.
  bool GetItemCount(int idx, int& count) const;
  bool IsItem(int idx, int compareCount) const;
  bool AddItem(int idx, int n);
  bool SubItem(int idx, int n);
  bool UpdateItem(int idx, int n);
};
