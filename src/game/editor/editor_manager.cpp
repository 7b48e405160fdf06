/*
 * Builds the stage editor's screen and keeps it in step with an EditorGrid that holds the edited
 * state. OnCreate makes the grid; OnStart lays out the cells, palette and switches, then loads the
 * stage. Pointer handlers and OnUpdate change the grid, and OnLateUpdate copies its state into the
 * pictures every frame, so a change needs no notice to the view. PlayGame writes the record and
 * asks for the match scene. Data errors from loading or writing become the message text.
 */
#include "game/editor/editor_manager.h"

#include <fmt/core.h>

#include "engine/base/names.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/io/resources.h"
#include "engine/render/sprite.h"
#include "engine/scene/handlers.h"
#include "engine/scene/scene_fields.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/editor/belt_look.h"
#include "game/editor/comp_manager.h"
#include "game/editor/editor_cell_input.h"
#include "game/editor/editor_layout.h"
#include "game/editor/stage_file.h"
#include "game/panels/panel.h"
#include "game/panels/panel_manager.h"

namespace {

// The canvas is 1280 by 720 units, with its origin in the middle.
constexpr float kCell = 64;  // How a cell's pictures are sized.
constexpr Vec2 kGridTopLeft{-448, 298};
constexpr float kSpecCell = 80;  // The cell's own units, in which the fixed places are given.
constexpr Vec2 kPaletteStart{200, 318};
constexpr Vec2 kExtensionStart{200, 100};  // Where every button's list opens.
constexpr Vec2 kToggleStart{200, 4};
constexpr float kToggle = 24;
constexpr float kTogglePitch = 26;
constexpr int kMessageSize = 20;
constexpr int kLabelSize = 16;
constexpr Color kCream{1, 0.96f, 0.89f, 1};
constexpr Color kShown{1, 1, 1, 1};
constexpr Color kArrowTint{1, 0.9f, 0.4f, 1};
constexpr Color kFocusTint{1, 0.85f, 0.2f, 0.45f};
constexpr Color kTileTint{0.98f, 0.81f, 0.51f, 1};
constexpr Color kSelected{1, 0.72f, 0.13f, 1};

// The sprites that a cell draws its ground and its belt with.
struct CellSprites {
  const char* PanelD_Spr1;
  const char* PanelD_Spr2;
  const char* PanelD_Spr3;
  const char* ConveyerBelt1;  // Straight.
  const char* ConveyerBelt2;  // Bent.
  const char* ConveyerBelt3;  // A free end's marker.
};
constexpr CellSprites kCellSprites{"floor_light",   "floor_dark",  "floor_light",
                                   "belt_straight", "belt_corner", "editor_belt_end"};

// Indexed by switch row, so the order must follow TOGGLE_TYPE, as must kRowObjects in
// CreateToggles.
constexpr const char* kRowNames[kToggleRows] = {"pieces",    "food",    "spiral",    "donut",
                                                "time bomb", "mystery", "chameleon", "key"};

struct EditorAction {
  const char* name;
  const char* label;
};

// Each name serves both as the button's object name and as the string that Act compares, so the
// two places must change together. A name that Act does not know does nothing.
constexpr EditorAction kActions[] = {
    {"NewStage", "New"},       {"RandomStage", "Random"}, {"RotStageX", "Mirror ↔"},
    {"RotStageY", "Mirror ↕"}, {"RotStageR", "Turn ↻"},   {"RotDropX", "Drops ↔"},
    {"RotDropY", "Drops ↕"},   {"RotDropR", "Drops ↻"},
};

constexpr const char* kLegend =
    "Left press or drag: paint   Right: erase   Right-click a palette button: its other entries   "
    "Wheel: turn a belt's end   Ctrl+wheel: warp pair   Ctrl+right on a piece: no piece   "
    "Keypad Enter: save and play";

// A cell's spots, given in its own units from the top left corner, y downward negative.
Vec2 InCell(Vec2 spot) {
  // The scale is 64 / 80 = 0.8, and the result is measured from the cell's middle: {40, -40} gives
  // {0, 0}, and {40, -70} gives {0, -24}.
  const float scale = kCell / kSpecCell;
  return {spot.x * scale - kCell / 2, spot.y * scale + kCell / 2};
}

LayerRules RulesFromTemplates(PanelType type) {
  // Without a PanelManager the default rules apply, which let a piece and a mission share the cell
  // with any layer.
  if (!PanelManager::Instance) return {};
  const Panel& panel = PanelManager::Instance->GetPanelInfo(type);
  return {panel.ItemExist, panel.TogetherMission};
}

}  // namespace

