/*
 * Takes a reward box from closed to paid. OnInit puts the window back to its closed look, SetItem
 * and perhaps SetAdItem fill the slots, and OnClickOpen shakes the box until Reveal shows the
 * rewards and the buttons. A watched ad comes back through OnAdReward, which changes the display
 * and sets isAdShow but pays nothing. OnClickRecv works out the amounts from isAdShow and
 * isAditem, pays the wallet, tells the opener and closes.
 */
#include "game/ui/windows/ad_reward_window.h"

#include <utility>

#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "game/core/player_asset_manager.h"
#include "game/core/sound_manager.h"
#include "game/data/local_text.h"
#include "game/services/ad_manager.h"
#include "game/ui/widgets/atlas_manager.h"
#include "game/ui/windows/notice_window.h"

namespace {

constexpr int kDoubleInfoText = 82;
constexpr int kExtraInfoText = 83;
constexpr std::string_view kAdPlacement = "AdRewardWindow";
constexpr std::string_view kOpeningSound = "box_open";

// Where the buttons wait, side by side, and where the receive button goes once the ad is done.
constexpr Vec3 kRecvPlace{-105, -260, 0};
constexpr Vec3 kAdPlace{105, -260, 0};
constexpr Vec3 kRecvAlonePlace{0, -260, 0};
// The ad button's count moves aside for the icon of an extra reward.
constexpr Vec3 kAdCountBesideIcon{50, 0, 0};
constexpr std::string_view kDoubleLabel = "x2";

// The rewards rise out of the box to a row above it.
constexpr float kRowHeight = 170;
// Half the distance between neighbours, as LayOut steps by twice this.
constexpr float kRowGap = 120;
constexpr float kRiseTime = 0.1f;

// The box shakes before it springs open.
constexpr float kTilt = 10;
constexpr float kTiltTime = 0.1f;
constexpr int kTiltSwings = 6;

// The doubled counts swell once.
constexpr float kPulseScale = 1.5f;
constexpr float kPulseTime = 0.2f;
// Later than kPulseTime, so the swelling is over before the way back starts: up by 0.2 s, at rest
// again by 0.42 s.
constexpr float kPulseBackAt = 0.22f;

std::string CountText(int count) {
  return "x" + std::to_string(count);
}

bool IsBooster(AdRewardWindow::ItemType kind) {
  const int index = static_cast<int>(kind);
  // The enum's numbers serve as the wallet's item indexes, and the upper bound is excluded.
  return index >= PlayerAssetManager::ITEM_IDX_MIN && index < PlayerAssetManager::ITEM_IDX_MAX;
}

void ShowIcon(Image& image, AdRewardWindow::ItemType kind) {
  // Without an atlas, or a sprite of that name, the image keeps the picture it had.
  if (!AtlasManager::Instance) return;
  if (const Sprite* icon = AtlasManager::Instance->GetSprite(AdRewardWindow::IconName(kind))) {
    image.sprite = icon;
  }
}

void Pulse(SceneObject& label) {
  // The label returns to the scale read here, so a pulse begun halfway through another would
  // settle at a swollen size.
  const Vec3 rest = label.LocalScale();
  tween::Sequence(label)
      .Insert(0,
              tween::Scale(label, {kPulseScale, kPulseScale, 1}, kPulseTime).SetEase(Ease::Linear))
      .Insert(kPulseBackAt, tween::Scale(label, rest, kPulseTime).SetEase(Ease::Linear));
}

}  // namespace

const char* AdRewardWindow::IconName(ItemType kind) {
  constexpr const char* kBoosterIcons[] = {"tool_01", "tool_02", "tool_03"};
  // The booster range has to stay within 0 to 2, the places of this table. Whatever is no booster
  // gets the coin.
  return IsBooster(kind) ? kBoosterIcons[static_cast<int>(kind)] : "coin";
}

void AdRewardWindow::UpdateReward(ItemType kind, int count) {
  PlayerAssetManager& wallet = PlayerAssetManager::Instance();
  if (IsBooster(kind)) {
    wallet.AddItem(static_cast<int>(kind), count);
  } else if (kind == ItemType::Gold) {
    wallet.AddCoin(count, /*isSave=*/true);
  }
}

