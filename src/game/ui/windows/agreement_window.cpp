/*
 * Builds one rich-text label out of two paragraphs, each with a coloured heading, a link and a
 * remark, and turns the two buttons into an answer. The link addresses come from the configs table
 * and the words from the local texts; only keys, text numbers and colours are fixed here. Agreeing
 * stores the answer, closes the window and then calls on.
 */
#include "game/ui/windows/agreement_window.h"

#include <fmt/core.h>

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/data/local_text.h"
#include "game/data/security_player_prefs.h"
#include "game/data/table_data_manager.h"

namespace {

struct Document {
  int headingText;
  std::string_view addressKey;
  int remarkText;
};

constexpr Document kPrivacyPolicy{239, "privacypolicy", 241};
constexpr Document kTermsOfService{240, "termsofservice", 242};
constexpr int kLinkText = 243;

constexpr std::string_view kHeadingColor = "#b0204f";
constexpr std::string_view kLinkColor = "#1a559c";

std::string Colored(std::string_view color, const std::string& text) {
  return fmt::format("<color={}>{}</color>", color, text);
}

std::string Paragraph(const Document& document) {
  const std::string address = TableDataManager::Instance().GetConfigs(document.addressKey);
  const std::string link = fmt::format("<a href={0}>{1}</a>", address, LocalText(kLinkText));
  return fmt::format("{}\n\n{}\n\n{}\n", Colored(kHeadingColor, LocalText(document.headingText)),
                     Colored(kLinkColor, link), LocalText(document.remarkText));
}

}  // namespace

void AgreementWindow::Describe(Fields& field) {
  field("uILabel", uILabel);
  field.Require(uILabel, "the window needs its label");
}

void AgreementWindow::Offer(Handlers& handler) {
  handler("OnClickOk", [this] { OnClickOk(); });
  handler("OnClickCancel", [this] { OnClickCancel(); });
}

void AgreementWindow::SetUI(Action onComplete) {
  // An empty action leaves the one set earlier in place.
  if (onComplete) OnComplete = std::move(onComplete);
}

void AgreementWindow::OnInit() {
  uILabel->SetText(Paragraph(kPrivacyPolicy) + "\n\n\n" + Paragraph(kTermsOfService));
}

void AgreementWindow::OnClickOk() {
  // Stored before OnComplete runs, so whatever that starts can already read the key.
  SecurityPlayerPrefs::SetInt(kAgreedKey, 1);
  Close();
  // Does not wait for a closing clip: Close only starts one.
  if (OnComplete) OnComplete();
}

void AgreementWindow::OnClickCancel() {
  TheEngine().Quit();
}