// The pictures of one grid cell.
struct EditorManager::CellView {
  // Returns the pointer by reference, so that CreateCells can fill the slot through it. The table
  // must keep the order of Slot, whose value is the index.
  Image*& SlotImage(Slot slot) {
    static constexpr Image* CellView::*kSlots[kSlotCount] = {
        &CellView::PanelD_Img,  &CellView::PanelB_Img,  &CellView::PanelF_Img,
        &CellView::PanelUn_Img, &CellView::PanelUp_Img, &CellView::PanelT_Img};
    return this->*kSlots[static_cast<int>(slot)];
  }

  Image* PanelD_Img = nullptr;
  Image* PanelB_Img = nullptr;
  Image* PanelF_Img = nullptr;
  Image* PanelUn_Img = nullptr;
  Image* PanelUp_Img = nullptr;
  Image* PanelT_Img = nullptr;
  Image* PanelUn_Img_Sub = nullptr;  // A belt's end marker.
  Image* Item_Img = nullptr;
  Image* Etc_Img = nullptr;  // The focus mark.
  std::array<Image*, kArrowCount> arrows{};
  Text* pieceWord = nullptr;
  Text* PanelB_Text = nullptr;  // The stele's anchor.
  Text* PanelT_Text = nullptr;  // The warp's pair.
  Text* layerWord = nullptr;
};

// The constructor and destructor are defined here because CellView is complete only in this file,
// and destroying the owned views needs the complete type.
EditorManager::EditorManager() = default;
EditorManager::~EditorManager() = default;

void EditorManager::Describe(Fields& field) {
  field("m_Set", m_Set);
  field("m_Stage", m_Stage);
  field("CellWidth", CellWidth);
  field("CellHight", CellHight);
}

void EditorManager::OnCreate() {
  Instance = this;
  // The grid exists before OnStart, which walks its cells to build their views. The rules function
  // is merely stored here and looks for PanelManager each time it is asked.
  m_grid = std::make_unique<EditorGrid>(RulesFromTemplates);
}

void EditorManager::OnStart() {
  CreateCells();
  CreatePalette();
  CreateToggles();
  SceneObject& root = Object();
  m_textInfo = &AddLabel(root, "TextInfo", {-555, 10}, {150, 640}, kLabelSize);
  m_textInfo->format.verticalAlign = TextVerticalAlign::Top;
  m_textInfo->color = kCream;
  m_messageText = &AddLabel(root, "Message", {415, -300}, {450, 60}, kMessageSize);
  m_messageText->color = Color{0.69f, 0.13f, 0.31f, 1};
  Text& legend = AddLabel(root, "Legend", {-160, -335}, {860, 40}, kLabelSize - 2);
  legend.color = kCream;
  legend.SetText(kLegend);
  // Loading comes last, once the whole screen stands.
  LoadStage();
}

// A stage that cannot be read leaves its error in the message and a new stage on the grid, so
// there is always something to edit. Other kinds of exception pass through.
void EditorManager::LoadStage() {
  try {
    m_grid->Open(OpenStageForEditing(TheEngine().GetResources(), m_Stage));
  } catch (const DataError& error) {
    m_message = error.what();
    m_grid->NewStage();
  }
  // This needs at least one palette button with at least one entry. Selecting the first entry
  // gives the cells something to paint with from the first press.
  m_grid->SelectComp(PaletteButtons().front().entries.front().get());
}

// Runs when play begins and again from OnDestroy, so clearing the palette must bear being done
// twice.
void EditorManager::Destory_Scene() {
  CompManager::Destory_Comp();
}

void EditorManager::OnDestroy() {
  Destory_Scene();
}

