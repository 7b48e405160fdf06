// Shows a cleared stage: the stars come in one by one, coins are paid for every star that the stage
// had not earned before, and each new star sends a coin into the piggy bank. From it the player
// goes on to the next stage, replays, or returns to the map.
//
// Every button but replay waits for the stars: a press made earlier is kept, the last one only,
// and carried out when the last star lands. What the window pays, records or leads on to happens
// once for each opening: a second press, the back key or a late reward does nothing more.
//
// Its bodies lie in three files: the opening and what it pays (game_result_window.cpp), the star
// reveal and the coins' flight (game_result_stars.cpp), and the buttons (game_result_buttons.cpp).
#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/routine.h"
#include "game/ui/star_exchange.h"
#include "game/ui/windows/base_window.h"

class DOTweenScale;
class ParticleSystem;
class Text;

class GameResultWindow : public BackBaseWindow {
 public:
  using OnAniEndEvent = Action;

  // Null unless the window is open.
  static inline Handle<GameResultWindow> Open;

  // The coins paid for the first, second and third star of a clear, when the stage had earned
  // `beforeStarCnt` stars before.
  static std::array<int, 3> StarRewards(int beforeStarCnt);

  void OnInit() override;
  void BackButtonClick() override { PlayExit(); }
  // The piggy bank was emptied or filled elsewhere.
  void UpdateReservesCoin();

  void restartclick();
  void nextlevelclick();
  void PlayExit();
  void OnClickExchangesStar();
  void OnClickAdGold();
  void OnClickAdItem();

  // Raised by the stars' clips.
  void ResultStarNext();
  void RewardGoldSetting(bool bSound);
  void starEffect();

  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Routine Co_ResultStarAni();
  Routine Co_Update();
  Routine rewardgoldani(bool bSound);
  void ShowStar(int index);
  void StartEffectDisable();
  void rewardachive();
  void AchivenmentSetting();
  void SetAdButtons();
  void UpdateAssets();
  void SetReservesLabel(int amount);
  static void SetPulse(DOTweenScale& pulse, bool isOn);
  void MoveCoin(SceneObject& coin);
  void LandCoin();

  // False, and kept for later, while the stars are still coming.
  bool AfterStars(OnAniEndEvent press);
  // True only for the first of the buttons that lead away.
  bool Leave();
  void LeaveAfterInterstitial(Action closeCall);
  void GrantAdGold();
  void GrantAdGift();

  // Shared by the window's files.
  static void SetButton(SceneObject& object, bool isEnabled);
  static void ShowBottomBanner();
  static void HideBottomBanner();
  static bool IsGiftCooling();

  std::vector<Handle<SceneObject>> m_resultStar;
  std::vector<Handle<ParticleSystem>> m_effectStar;
  std::vector<Handle<SceneObject>> m_moveCoin;
  Handle<Text> m_rewardGold;
  Handle<Text> m_myScore;
  Handle<Text> m_titleTxt;
  Handle<SceneObject> m_ad;
  Handle<SceneObject> m_adGoldBtn;
  Handle<SceneObject> m_adItemBtn;
  // Its parent is the badge that shows with it.
  Handle<Text> m_adItemCoolLabel;
  Handle<SceneObject> m_ReservesCoinBtn;
  Handle<Text> m_reservesCoinLabel;
  Handle<DOTweenScale> m_reservesCoinTween;
  Handle<Text> m_starLabel;
  Handle<DOTweenScale> m_statGiftTween;

  int m_starCnt = 1;
  int m_nowCnt = 0;
  int m_nowScore = 0;
  int m_beforeStarCnt = 0;
  std::array<int, 3> m_rewardStarList{};
  int m_totalRewardGold = 0;
  int nowgold = 0;
  int addgold = 0;
  int m_beforeReservesCoin = 0;
  bool m_nextLevelClick = false;
  bool m_aniEnd = false;
  OnAniEndEvent onAniEndEvent;
  std::vector<Vec3> m_coinPositions;
  RoutineHandle m_firstStar;

  // Once for each opening.
  bool m_isLeaving = false;
  bool m_isAdGoldTaken = false;
  bool m_isAdGiftTaken = false;
  StarExchange m_exchange;
};

// Hands the events of a star's clip to the window.
class ResultStarAni : public Component {
 public:
  void Describe(Fields& field) override;
  void Offer(Handlers& handler) override;

 private:
  Handle<GameResultWindow> m_gameresultpop;
};
