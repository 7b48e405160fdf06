/*
 * Fills a one-button message and puts its action behind that button alone. The press moves the
 * action into the close callback, so it runs when the closing window calls that and not at the
 * press itself. A helper opens the same window without an action to say that no ad is ready.
 */
#include "game/ui/windows/notice_window.h"

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/data/local_text.h"
#include "game/services/ad_manager.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr int kTitleText = 190;
constexpr int kNoAdText = 199;

}  // namespace

void NoticeWindow::Describe(Fields& field) {
  field("m_titleTtxt", m_titleTtxt);
  field("m_noticeTxt", m_noticeTxt);
  field.Require(m_titleTtxt && m_noticeTxt, "the window needs its labels");
}

void NoticeWindow::Offer(Handlers& handler) {
  NormalWindow::Offer(handler);
  handler("ButtonClick", [this] { ButtonClick(); });
}

void NoticeWindow::notice_setting(std::string notice, Action action) {
  m_noticeTxt->SetText(std::move(notice));
  m_clickAction = std::move(action);
}

void NoticeWindow::OnInit() {
  m_titleTtxt->SetText(LocalText(kTitleText));
}

void NoticeWindow::ButtonClick() {
  // The opener's own callback is kept and runs first. The exchange leaves the member null, so a
  // second press wraps the callback again but has no action left to add.
  CloseCall = [openersCall = CloseCall, action = std::exchange(m_clickAction, nullptr)] {
    if (openersCall) openersCall();
    if (action) action();
  };
  Close();
}

void OfferNoAd() {
  if (auto* notice = WindowManager::Instance->Open<NoticeWindow>(WindowIds::notice_window)) {
    notice->notice_setting(LocalText(kNoAdText));
  }
  // Asked for even when the notice could not be opened.
  if (AdManager::Instance) AdManager::Instance->LoadRewardedVideo();
}