void EditorManager::CreateCells() {
  SceneObject& field = Box(Object(), "EditorField", {0, 0}, {0, 0});
  for (const EBoard& cell : m_grid->m_ListEBoard) {
    const Vec2 spot =
        kGridTopLeft + Vec2((cell.X + 0.5f) * CellWidth, -(cell.Y + 0.5f) * CellHight);
    SceneObject& object = Box(field, fmt::format("Cell{}", cell.INDEX), spot, Vec2(kCell));
    CatchPointerOn(object);
    object.AddComponent<EditorCellInput>().index = cell.INDEX;
    auto view = std::make_unique<CellView>();
    constexpr const char* kSlotNames[kSlotCount] = {"PanelD",  "PanelB",  "PanelF",
                                                    "PanelUn", "PanelUp", "PanelT"};
    for (int slot = 0; slot < kSlotCount; ++slot) {
      view->SlotImage(static_cast<Slot>(slot)) =
          &AddImage(object, kSlotNames[slot], {0, 0}, Vec2(kCell));
      if (slot == static_cast<int>(Slot::Up)) {
        view->Item_Img = &AddImage(object, "Item", {0, 0}, Vec2(kCell * 0.86f));
        view->pieceWord = &AddLabel(object, "ItemWord", {0, 0}, Vec2(kCell), kLabelSize + 2);
        view->pieceWord->color = kCream;
        view->pieceWord->style.outlineWidth = 2;
        view->pieceWord->style.outlineColor = Color{0.36f, 0.18f, 0.11f, 1};
        // Over the piece, so that a belt's ends show on a full board.
        view->PanelUn_Img_Sub =
            &AddImage(object, "PanelUn_Sub", {0, 0}, {kCell * 0.8f, kCell * 0.24f});
      }
    }
    // The top layer's picture is smaller than the cell, which leaves ShowCell room to move it up
    // or down.
    view->PanelT_Img->GetRect().SetSize(Vec2(kCell * 0.45f));
    view->layerWord = &AddLabel(object, "LayerWord", {0, -kCell * 0.3f}, {kCell, 20}, 12);
    view->PanelB_Text =
        &AddLabel(object, "PanelB_Text", {-kCell * 0.3f, kCell * 0.3f}, {30, 20}, 14);
    view->PanelT_Text = &AddLabel(object, "PanelT_Text", {kCell * 0.3f, 0}, {30, 20}, 16);
    view->Etc_Img = &AddImage(object, "Etc", {0, 0}, Vec2(kCell));
    view->Etc_Img->preserveAspect = false;
    view->Etc_Img->color = kFocusTint;
    constexpr const char* kArrows[kArrowCount] = {"drop_arrow_up", "drop_arrow_down",
                                                  "drop_arrow_left", "drop_arrow_right", ""};
    constexpr Vec2 kArrowSpots[kArrowCount] = {{0, 18}, {0, -18}, {-18, 0}, {18, 0}, {0, 0}};
    for (int arrow = 0; arrow < kArrowCount; ++arrow) {
      Image& image =
          AddImage(object, fmt::format("Drop{}", arrow), kArrowSpots[arrow], Vec2(kCell * 0.4f));
      image.sprite = SpriteNamed(kArrows[arrow]);
      // The fifth arrow has an empty sprite name, so its lookup gives null and it gets the ring.
      // An arrow whose sprite is not found would get the ring too.
      if (!image.sprite) {  // The last cell of a chain: a ring round the middle.
        image.sprite = SpriteNamed("ring_Yellow");
      }
      image.color = kArrowTint;
      view->arrows[arrow] = &image;
    }
    // Views are added in the order of the grid's list, because OnLateUpdate finds a cell's view by
    // its INDEX.
    m_cells.push_back(std::move(view));
  }
}

void EditorManager::CreatePalette() {
  const auto& buttons = PaletteButtons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    const Vec2 spot = kPaletteStart + PaletteGridSpot(i);
    Image& back = AddImage(Object(), buttons[i].name, spot, Vec2(kPaletteEntry));
    back.sprite = SpriteNamed("panel_inset");
    back.preserveAspect = false;
    back.borderScale = 0.4f;
    back.catchesPointer = true;
    // The list's place is passed relative to its button, so that every list opens at the same
    // spot. Button 12 lies at {241, 277} and gets {-41, -177}, which leads back to {200, 100}.
    back.Object().AddComponent<CompManager>().Init(buttons[i], kExtensionStart - spot);
  }
}

