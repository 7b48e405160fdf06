/*
 * Drives the options: a button opens another window or an address, flips a setting or starts a
 * longer job. A cloud save or load first asks in a notice, whose action starts the sign-in
 * routine; that polls under the busy overlay and then hands over to the games service. Starting
 * over asks in a two-button window, then wipes the stored data and quits. A flag remembers whether
 * the wait has put the overlay up, so that closing the window can take it down.
 */
#include "game/ui/windows/option_window.h"

#include <fmt/core.h>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/host.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/scene_object.h"
#include "engine/services/ads.h"
#include "engine/text/text.h"
#include "game/core/game_manager.h"
#include "game/core/time_manager.h"
#include "game/data/game_data.h"
#include "game/data/local_text.h"
#include "game/data/security_player_prefs.h"
#include "game/data/table_data_manager.h"
#include "game/ui/loading.h"
#include "game/ui/widgets/font_manager.h"
#include "game/ui/windows/notice_window.h"
#include "game/ui/windows/one_button_window.h"
#include "game/ui/windows/window_manager.h"

namespace {

constexpr int kTitleText = 19;
constexpr int kHowToPlayText = 21;
constexpr int kLanguageText = 184;
constexpr int kPrivacyPolicyText = 239;
constexpr int kTermsText = 240;
constexpr int kCloudSaveText = 187;
constexpr int kCloudLoadText = 188;
constexpr int kAskSaveText = 191;
constexpr int kAskLoadText = 194;
constexpr int kResetTitleText = 160;
constexpr int kResetQuestionText = 161;
constexpr int kStartOverText = 3500;
constexpr int kSignInErrorText = 197;

// Besides letters and digits, these are the marks that RFC 3986 leaves unreserved, so they may
// stand in an address as they are.
std::string_view kUnreservedMarks = "-_.~";

// An empty address is dropped here, so the callers can pass on a configured value without testing
// it.
void OpenAddress(const std::string& address) {
  if (!address.empty()) TheEngine().GetHost().OpenUrl(address);
}

std::string SupportMailBody(const SystemInfo& info) {
  // The line breaks pass through EscapeURL later and reach the mail address as "%0A".
  return fmt::format("Support Mail.\nApp Version: {}\nDevice Model : {}\nDevice OS : {}\n\n",
                     info.version, info.deviceModel, info.operatingSystem);
}

// Precondition: the window manager exists. Callers still have to test what Open returns before
// they use the window.
WindowManager& Windows() {
  return *WindowManager::Instance;
}

}  // namespace

void OptionWindow::Describe(Fields& field) {
  field("m_title", m_title);
  field("m_howtoplay", m_howtoplay);
  field("m_language", m_language);
  field("m_privacyPolicy", m_privacyPolicy);
  field("m_termsofService", m_termsofService);
  field("m_save", m_save);
  field("m_load", m_load);
  field("m_init", m_init);
  field("m_notification", m_notification);
  field("m_licence", m_licence);
  field("m_licenceLabel", m_licenceLabel);
  field.Require(m_title && m_howtoplay && m_language && m_privacyPolicy && m_termsofService &&
                    m_save && m_load && m_init,
                "the window needs its labels");
  field.Require(m_notification && m_licence && m_licenceLabel,
                "the window needs its notification mark and its licence panel");
}

void OptionWindow::Offer(Handlers& handler) {
  handler("Support", [this] { Support(); });
  handler("PrivacyPolicy", [this] { PrivacyPolicy(); });
  handler("TermsofService", [this] { TermsofService(); });
  handler("LanguageClick", [this] { LanguageClick(); });
  handler("displayhowtoplay", [this] { displayhowtoplay(); });
  handler("Save", [this] { Save(); });
  handler("Load", [this] { Load(); });
  handler("OnNotification", [this] { OnNotification(); });
  handler("OnBtn_Init", [this] { OnBtn_Init(); });
  handler("ShowLicence", [this] { ShowLicence(); });
  handler("CloseSupport", [this] { CloseSupport(); });
  handler("ExitClick", [this] { Close(); });
}

void OptionWindow::OnInit() {
  fontchange();
  m_title->SetText(LocalText(kTitleText));
  m_howtoplay->SetText(LocalText(kHowToPlayText));
  m_language->SetText(LocalText(kLanguageText));
  m_privacyPolicy->SetText(LocalText(kPrivacyPolicyText));
  m_termsofService->SetText(LocalText(kTermsText));
  m_save->SetText(LocalText(kCloudSaveText));
  m_load->SetText(LocalText(kCloudLoadText));
  m_init->SetText(LocalText(kStartOverText));
  // Without a time manager the mark shows the notifications as off.
  m_notification->SetActive(TimeManager::Instance && TimeManager::Instance->IsNotification());
  m_licence->SetActive(false);
  // The version goes in front of the text the label already holds: version 1.2 with graphics
  // version 3 gives "ver- 1.2 / 3" above the credits. Doing this at each OnInit would stack one
  // version line on another.
  if (!std::exchange(initOnce, true)) {
    const SystemInfo info = TheEngine().GetHost().Info();
    m_licenceLabel->SetText(fmt::format("ver- {} / {}\n{}", info.version, info.graphicsVersion,
                                        m_licenceLabel->GetText()));
  }
}

void OptionWindow::fontchange() {
  for (FontManager* fonts : Object().GetComponentsInChildren<FontManager>()) {
    fonts->FontSetting();
  }
}

void OptionWindow::OnDisable() {
  BackBaseWindow::OnDisable();
  // Once the window is disabled, co_Login gets no chance to take its overlay down, so it is done
  // here.
  SetWaiting(false);
}

