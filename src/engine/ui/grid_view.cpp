/*
 * Shows a long list through few objects. Scrolling works out which cells are in view, recycles the
 * items of the others, and asks the provider to fill the new ones. The provider gets its object
 * from NewItem, with m_lent carrying it between Show and NewItem.
 */
#include "engine/ui/grid_view.h"

#include <cmath>

#include "engine/scene/scene_fields.h"
#include "engine/ui/rect_transform.h"

void GridView::SetItems(int count, Provider provider) {
  for (const auto& [index, item] : std::exchange(m_shown, {})) Recycle(item);
  m_count = std::max(0, count);
  m_provider = std::move(provider);

  // Rows are rounded up: 10 items in 4 columns make 3 rows.
  const Vec2 cells(m_columns, (m_count + m_columns - 1) / m_columns);
  Content().SetSize(cells * m_itemSize + Vec2(0, m_startPadding + m_endPadding));
  ScrollTo(Offset());
}

SceneObject& GridView::NewItem() {
  // Spare handles whose object is gone are dropped on the way. If an item is already lent, as in a
  // refresh, that one is returned.
  for (; !m_lent && !m_spare.empty(); m_spare.pop_back()) m_lent = m_spare.back();
  if (!m_lent) m_lent = &m_item->InstantiateInactive(Content().Object());
  m_lent->SetActive(true);
  return *m_lent;
}

void GridView::ScrollToItem(int index) {
  ScrollTo(static_cast<float>(index / m_columns) * m_itemSize.y);
}

void GridView::RefreshShownItems() {
  for (const auto& [index, item] : std::map(m_shown)) Show(index);
}

SceneObject* GridView::ShownItem(int index) const {
  const auto cell = m_shown.find(index);
  return cell == m_shown.end() ? nullptr : cell->second.Get();
}

void GridView::Describe(Fields& field) {
  ScrollView::Describe(field);
  field("item", m_item);
  field("itemSize", m_itemSize);
  field("columns", m_columns);
  field("startPadding", m_startPadding);
  field("endPadding", m_endPadding);
  field("overhang", m_overhang);
  field.Require(m_item, "an item template is needed");
  field.Require(m_itemSize.x >= 1 && m_itemSize.y >= 1, "itemSize must be at least 1");
  field.Require(m_columns > 0, "columns must be above 0");
}

void GridView::OnScrolled() {
  const auto rowAt = [&](float distance) {
    // With rows 160 high, a start padding of 40, no overhang, offset 400 and a view of 800, rows
    // 2.25 to 7.25 are in view, so rows 2 to 7 are shown.
    const float row = (Offset() + distance - m_startPadding) / m_itemSize.y;
    return std::clamp(row, 0.f, static_cast<float>(m_count));
  };
  const int firstRow = static_cast<int>(rowAt(-m_overhang));
  const int endRow = static_cast<int>(std::ceil(rowAt(ViewHeight() + m_overhang)));
  const int first = firstRow * m_columns;
  const int end = std::min(m_count, endRow * m_columns);

  // Walks a copy, since erasing would invalidate the entry being visited. Leaving items are
  // recycled first, so that the new cells below can use them.
  for (const auto& [index, item] : std::map(m_shown)) {
    if (index >= first && index < end) continue;
    m_shown.erase(index);
    Recycle(item);
  }
  for (int index = first; index < end; ++index) {
    if (!m_shown.contains(index)) Show(index);
  }
}

void GridView::Show(int index) {
  const int row = index / m_columns;
  const int column = index % m_columns;
  // Lends the cell's present object, or null for a new cell. An item that the provider took but
  // did not return goes back to the spares.
  m_lent = m_shown[index];
  SceneObject* item = m_provider(*this, index, row, column);
  if (SceneObject* lent = std::exchange(m_lent, nullptr); lent != item) Recycle(lent);

  // A null is stored too, so scrolling does not ask again for an empty cell while it stays in
  // view.
  m_shown[index] = item;
  if (item) item->SetLocalPosition({CellCenter(row, column), 0});
}

void GridView::Recycle(SceneObject* item) {
  if (!item) return;
  item->SetActive(false);
  m_spare.push_back(item);
}

Vec2 GridView::CellCenter(int row, int column) const {
  const Vec2 fromCorner = (Vec2(column, row) + 0.5f) * m_itemSize;
  return {Content().LocalRect().min.x + fromCorner.x,
          YFromStart(Content(), m_startPadding + fromCorner.y)};
}