void EditorManager::CreateToggles() {
  constexpr const char* kRowObjects[kToggleRows] = {
      "DefaultDropSpawn",  "FoodDropSpawn",    "SpiralDropSpawn",    "DonutDropSpawn",
      "TimeBombDropSpawn", "MysteryDropSpawn", "ChameleonDropSpawn", "KeyDropSpawn"};
  SceneObject& groups = Box(Object(), "CheckGroups", {0, 0}, {0, 0});
  SceneObject& masters = Box(groups, "AllCheckGroups", {0, 0}, {0, 0});
  for (int row = 0; row < kToggleRows; ++row) {
    SceneObject& line = Box(groups, kRowObjects[row], {0, 0}, {0, 0});
    for (int column = 0; column < MatchDefine::MaxX; ++column) {
      const Vec2 spot = kToggleStart + Vec2(column * kTogglePitch, -row * kTogglePitch);
      Image& image = AddImage(line, fmt::format("Toggle{}", column), spot, Vec2(kToggle));
      image.catchesPointer = true;
      // Row and column are captured by value, since the loop variables are gone when the click
      // comes. The click flips the grid's working copy, and ShowToggles brings the new state to
      // the picture.
      image.Object().AddComponent<EditorPaletteInput>().onClick = [this, row, column](bool) {
        bool& on = m_grid->m_Toggles[row][column];
        on = !on;
      };
      m_toggles[row][column] = &image;
    }
    // The row's master switch stands just past the last column, set off by 6 more units.
    const Vec2 master =
        kToggleStart + Vec2(MatchDefine::MaxX * kTogglePitch + 6, -row * kTogglePitch);
    const std::string kind(EnumName(static_cast<TOGGLE_TYPE>(row)));
    Image& all = AddImage(masters, kind, master, Vec2(kToggle));
    all.sprite = SpriteNamed("icon_check");
    all.color = kSelected;
    all.catchesPointer = true;
    // A primary click turns the whole row on and a secondary click turns it off, whatever the
    // switches showed before.
    all.Object().AddComponent<EditorPaletteInput>().onClick = [this, row](bool isSecondary) {
      m_grid->clickAllCheckToggle(row, !isSecondary);
    };
    Text& name = AddLabel(groups, fmt::format("Name{}", row), master + Vec2(70, 0), {100, kToggle},
                          kLabelSize);
    name.format.align = TextAlign::Left;
    name.color = kCream;
    name.SetText(kRowNames[row]);
  }
  // Y grows upward here, so adding one pitch puts the axis switch a row above the first line, over
  // the master switches.
  const Vec2 axisSpot = kToggleStart + Vec2(MatchDefine::MaxX * kTogglePitch + 6, kTogglePitch);
  Image& axis = AddImage(groups, "ToggleSwitch", axisSpot, {52, kToggle});
  axis.sprite = SpriteNamed("button_blue");
  axis.preserveAspect = false;
  axis.borderScale = 0.3f;
  axis.catchesPointer = true;
  axis.Object().AddComponent<EditorPaletteInput>().onClick = [this](bool) {
    m_grid->SetAxis(!m_grid->ToggleOn);
  };
  ToggleSwitchText = &AddLabel(axis.Object(), "XroY", {0, 0}, {52, kToggle}, kLabelSize);
  ToggleSwitchText->color = kShown;

  Resources& resources = TheEngine().GetResources();
  const Template& button = resources.Get<Template>("Templates/Ui/ButtonBlue");
  constexpr float kButtonWidth = 108, kButtonHeight = 44;
  for (size_t i = 0; i < std::size(kActions); ++i) {
    SceneObject& object = button.Instantiate(Object());
    object.SetName(kActions[i].name);
    RectTransform& rect = *object.GetComponent<RectTransform>();
    rect.SetSize({kButtonWidth, kButtonHeight});
    // Four buttons stand in a row. Button 5 is column 1 of row 1, so it lies at x = 230 + 114 =
    // 344 and y = -230 - 50 = -280.
    rect.SetAnchoredPosition({230 + static_cast<float>(i % 4) * (kButtonWidth + 6),
                              -230 - static_cast<float>(i / 4) * (kButtonHeight + 6)});
    Text& label = *object.Find("Label")->GetComponent<Text>();
    label.format.fontSize = 20;
    label.format.minSize = 14;
    label.SetText(kActions[i].label);
    const std::string name = kActions[i].name;
    object.GetComponent<Button>()->onClick.Connect(*this, [this, name] { Act(name); });
  }
}