std::string OptionWindow::EscapeURL(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    // isalnum is undefined for negative values other than EOF, and a plain char may be negative
    // above 0x7F. The cast also keeps the hex at two digits: "é" in UTF-8 comes out as "%C3%A9".
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || kUnreservedMarks.find(c) != std::string_view::npos) {
      escaped += c;
    } else {
      // "&" becomes "%26". Left bare in the support mail, it would end the subject or the body and
      // start another field of the address.
      escaped += fmt::format("%{:02X}", byte);
    }
  }
  return escaped;
}

void OptionWindow::Support() {
  const SystemInfo info = TheEngine().GetHost().Info();
  // Only the product name and the body are escaped; the configured mail address goes in as it
  // stands.
  OpenAddress(fmt::format("mailto:{}?subject={}&body={}",
                          TableDataManager::Instance().GetConfigs("supportmail"),
                          EscapeURL(info.productName), EscapeURL(SupportMailBody(info))));
}

void OptionWindow::PrivacyPolicy() {
  // In sandbox mode the button writes the ad units and their states to the log instead, and opens
  // no page.
  if (GameManager::SandBoxMode()) {
    for (const AdInspection& ad : TheEngine().GetHost().GetServices().ads.Inspect()) {
      Log::Info(fmt::format("Ad inspector: {} {}", ad.unitId, static_cast<int>(ad.state)));
    }
    return;
  }
  OpenAddress(TableDataManager::Instance().GetConfigs("privacypolicy"));
}

void OptionWindow::TermsofService() {
  if (GameManager::Instance->ModeCheck()) return;
  OpenAddress(TableDataManager::Instance().GetConfigs("termsofservice"));
}

void OptionWindow::LanguageClick() {
  Windows().Open(WindowIds::language_window);
}

void OptionWindow::displayhowtoplay() {
  Windows().Open(WindowIds::game_info_window);
}

void OptionWindow::Save() {
  AskForCloud(kAskSaveText, GPGS_Manager::SaveGameType::Save);
}

void OptionWindow::Load() {
  AskForCloud(kAskLoadText, GPGS_Manager::SaveGameType::Load);
}

void OptionWindow::AskForCloud(int questionText, GPGS_Manager::SaveGameType type) {
  auto* notice = Windows().Open<NoticeWindow>(WindowIds::notice_window);
  if (!notice) return;
  // The action runs after the notice has closed, and by then the options may be gone or inactive.
  // The handle and the active state are therefore tested at that moment, not when the question is
  // asked.
  notice->notice_setting(LocalText(questionText), [self = Handle(this), type] {
    if (self && self->Object().IsActive()) self->StartRoutine(self->co_Login(type));
  });
}

Routine OptionWindow::co_Login(GPGS_Manager::SaveGameType type) {
  GPGS_Manager* service = GPGS_Manager::Instance.Get();
  if (!service) co_return;
  SetWaiting(true);
  service->LoginGPGS();
  // The sign-in is tested before each wait, so a player already signed in passes straight through.
  // Otherwise waits 0 to 99 take 1 s each, and one last test follows before the count of 100 gives
  // up.
  for (int wait = 0; !service->IsSignedIn(); ++wait) {
    if (wait == kSignInWaits) {
      // Both ways out of the loop take the overlay down: this one before the error notice, the
      // other before the saved game is opened, which is given a loading type of its own.
      SetWaiting(false);
      if (auto* notice = Windows().Open<NoticeWindow>(WindowIds::notice_window)) {
        notice->notice_setting(LocalText(kSignInErrorText));
      }
      co_return;
    }
    co_await Seconds(kSignInWaitSeconds);
  }
  SetWaiting(false);
  service->OpenSavedGame(std::string(GPGS_Manager::kSavedGameName), type, true, true,
                         LoadingType::Circle);
}

void OptionWindow::SetWaiting(bool isWaiting) {
  // Only a change gets through. Without this test, OnDisable would hide an overlay that some other
  // work had put up, even when no sign-in was waiting.
  if (isWaiting == m_isWaitingSignIn) return;
  m_isWaitingSignIn = isWaiting;
  if (Loading::Instance) Loading::Instance->SetShow(isWaiting, LoadingType::Circle);
}

void OptionWindow::OnNotification() {
  TimeManager* time = TimeManager::Instance.Get();
  if (!time) return;
  time->SetNotification(!time->IsNotification());
  // Read back from the manager, so the mark follows the state it reports and not the one asked
  // for.
  m_notification->SetActive(time->IsNotification());
}

void OptionWindow::OnBtn_Init() {
  auto* ask = Windows().Open<TwoButtonWindow>(WindowIds::two_button_window);
  // The -1 leaves the count label blank. ResetData is static, so the action holds no pointer to
  // this window and does not depend on its lifetime.
  if (ask) ask->SetUI(kResetTitleText, kResetQuestionText, -1, "", &OptionWindow::ResetData);
}

void OptionWindow::ResetData() {
  GameManager& game = *GameManager::Instance;
  // Copied out before the wipe, because the reload below works from the emptied store. The flag is
  // then put back and saved before Quit, or it would be lost with the rest. m_GameData is reached
  // through the game manager each time, so a load that replaces the object does no harm.
  const bool isAdFree = game.m_GameData->gameOption.AdsFree;
  SecurityPlayerPrefs::DeleteAll();
  game.GameDataLoad();
  game.m_GameData->gameOption.AdsFree = isAdFree;
  game.m_GameData->SaveData();
  SecurityPlayerPrefs::Save();
  TheEngine().Quit();
}

void OptionWindow::ShowLicence() {
  m_licence->SetActive(true);
}

void OptionWindow::CloseSupport() {
  m_licence->SetActive(false);
}