void AdRewardWindow::Describe(Fields& field) {
  field("m_boxSprite", m_boxSprite);
  field("m_boxOpenSprite", m_boxOpenSprite);
  field("m_titleLabel", m_titleLabel);
  field("m_infoLabel", m_infoLabel);
  for (size_t i = 0; i < m_slots.size(); ++i) {
    // Field names count from 1, so m_slots[0] is read from m_slot1, m_item1 and m_itemLabel1.
    const std::string number = std::to_string(i + 1);
    field("m_slot" + number, m_slots[i].m_slot);
    field("m_item" + number, m_slots[i].m_item);
    field("m_itemLabel" + number, m_slots[i].m_itemLabel);
    field.Require(m_slots[i].m_slot && m_slots[i].m_item && m_slots[i].m_itemLabel,
                  "each slot needs its icon and count");
  }
  field("m_openBtn", m_openBtn);
  field("m_RecvBtn", m_RecvBtn);
  field("m_adsBtn", m_adsBtn);
  field("m_adItemSptite", m_adItemSptite);
  field("m_adItemCount", m_adItemCount);
  field.Require(m_boxSprite && m_boxOpenSprite && m_titleLabel && m_infoLabel,
                "the window needs both boxes and its labels");
  field.Require(m_openBtn && m_RecvBtn && m_adsBtn && m_adItemSptite && m_adItemCount,
                "the window needs its three buttons");
}

void AdRewardWindow::Offer(Handlers& handler) {
  handler("OnClickOpen", [this] { OnClickOpen(); });
  handler("OnClickAd", [this] { OnClickAd(); });
  handler("OnClickRecv", [this] { OnClickRecv(); });
}

void AdRewardWindow::OnEnable() {
  BackBaseWindow::OnEnable();
  // OnClickRecv leaves this true, and without the reset the next opening could not be paid.
  m_isReceived = false;
}

void AdRewardWindow::OnDisable() {
  BackBaseWindow::OnDisable();
  // The sound loops, and would play on if the window closed before Reveal stopped it.
  SoundManager::Instance().StopEffect(kOpeningSound);
}

void AdRewardWindow::OnInit() {
  isAdShow = false;
  // A shake left from an earlier opening would go on tilting the box and then reveal it.
  tween::Kill(*m_boxSprite);
  m_boxSprite->SetLocalRotation(0);
  m_boxSprite->SetActive(true);
  m_boxOpenSprite->SetActive(false);
  for (Slot& slot : m_slots) {
    tween::Kill(*slot.m_slot);
    slot.m_slot->SetActive(false);
    slot.m_slot->SetLocalPosition({0, 0, 0});
    // The old count may stay: SetItem overwrites the first two, and the third is read only after
    // SetAdItem.
    slot.m_itemType = ItemType::None;
  }
  m_openBtn->SetActive(true);
  m_RecvBtn->SetActive(false);
  m_adsBtn->SetActive(false);
  m_RecvBtn->SetLocalPosition(kRecvPlace);
  m_adsBtn->SetLocalPosition(kAdPlace);
  m_adItemCount->Object().SetLocalPosition({0, 0, 0});
  m_adItemCount->SetText(std::string(kDoubleLabel));
  m_adItemSptite->Object().SetActive(false);
  isAditem = false;
}

void AdRewardWindow::SetSlot(Slot& slot, ItemType kind, int count) {
  slot.m_itemType = kind;
  slot.m_itemCount = count;
  ShowIcon(*slot.m_item, kind);
  slot.m_itemLabel->SetText(CountText(count));
}

void AdRewardWindow::SetItem(const std::string& titleText, const std::string& infoText,
                             ItemType slotType1, ItemType slotType2, int count1, int count2,
                             RecvCall recvCall) {
  SetSlot(m_slots[0], slotType1, count1);
  SetSlot(m_slots[1], slotType2, count2);
  m_infoLabel->SetText(infoText);
  m_titleLabel->SetText(titleText);
  m_recvCall = std::move(recvCall);
}

void AdRewardWindow::SetAdItem(ItemType slotType3, int count3) {
  SetSlot(m_slots[2], slotType3, count3);
  // From here on the ad brings this reward instead of doubling the others. OnInit clears the flag,
  // so it has to run before this.
  isAditem = true;
  ShowIcon(*m_adItemSptite, slotType3);
  m_adItemCount->SetText(CountText(count3));
  m_adItemSptite->Object().SetActive(true);
  m_adItemCount->Object().SetLocalPosition(kAdCountBesideIcon);
}

void AdRewardWindow::OnClickOpen() {
  // The hidden button marks the box as opened, so a second call cannot start another shake.
  if (!m_openBtn->IsActiveSelf()) return;
  isAdShow = false;
  m_openBtn->SetActive(false);
  m_infoLabel->SetText("");
  SoundManager::Instance().PlayEffect(kOpeningSound, /*loop=*/true);

  SceneObject& box = *m_boxSprite;
  tween::Sequence(box)
      .Append(tween::Rotate(box, -kTilt, kTiltTime).SetEase(Ease::Linear))
      .Append(tween::Rotate(box, kTilt, kTiltTime)
                  .SetEase(Ease::Linear)
                  .SetLoops(kTiltSwings, LoopType::Yoyo))
      .Append(tween::Rotate(box, 0, kTiltTime).SetEase(Ease::Linear))
      .OnComplete([this] { Reveal(); });
}