void EditorManager::Act(const std::string& action) {
  if (action == "NewStage") m_grid->NewStage();
  if (action == "RandomStage") m_grid->RandomStage(GameRandom());
  if (action == "RotStageX") m_grid->RotStage(RotType::X);
  if (action == "RotStageY") m_grid->RotStage(RotType::Y);
  if (action == "RotStageR") m_grid->RotStage(RotType::R);
  if (action == "RotDropX") m_grid->RotStage_Drop(RotType::X);
  if (action == "RotDropY") m_grid->RotStage_Drop(RotType::Y);
  if (action == "RotDropR") m_grid->RotStage_Drop(RotType::R);
}

// A press on a cell also dismisses the last message. The index must be on the board, as the cell
// is used without a null test; CreateCells hands out indices taken from the cells themselves. Any
// button that is not the secondary one paints as the left.
void EditorManager::CellPressed(int index, bool isSecondary, Vec2 position) {
  m_message.clear();
  m_grid->GetEBoard(index)->EventPointerDown(isSecondary ? MouseButton::Right : MouseButton::Left,
                                             position);
}

// The stage is written before anything is torn down. If writing fails with a DataError, the editor
// stays open with its palette and edits intact and shows the error.
void EditorManager::PlayGame() {
  try {
    WriteEditedStage(TheEngine().GetResources(), m_Stage, m_Set, m_grid->RecordToWrite());
  } catch (const DataError& error) {
    m_message = error.what();
    return;
  }
  Destory_Scene();
  TheEngine().RequestScene("Threematch");
}

void EditorManager::OnUpdate() {
  Input& input = TheEngine().GetInput();
  // Control is read before the wheel is handed on, so that ReadWheel sees this frame's key when it
  // chooses between a warp's pair number and a belt's end.
  m_grid->isControl = input.IsKeyHeld(Key::LeftControl);
  for (EBoard& cell : m_grid->m_ListEBoard) {
    if (cell.MouseOver) cell.ReadWheel(input.WheelDelta());
  }
  if (input.WasKeyPressed(Key::KeypadEnter)) PlayGame();
}

void EditorManager::OnLateUpdate() {
  for (const EBoard& cell : m_grid->m_ListEBoard) ShowCell(cell, *m_cells[cell.INDEX]);
  ShowToggles();
  ShowText();
}

