/*
 * Runs one palette button. Init builds its picture and its hidden pop-out list and adds the
 * addresses of its entries to lists shared by all buttons; the component's start then shows the
 * first entry, and clicks pass the chosen entry to the editor's grid. Init must come first, as the
 * later steps use what it builds. The entries stay in the PaletteButton, so it must outlive the
 * component, and Destory_Comp must run before the shared lists are searched with entries already
 * freed.
 */
#include "game/editor/comp_manager.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/scene/scene_object.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "game/editor/editor_layout.h"
#include "game/editor/editor_manager.h"

namespace {

constexpr int kWordSize = 11;
constexpr Color kSelected{1, 0.72f, 0.13f, 1};
constexpr Color kIdle{1, 1, 1, 0.35f};

std::vector<const ItemComp*> m_ListItemComp;
std::vector<const PanelComp*> m_ListPanelComp;
std::vector<const EtcComp*> m_ListEtcComp;
std::vector<const DropComp*> m_ListDropComp;

// Matches by fields but returns the registered entry's own address, which matters because
// OnLateUpdate compares selections by address. Of equal entries the one registered first wins.
template <class T>
const T* FirstEntry(const std::vector<const T*>& entries, const T& wanted) {
  const auto found =
      std::ranges::find_if(entries, [&](const T* entry) { return *entry == wanted; });
  return found == entries.end() ? nullptr : *found;
}

// An entry's image: the picture of what it places, and its hit points where the picture does not
// say them.
void ShowEntry(Image& back, const Comp& entry) {
  Image& picture = AddImage(back.Object(), "Picture", {0, 0}, Vec2(kPaletteEntry - 8));
  Text& word = AddLabel(back.Object(), "Word", {0, -12}, {kPaletteEntry, 16}, kWordSize);
  // Runs before the check below, which writes the hit points only if the word is still empty.
  ShowLook(picture, LookOfEntry(entry), &word);
  if (const auto* layer = dynamic_cast<const PanelComp*>(&entry);
      layer && layer->Defence > 0 && word.GetText().empty()) {
    word.SetText(std::to_string(layer->Defence));
  }
}

}  // namespace

const ItemComp* CompManager::GetItemComp(ItemType type, ColorType color) {
  return FirstEntry(m_ListItemComp, ItemComp(type, color));
}

const PanelComp* CompManager::GetPanelComp(PanelType type, int defence) {
  return FirstEntry(m_ListPanelComp, PanelComp(type, defence));
}

const EtcComp* CompManager::GetEtcComp(EtcType type) {
  return FirstEntry(m_ListEtcComp, EtcComp(type));
}

const DropComp* CompManager::GetDropComp(DROP_DIR dir) {
  return FirstEntry(m_ListDropComp, DropComp(dir));
}

void CompManager::Destory_Comp() {
  m_ListItemComp.clear();
  m_ListPanelComp.clear();
  m_ListEtcComp.clear();
  m_ListDropComp.clear();
}

void CompManager::Init(const PaletteButton& button, Vec2 extensionAt) {
  m_Button = &button;
  SetExtension(extensionAt);
  SetToggleImage();
  SetTotalComp();
}

void CompManager::SetExtension(Vec2 at) {
  m_Extension = &Box(Object(), "Extension", at, {0, 0});
  for (size_t e = 0; e < m_Button->entries.size(); ++e) {
    Image& back =
        AddImage(*m_Extension, fmt::format("Entry{}", e), PaletteGridSpot(e), Vec2(kPaletteEntry));
    back.sprite = SpriteNamed("panel");
    back.preserveAspect = false;
    back.borderScale = 0.2f;
    back.catchesPointer = true;
    ShowEntry(back, *m_Button->entries[e]);
    // Added in the order of the entries, so that a position here is also an index into
    // m_Button->entries; OnLeftSingleClick counts on it.
    m_entryObjects.push_back(&back.Object());
  }
  m_Extension->SetActive(false);
}

void CompManager::SetToggleImage() {
  m_back = Object().GetComponent<Image>();
  m_ToggleImage = &AddImage(Object(), "Picture", {0, 0}, Vec2(kPaletteEntry - 6));
  m_word = &AddLabel(Object(), "Word", {0, 0}, Vec2(kPaletteEntry), kWordSize);
}

// m_CompType alone decides the cast, so it has to agree with the entry's real class.
void CompManager::SetTotalComp() {
  for (const auto& entry : m_Button->entries) {
    const Comp* comp = entry.get();
    switch (comp->m_CompType) {
      case CompType::Item: m_ListItemComp.push_back(static_cast<const ItemComp*>(comp)); break;
      case CompType::Panel: m_ListPanelComp.push_back(static_cast<const PanelComp*>(comp)); break;
      case CompType::Drop: m_ListDropComp.push_back(static_cast<const DropComp*>(comp)); break;
      case CompType::Etc: m_ListEtcComp.push_back(static_cast<const EtcComp*>(comp)); break;
    }
  }
}

// Unlike a choice by the designer, the first entry is only shown: the editor starts with the
// first button's selected.
void CompManager::SetFirstComp() {
  // The button needs at least one entry, as front() of an empty list is undefined.
  ShowOnButton(*m_Button->entries.front());
  Ext_Cnt = static_cast<int>(m_Button->entries.size());
}

void CompManager::ShowOnButton(const Comp& entry) {
  ShowComp = &entry;
  ShowLook(*m_ToggleImage, LookOfEntry(entry), m_word);
}

void CompManager::SetShowComp(const Comp& entry) {
  ShowOnButton(entry);
  EditorManager::Instance->Grid().SelectComp(&entry);
}

void CompManager::SetSelectComp(const Comp& entry) {
  EditorManager::Instance->Grid().SelectComp(&entry);
  SetShowExtension(false);
}

// The lists open at one spot, so one open list closes the others.
void CompManager::SetShowExtension(bool show) {
  // Only opening reaches the siblings; they are called with false, so the calls go one level deep.
  if (show) {
    for (const auto& sibling : Object().Parent()->Children()) {
      auto* other = sibling->GetComponent<CompManager>();
      if (other && other != this) other->SetShowExtension(false);
    }
  }
  m_Extension->SetActive(show);
  m_ShowExtention = show;
}

void CompManager::EventPointerClick(const PointerEvent& event) {
  // A click with a count other than 1 is dropped, so the second click of a double click does not
  // toggle the list back.
  if (event.clickCount != 1 || !EditorManager::Instance) return;
  if (event.button == PointerButton::Secondary) {
    // A button with one entry has nothing to pop out.
    if (Ext_Cnt > 1) SetShowExtension(!m_ShowExtention);
  } else {
    OnLeftSingleClick(event.hit);
  }
}

// A press on the button selects the entry it shows; one on a list entry first puts that entry on
// the button. Anything else pressed is ignored.
void CompManager::OnLeftSingleClick(const SceneObject* pressed) {
  if (pressed == &Object()) {
    SetSelectComp(*ShowComp);
    return;
  }
  const auto entry = std::ranges::find(m_entryObjects, pressed);
  if (entry == m_entryObjects.end()) return;
  const Comp& chosen = *m_Button->entries[entry - m_entryObjects.begin()];
  SetShowComp(chosen);
  SetSelectComp(chosen);
}

// Compared anew at each update, so the highlight also goes out when another button changes the
// selection.
void CompManager::OnLateUpdate() {
  const bool isSelected =
      EditorManager::Instance && EditorManager::Instance->Grid().SelectComp() == ShowComp;
  m_back->color = isSelected ? kSelected : kIdle;
}
