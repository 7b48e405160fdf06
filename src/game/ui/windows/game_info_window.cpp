/*
 * Shows one page object at a time and keeps its index in nowpage. OnInit fills in the texts of all
 * pages and returns to the first; NextPage moves on by one or closes the window. Both change the
 * page through ShowPage, which keeps the index, the visible object and the counter in step.
 */
#include "game/ui/windows/game_info_window.h"

#include <fmt/core.h>

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "game/core/sound_manager.h"
#include "game/data/local_text.h"

namespace {

constexpr int kTitleText = 21;
constexpr int kNextText = 23;
// The text of the first page; each further page has the next number.
constexpr int kFirstPageText = 25;

}  // namespace

void GameinfoWindow::Describe(Fields& field) {
  field("m_infoPage", m_infoPage);
  field("m_nowPageLabel", m_nowPageLabel);
  field("m_title", m_title);
  field("m_nexTlabel", m_nexTlabel);
  field.Require(m_nowPageLabel && m_title && m_nexTlabel, "the window needs its labels");
  field.Require(!m_infoPage.empty(), "the window needs a page");
}

void GameinfoWindow::Offer(Handlers& handler) {
  handler("NextPage", [this] { NextPage(); });
  handler("ExitClick", [this] { Close(); });
}

void GameinfoWindow::OnInit() {
  m_title->SetText(LocalText(kTitleText));
  m_nexTlabel->SetText(LocalText(kNextText));
  for (int page = 0; page < static_cast<int>(m_infoPage.size()); ++page) {
    // A page without a label is passed over but keeps its number, so index 2 reads text 27 in any
    // case.
    if (Text* label = m_infoPage[page]->GetComponentInChildren<Text>()) {
      label->SetText(LocalText(kFirstPageText + page));
    }
  }
  ShowPage(0);
}

void GameinfoWindow::NextPage() {
  // The index counts from 0: with 4 pages, a press on index 3 closes the window, without the click
  // sound.
  if (nowpage + 1 >= static_cast<int>(m_infoPage.size())) return Close();
  ShowPage(nowpage + 1);
  SoundManager::Instance().PlayEffect("button_click");
}

void GameinfoWindow::ShowPage(int page) {
  nowpage = page;
  for (int i = 0; i < static_cast<int>(m_infoPage.size()); ++i) m_infoPage[i]->SetActive(i == page);
  // Counted from 1 for the player: index 0 of 4 pages reads "1/4".
  m_nowPageLabel->SetText(fmt::format("{}/{}", page + 1, m_infoPage.size()));
}