// Shows one cell from its state alone. The layers come first, then the ground and the belt replace
// what the loop gave their pictures, and the piece, focus mark and arrows follow. Pictures are
// reused from frame to frame, so each branch that turns something on needs a counterpart that
// turns it off.
void EditorManager::ShowCell(const EBoard& cell, CellView& view) const {
  std::string words;
  for (int slot = 0; slot < kSlotCount; ++slot) {
    Image& image = *view.SlotImage(static_cast<Slot>(slot));
    const auto& layer = cell.Layer(static_cast<Slot>(slot));
    if (!layer) {
      image.SetEnabled(false);
      continue;
    }
    const Look look = LookOfLayer(layer->paneltype, layer->defence);
    ShowLook(image, look, nullptr);
    // The cell has one label for all its layers. Slots run from the bottom up, so the highest
    // layer with a word wins; an empty floor never gives one.
    if (!look.word.empty() && layer->paneltype != PanelType::Default_Empty) words = look.word;
  }
  // The ground: a chequer, a tile of its own, or nothing.
  Image& ground = *view.PanelD_Img;
  // Indexed by Ground, so the order must match that enum. Hidden maps to the empty name, which
  // gives a null sprite and so disables the picture.
  const char* const kGrounds[] = {"", kCellSprites.PanelD_Spr1, kCellSprites.PanelD_Spr2,
                                  kCellSprites.PanelD_Spr3, "drop_arrow_down"};
  ground.sprite = SpriteNamed(kGrounds[static_cast<int>(cell.m_Ground)]);
  ground.preserveAspect = false;
  // PanelD_Spr3 uses the same sprite as PanelD_Spr1, and the tint is what tells a tile from the
  // light squares.
  ground.color = cell.m_Ground == Ground::PanelD_Spr3 ? kTileTint : kShown;
  ground.SetEnabled(ground.sprite != nullptr);
  // This comes after the loop, so it replaces any word that a layer gave.
  if (cell.m_Ground == Ground::Own) words = "spawn";
  view.layerWord->SetText(words);

  Image& under = *view.PanelUn_Img;
  // The marker is hidden first and shown again only for a belt with a free end, so none is left
  // behind when the belt is erased or closed into a loop.
  view.PanelUn_Img_Sub->SetEnabled(false);
  if (cell.HasLayer(PanelType::ConveyerBelt)) {
    const BeltLook belt = BeltLookOf(cell.m_ConveyerBeltInfo);
    // The belt's shape depends on its two sides, so this replaces the sprite that the loop chose
    // from the layer's type.
    under.sprite =
        SpriteNamed(belt.isBend ? kCellSprites.ConveyerBelt2 : kCellSprites.ConveyerBelt1);
    under.Object().SetLocalAngles({belt.isFlipped ? 180.f : 0.f, 0, belt.rotationZ});
    if (belt.markerPosition && cell.m_ShowEndMarker) {
      view.PanelUn_Img_Sub->sprite = SpriteNamed(kCellSprites.ConveyerBelt3);
      view.PanelUn_Img_Sub->SetEnabled(true);
      view.PanelUn_Img_Sub->GetRect().SetAnchoredPosition(InCell(*belt.markerPosition));
      view.PanelUn_Img_Sub->Object().SetLocalAngles({0, 0, belt.markerRotationZ});
    }
  } else {
    // Without this, a layer painted where a belt had been would keep the belt's turn and flip.
    under.Object().SetLocalAngles({0, 0, 0});
  }

  // The top slot sits low in the cell, a warp's exit high.
  Image& top = *view.PanelT_Img;
  const auto& topLayer = cell.Layer(Slot::T);
  const bool isWarp = topLayer && (topLayer->paneltype == PanelType::Warp_In ||
                                   topLayer->paneltype == PanelType::Warp_Out);
  // In the cell's picture, -10 becomes 24 units above the middle and -70 becomes 24 below it.
  const Vec2 topSpot =
      topLayer && topLayer->paneltype == PanelType::Warp_Out ? Vec2(40, -10) : Vec2(40, -70);
  top.GetRect().SetAnchoredPosition(InCell(topSpot));
  view.PanelT_Text->SetText(isWarp ? std::to_string(cell.PanelT_Value) : "");
  view.PanelB_Text->SetText(cell.Layer(Slot::B) ? std::to_string(cell.PanelB_Value) : "");

  if (cell.Item_Comp) {
    ShowLook(*view.Item_Img, LookOfPiece(cell.Item_Comp->m_ItemType, cell.Item_Comp->m_ColorType),
             view.pieceWord);
  } else {
    // Both must be cleared, since a piece may have been shown by picture or by word.
    view.Item_Img->SetEnabled(false);
    view.pieceWord->SetText("");
  }
  view.Etc_Img->sprite = SpriteNamed("panel_inset");
  view.Etc_Img->SetEnabled(cell.m_HasFocus);

  for (int arrow = 0; arrow < kArrowCount; ++arrow) {
    // Two conditions must hold: SelectComp has made the arrows active for a drop entry, and the
    // cell's own directions include this arrow.
    view.arrows[arrow]->SetEnabled(cell.Drop_EBoard.isActive &&
                                   cell.Drop_EBoard.IsShown(static_cast<DropArrow>(arrow)));
  }
}

void EditorManager::ShowToggles() {
  for (int row = 0; row < kToggleRows; ++row) {
    for (int column = 0; column < MatchDefine::MaxX; ++column) {
      m_toggles[row][column]->sprite =
          SpriteNamed(m_grid->m_Toggles[row][column] ? "switch_on" : "switch_off");
    }
  }
  // X stands for the per-column lines and Y for the per-row ones.
  ToggleSwitchText->SetText(m_grid->ToggleOn ? "X" : "Y");
}

void EditorManager::ShowText() {
  m_textInfo->SetText(m_grid->TextInfo);
  m_messageText->SetText(m_message);
}
