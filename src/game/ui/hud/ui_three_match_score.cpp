// The score bar with its three stars, and the floating scores.

#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool.h"
#include "game/match/match_manager.h"
#include "game/ui/hud/ui_three_match.h"
#include "game/util/numbers.h"

void UI_ThreeMatch::ScoreUIInit() {
  for (SceneObject* star : {m_star1.Get(), m_star2.Get(), m_star3.Get()}) star->SetActive(false);
  m_scoreBar->fillAmount = 0;
  m_scoreText->SetText("0");

  const Stage& stage = *MatchManager::Instance->m_CSD;
  m_scoreStar3 = static_cast<float>(stage.scoreStar3);
  // With no third mark there is nothing to divide by, so the marks stay where they are; ShowScore
  // treats this case as a full bar.
  if (stage.scoreStar3 == 0) return;
  // The marks are kept as shares of the third star's score: 1000 out of 4000 gives 0.25.
  Start1_Score_Percent = static_cast<float>(stage.scoreStar1) / m_scoreStar3;
  Start2_Score_Percent = static_cast<float>(stage.scoreStar2) / m_scoreStar3;
  ScoreFillAmountToPosition(Start1_Score_Percent, *m_score1, false);
  ScoreFillAmountToPosition(Start2_Score_Percent, *m_score2, false);
  ScoreFillAmountToPosition(1, *m_score3, true);
}

void UI_ThreeMatch::ScoreFillAmountToPosition(float fillAmount, RectTransform& target,
                                              bool bOffset) const {
  const float width = m_scoreBar->GetRect().Size().x;
  // Measured from the bar's middle: on a bar 400 wide, 0.25 gives -200 + 100 = -100.
  float x = -width / 2 + width * fillAmount;
  // Pulls the mark back by half its own width, so the one at the very end stays within the bar:
  // 200 becomes 180 for a mark 40 wide.
  if (bOffset) x -= target.Size().x / 2;
  target.Object().SetLocalPosition({x, 0, 0});
}

void UI_ThreeMatch::ScoreUpdate(int score) {
  constexpr float kCountTime = 0.3f;
  m_updateScore = static_cast<float>(score);
  if (score <= 0) {
    m_bScoreUpdate = false;
    m_currentScore = m_updateScore = 0;
    for (SceneObject* star : {m_star1.Get(), m_star2.Get(), m_star3.Get()}) star->SetActive(false);
    // A count still running would write the old score back through ShowScore.
    m_tweenScore.Kill();
    return;
  }
  // Points gained during a count move its goal instead of starting a second count beside it.
  if (m_bScoreUpdate && m_tweenScore.IsActive()) return m_tweenScore.Retarget(m_updateScore);

  m_bScoreUpdate = true;
  // Counts on from the number last shown, so a rise from 300 to 500 does not start over at 0.
  m_tweenScore =
      tween::Value(*this, m_currentScore, m_updateScore, kCountTime, [this](float shown) {
        ShowScore(shown);
      }).OnComplete([this] { m_bScoreUpdate = false; });
}

void UI_ThreeMatch::ShowScore(float score) {
  if (m_scoreText->IsEnabled()) m_scoreText->SetText(FormatGrouped(static_cast<int64_t>(score)));
  m_currentScore = score;

  // With no third mark, any score has reached them all.
  float reached = m_scoreStar3 > 0 ? score / m_scoreStar3 : 1;
  // Stars are judged by the number on show, not the final score, so each lights as the bar passes
  // its mark.
  if (reached >= Start1_Score_Percent) SetStar(*m_star1);
  if (reached >= Start2_Score_Percent) SetStar(*m_star2);
  if (reached >= 1) {
    SetStar(*m_star3);
    reached = 1;
  }
  m_scoreBar->fillAmount = reached;
}

void UI_ThreeMatch::SetStar(SceneObject& star) {
  constexpr float kLitScale = 2;
  constexpr float kSettleTime = 0.3f;
  // ShowScore comes here on every step of the count; without this test a lit star would keep
  // jumping back to double size.
  if (star.IsActiveSelf()) return;
  star.SetActive(true);
  star.SetLocalScale(kLitScale);
  tween::Scale(star, 1, kSettleTime).SetEase(Ease::InQuad);
}

void UI_ThreeMatch::ScoreText(int Score, Vec3 pos, ColorType type) {
  constexpr int kColours = 6;
  constexpr float kStartScale = 0.6f;
  constexpr float kSwellScale = 1.2f;
  constexpr float kSwellTime = 0.5f;
  constexpr float kSettleTime = 0.3f;
  constexpr float kRise = 20;
  constexpr float kRiseTime = 0.4f;
  constexpr float kFadeAt = 0.7f;
  constexpr float kFadeTime = 0.3f;

  SceneObject& floating = ObjectPool::Instance->GetObject(*PF_ScoreText, *m_objPanel);
  Text& text = *floating.GetComponent<Text>();
  text.SetText(std::to_string(Score));
  const int colour = static_cast<int>(type);
  // Entry 0 serves types outside 1 to 6, so a list that is not empty needs seven entries. An empty
  // list leaves the text's colours alone.
  if (!m_ScoreTextSetting.empty()) {
    const ScoreTextSettting& look =
        m_ScoreTextSetting[colour >= 1 && colour <= kColours ? colour : 0];
    text.color = look.color;
    text.style.outlineColor = look.effectColor;
  }
  floating.SetPosition(DisplayPointOf(pos));
  floating.SetLocalScale(kStartScale);

  // Read after the placing above, because the rise is counted from this height.
  const float placedY = floating.LocalPosition().y;
  tween::Kill(floating);
  tween::Kill(text);
  // The text swells until 0.5 and settles by 0.8, while it rises from 0.5 to 0.9 and fades from
  // 0.7 to 1.0. It goes back to the pool when all of that is over.
  tween::Sequence(floating)
      .Append(tween::Scale(floating, kSwellScale, kSwellTime).SetEase(Ease::OutBounce))
      .Append(tween::Scale(floating, 1, kSettleTime).SetEase(Ease::InBounce))
      .Insert(kSwellTime,
              tween::LocalMoveY(floating, placedY + kRise, kRiseTime).SetEase(Ease::OutBounce))
      .Insert(kFadeAt, tween::Fade(text, 0, kFadeTime))
      .OnComplete([&floating] { ObjectPool::Instance->Restore(floating); });
}

Vec3 UI_ThreeMatch::DisplayPointOf(Vec3 boardPoint) {
  const GameManager& game = *GameManager::Instance;
  // The two cameras see different worlds, so the point goes through the screen position they
  // share.
  const Vec3 point =
      game.m_uguiCamera->ScreenToWorld(game.m_matchCamera->WorldToScreen(boardPoint));
  return {point.x, point.y, 0};
}
