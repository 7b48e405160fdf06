// A scrolling grid of any length that keeps objects only for the cells in view. Rows fill from the
// left, and follow one another from the view's start. An item that leaves the view is switched off
// and used again.
//
//   "GridView": { "item": "Templates/Cell", "itemSize": [150, 160], "columns": 4,
//                 "fromBottom": true, "startPadding": 40, "endPadding": 200 }
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ui/scroll_view.h"

class Template;

class GridView : public ScrollView {
 public:
  // Fills in an object from NewItem and returns it, or null to leave the cell empty. The grid puts
  // the object at the middle of its cell.
  using Provider = std::function<SceneObject*(GridView& grid, int index, int row, int column)>;

  void SetItems(int count, Provider provider);
  // For the provider: an item that is switched on, and may still show another index.
  SceneObject& NewItem();

  // Puts the item's row where the first row stands at offset 0, as far as the ends allow.
  void ScrollToItem(int index);
  // Asks the provider again. Each cell gets its own object back, which stays on meanwhile.
  void RefreshShownItems();
  // Null for a cell out of view.
  SceneObject* ShownItem(int index) const;

  void Describe(Fields& field) override;

 private:
  void OnScrolled() override;
  void Show(int index);
  void Recycle(SceneObject* item);
  Vec2 CellCenter(int row, int column) const;

  const Template* m_item = nullptr;
  Vec2 m_itemSize;
  int m_columns = 1;
  float m_startPadding = 0;
  float m_endPadding = 0;
  // How far items draw above and below their cells; they count as in view for that much longer.
  float m_overhang = 0;

  int m_count = 0;
  Provider m_provider;
  std::map<int, Handle<SceneObject>> m_shown;
  std::vector<Handle<SceneObject>> m_spare;
  // The item of the cell that the provider is being asked for.
  Handle<SceneObject> m_lent;
};
