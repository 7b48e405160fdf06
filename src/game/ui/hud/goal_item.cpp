/*
 * Turns a goal's kind into a sprite name and that into a sprite, and drives a slot that shows
 * either a remaining count or a check mark. The lookups are static, so the flying MissionItem gets
 * its picture, fallback included, in the same way as the slot. A new slot hides its parts until
 * SetInfo fills in picture, mask and label together; after that SetLabel alone keeps the count up
 * to date.
 */
#include "game/ui/hud/goal_item.h"

#include <algorithm>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_fields.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/data/stage.h"
#include "game/ui/widgets/atlas_manager.h"

namespace {

struct GoalPicture {
  MissionKind kind;
  const char* spriteName;
};

// A name may be of either atlas, so a goal can show the board's own sprite.
constexpr GoalPicture kGoalPictures[] = {
    {MissionKind::Red, "item_01"},
    {MissionKind::Yellow, "item_02"},
    {MissionKind::Green, "item_03"},
    {MissionKind::Blue, "item_04"},
    {MissionKind::Purple, "item_05"},
    {MissionKind::Orange, "item_06"},
    {MissionKind::Donut, "item_donut"},
    {MissionKind::Spiral, "item_spiral"},
    {MissionKind::Bread, "panel_bread_01"},
    {MissionKind::LollyCage, "panel_lolly_cage_01"},
    {MissionKind::IceCage, "panel_ice_cage_01"},
    {MissionKind::Cracker, "panel_cracker_rnd"},
    {MissionKind::Bottle, "Mission_BOTTLE"},
    {MissionKind::S_Tree, "panel_s_tree_01"},
    {MissionKind::Line, "Mission_L"},
    {MissionKind::Line_Line, "Mission_LL"},
    {MissionKind::Cross, "Mission_C"},
    {MissionKind::Cross_Line, "Mission_LC"},
    {MissionKind::Cross_Cross, "Mission_CC"},
    {MissionKind::Bomb, "Mission_B"},
    {MissionKind::Bomb_Line, "Mission_BL"},
    {MissionKind::Bomb_Cross, "Mission_BC"},
    {MissionKind::Bomb_Bomb, "Mission_BB"},
    {MissionKind::Rainbow, "Mission_R"},
    {MissionKind::Rainbow_Line, "Mission_LR"},
    {MissionKind::Rainbow_Cross, "Mission_CR"},
    {MissionKind::Rainbow_Bomb, "Mission_BR"},
    {MissionKind::Rainbow_Rainbow, "Mission_RR"},
    {MissionKind::TimeBomb, "Mission_TimeBomb"},
    {MissionKind::Wafer, "panel_wafer_01"},
    {MissionKind::StrawberryCake, "Food_01"},
    {MissionKind::ChocolatePiece, "Food_02"},
    {MissionKind::MintCake, "Food_03"},
    {MissionKind::Parfait, "Food_04"},
    {MissionKind::WhiteCake, "Food_05"},
    {MissionKind::Hamburger, "Food_06"},
    {MissionKind::Bear, "Mission_Bear"},
    {MissionKind::IceCream, "panel_icecream_01"},
    {MissionKind::Jam, "panel_jam"},
    {MissionKind::Stele, "panel_Stele"},
};

constexpr char kUnknownPicture[] = "icon_question";

}  // namespace

std::string GoalItem::GetMissionSpriteName(MissionKind kind) {
  // The name comes from the table alone, so a new kind of goal needs a row there.
  const auto picture = std::ranges::find(kGoalPictures, kind, &GoalPicture::kind);
  return picture == std::end(kGoalPictures) ? "" : picture->spriteName;
}

const Sprite* GoalItem::FindSprite(const std::string& spriteName) {
  const AtlasManager& atlases = *AtlasManager::Instance;
  const Sprite* sprite = atlases.GetSprite(spriteName);
  // The fallback is looked up in the same atlases, so the result is null if they lack that picture
  // too.
  return sprite ? sprite : atlases.GetSprite(kUnknownPicture);
}

const Sprite* GoalItem::GetMissionSprite(MissionKind kind) {
  return FindSprite(GetMissionSpriteName(kind));
}

void GoalItem::Describe(Fields& field) {
  field("m_sprite", m_sprite);
  field("m_mask", m_mask);
  field("m_count", m_count);
  field("m_check", m_check);
  field("m_hitEffect", m_hitEffect);
}

void GoalItem::OnCreate() {
  // The picture is hidden by disabling the image, the other parts by deactivating their objects.
  // SetSprite, SetInfo and SetLabel each bring back their parts by the same means.
  m_sprite->SetEnabled(false);
  m_count->Object().SetActive(false);
  m_check->Object().SetActive(false);
  if (m_mask) m_mask->Object().SetActive(false);
}

void GoalItem::SetInfo(const MissionInfo& info, bool bMask) {
  SetSprite(info.kind);
  if (m_mask) m_mask->Object().SetActive(bMask);
  // Passing false keeps the slot from sparkling when it is merely filled in.
  SetLabel(info.count, false);
}

void GoalItem::SetSprite(MissionKind kind) {
  // Undoes any scaling that was left on the picture.
  m_sprite->Object().SetLocalScale(1);
  m_sprite->SetEnabled(true);
  m_sprite->sprite = GetMissionSprite(kind);
  // The mask gets the picture even while it is hidden, so it is right whenever it is switched on.
  if (m_mask) m_mask->sprite = m_sprite->sprite;
}

void GoalItem::SetLabel(int num, bool eff) {
  // Count and check mark exclude each other: 3 shows the number, while 0 or -2 shows the mark.
  m_count->Object().SetActive(num > 0);
  m_check->Object().SetActive(num <= 0);
  // At zero or below the old text stays, unseen, as its object is inactive.
  if (num > 0) m_count->SetText(std::to_string(num));

  if (!m_hitEffect) return;
  if (eff) {
    m_hitEffect->Play();
  } else {
    // A call without the effect also cuts short one that is still playing.
    m_hitEffect->Stop();
  }
}