void AdRewardWindow::Reveal() {
  m_boxSprite->SetActive(false);
  m_boxOpenSprite->SetActive(true);
  SoundManager& sound = SoundManager::Instance();
  sound.StopEffect(kOpeningSound);
  sound.PlayEffect("reward");

  Slot& first = m_slots[0];
  Slot& second = m_slots[1];
  // From here on, a slot's being active tells both this method and OnAdReward that it holds a
  // reward.
  first.m_slot->SetActive(first.m_itemType != ItemType::None);
  second.m_slot->SetActive(second.m_itemType != ItemType::None);
  if (first.m_slot->IsActiveSelf() && second.m_slot->IsActiveSelf()) {
    LayOut({&first, &second});
  } else {
    LayOut({first.m_slot->IsActiveSelf() ? &first : &second});
  }
  // Waits as long as the rewards take to rise, so the buttons come when these are in place.
  tween::Sequence(Object()).AppendInterval(kRiseTime).OnComplete([this] {
    m_RecvBtn->SetActive(true);
    m_adsBtn->SetActive(true);
    m_infoLabel->SetText(LocalText(isAditem ? kExtraInfoText : kDoubleInfoText));
  });
}

void AdRewardWindow::LayOut(std::initializer_list<Slot*> shown) {
  // Centres the row on 0. One slot goes to 0; two go to -120 and 120, since x starts at -120 * 1
  // and grows by 240.
  float x = -kRowGap * static_cast<float>(shown.size() - 1);
  for (Slot* slot : shown) {
    tween::LocalMove(*slot->m_slot, {x, kRowHeight, 0}, kRiseTime).SetEase(Ease::Linear);
    x += 2 * kRowGap;
  }
}

void AdRewardWindow::OnClickAd() {
  if (m_isReceived || isAdShow || AdManager::IsAdOnScreen()) return;
  if (!AdManager::IsRewardedAdReady()) return OfferNoAd();
  // The window may be gone when the ad ends, so the callback holds a handle and tests it first.
  AdManager::Instance->ShowRewardedVideo(kAdPlacement, [self = Handle(this)] {
    if (self) self->OnAdReward();
  });
}

void AdRewardWindow::OnAdReward() {
  // Tested again because the ad ends later than the click: the rewards may have been taken by
  // then, or the ad already counted.
  if (m_isReceived || isAdShow) return;
  isAdShow = true;
  m_RecvBtn->SetLocalPosition(kRecvAlonePlace);
  m_adsBtn->SetActive(false);
  m_infoLabel->SetText("");

  Slot& first = m_slots[0];
  Slot& second = m_slots[1];
  Slot& extra = m_slots[2];
  if (isAditem) {
    extra.m_slot->SetActive(extra.m_itemType != ItemType::None);
    // Two rewards stand at -120 and 120 and leave the middle free. A single one in the first slot
    // moves from 0 to -120, and the extra goes to 120.
    if (first.m_slot->IsActiveSelf() && second.m_slot->IsActiveSelf()) {
      // Between the other two.
      tween::LocalMove(*extra.m_slot, {0, kRowHeight, 0}, kRiseTime).SetEase(Ease::Linear);
    } else {
      LayOut({&first, &extra});
    }
    return;
  }
  for (Slot* slot : {&first, &second}) {
    // Only the label shows the double. m_itemCount keeps the single amount, because OnClickRecv
    // applies the factor itself.
    slot->m_itemLabel->SetText(CountText(2 * slot->m_itemCount));
    Pulse(slot->m_itemLabel->Object());
  }
}

void AdRewardWindow::OnClickRecv() {
  if (std::exchange(m_isReceived, true)) return;
  // A count of 5 pays 5, or 10 after the ad. With an extra reward it stays 5 even then, and the ad
  // adds the third slot's count instead.
  const int factor = !isAditem && isAdShow ? 2 : 1;
  const int count1 = factor * m_slots[0].m_itemCount;
  const int count2 = factor * m_slots[1].m_itemCount;
  const int count3 = isAditem && isAdShow ? m_slots[2].m_itemCount : 0;
  UpdateReward(m_slots[0].m_itemType, count1);
  UpdateReward(m_slots[1].m_itemType, count2);
  if (count3 > 0) UpdateReward(m_slots[2].m_itemType, count3);
  // Emptied before the call, so one opener's callback cannot run twice. An opener may also give
  // none.
  if (const RecvCall call = std::exchange(m_recvCall, nullptr)) {
    call(count1, count2, isAditem ? count3 : 0);
  }
  SoundManager::Instance().PlayEffect("coin");
  Close();
}
