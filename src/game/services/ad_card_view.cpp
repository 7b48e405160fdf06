/*
 * Polls the service in each late update and makes the scene match: listed cards get their tip and
 * test mark and are shown, the others are hidden. No card state is kept here between updates.
 * Interstitial and rewarded ads share one full-screen card. The close button only asks the service
 * to close; the card goes once the service stops listing it.
 */
#include "game/services/ad_card_view.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/services/ads.h"
#include "engine/text/text.h"
#include "game/data/local_text.h"

namespace {

// The playing tips that the house ads of this machine's service show, one after another.
constexpr int kFirstTipText = 3310;
constexpr int kTipCount = 8;

std::string TipOf(const AdCard& card) {
  // The tips wrap round: card.tip 9 leaves remainder 1 and gives text 3311.
  return LocalText(kFirstTipText + card.tip % kTipCount);
}

void ShowTip(Text& label, const AdCard& card) {
  // Runs on every update, so the label is written only when its text changes.
  if (std::string tip = TipOf(card); label.GetText() != tip) label.SetText(std::move(tip));
}

Ads& Service() {
  return TheEngine().GetHost().GetServices().ads;
}

}  // namespace

void AdCardView::Describe(Fields& field) {
  field("m_top", m_top);
  field("m_topText", m_topText);
  field("m_topTest", m_topTest);
  field("m_medium", m_medium);
  field("m_mediumText", m_mediumText);
  field("m_mediumTest", m_mediumTest);
  field("m_full", m_full);
  field("m_fullText", m_fullText);
  field("m_fullTest", m_fullTest);
  field("m_countdown", m_countdown);
  // Every handle is required here, which is why OnLateUpdate uses them without null checks.
  field.Require(m_top && m_topText && m_topTest && m_medium && m_mediumText && m_mediumTest &&
                    m_full && m_fullText && m_fullTest && m_countdown,
                "the view needs all three cards");
}

void AdCardView::Offer(Handlers& handler) {
  handler("CloseClick", [this] { CloseClick(); });
}

void AdCardView::OnLateUpdate() {
  // Starts out all false on each update, so a kind that the service no longer lists ends up
  // hidden.
  bool isUp[kAdKindCount] = {};
  for (const AdCard& card : Service().Cards()) {
    isUp[static_cast<int>(card.kind)] = true;
    switch (card.kind) {
      case AdKind::TopBanner:
        ShowTip(*m_topText, card);
        m_topTest->SetActive(card.isTest);
        break;
      case AdKind::MediumRectangle:
        ShowTip(*m_mediumText, card);
        m_mediumTest->SetActive(card.isTest);
        break;
      case AdKind::Interstitial:
      case AdKind::Rewarded: {
        ShowTip(*m_fullText, card);
        m_fullTest->SetActive(card.isTest);
        // Rounded up, so the count stays at 1 until the time is gone: 4.2 shows 5, 0.3 shows 1,
        // and zero or less clears the text.
        const int seconds = static_cast<int>(std::ceil(card.secondsLeft));
        const std::string count = seconds > 0 ? std::to_string(seconds) : "";
        if (m_countdown->GetText() != count) m_countdown->SetText(count);
        break;
      }
    }
  }
  const bool isFullUp =
      isUp[static_cast<int>(AdKind::Interstitial)] || isUp[static_cast<int>(AdKind::Rewarded)];
  const bool isTopUp = isUp[static_cast<int>(AdKind::TopBanner)];
  const bool isMediumUp = isUp[static_cast<int>(AdKind::MediumRectangle)];
  // The cards are switched after their contents are filled in, so none comes up with an old tip.
  if (m_top->IsActiveSelf() != isTopUp) m_top->SetActive(isTopUp);
  if (m_medium->IsActiveSelf() != isMediumUp) m_medium->SetActive(isMediumUp);
  if (m_full->IsActiveSelf() != isFullUp) m_full->SetActive(isFullUp);
}

void AdCardView::CloseClick() {
  Service().CloseFullScreen();
}
