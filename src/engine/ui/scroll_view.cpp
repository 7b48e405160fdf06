/*
 * Slides a content rectangle along y inside a clipped view. Dragging, the wheel and coasting all
 * change m_travel, the offset without resistance; Offset bends whatever lies beyond the ends, and
 * PlaceContent turns that into the content's local position. Each late update first reacts to
 * changed sizes, then either measures the speed of a drag or lets the content coast on with it.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_fields.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace {

// In canvas units.
constexpr float kWheelStep = 120;
constexpr float kMaxStretch = 240;
constexpr float kRestOvershoot = 0.5f;

// In canvas units per second.
constexpr float kRestSpeed = 8;
constexpr float kCatchSpeed = 200;
constexpr float kMaxSpeed = 8000;

// What is left after one tick.
constexpr float kSpeedKept = 0.965f;
constexpr float kSpeedKeptBeyondEnd = 0.6f;
constexpr float kSpeedKeptInDrag = 0.6f;
constexpr float kOvershootKept = 0.82f;

// Follows at half speed at first, and ever less as it nears the limit.
float Stretch(float overshoot) {
  // An overshoot of 480 shows as 240 * 480 / 960 = 120. The sign is kept, so both ends behave
  // alike.
  return kMaxStretch * overshoot / (std::abs(overshoot) + 2 * kMaxStretch);
}

}  // namespace

float ScrollView::Offset() const {
  const float overshoot = Overshoot();
  // The first two terms are the travel clamped to the ends: 1480 with a maximum of 1000 gives 1000
  // + 120.
  return m_travel - overshoot + Stretch(overshoot);
}

float ScrollView::MaxOffset() const {
  // Content shorter than the view gives 0, which keeps the clamps on this range valid.
  return std::max(0.f, m_content->Size().y - ViewHeight());
}

void ScrollView::ScrollTo(float offset) {
  m_travel = std::clamp(offset, 0.f, MaxOffset());
  m_speed = 0;
  PlaceContent();
}

void ScrollView::Describe(Fields& field) {
  field("content", m_content);
  field("fromBottom", m_fromBottom);
  // PlaceContent works out the content's position in this object's space, which holds only for a
  // direct child.
  field.Require(!m_content || m_content->Object().Parent() == &Object(),
                "the content must be a child");
}

void ScrollView::OnCreate() {
  m_view = &Object().GetOrAddComponent<RectTransform>();
  CatchPointerOn(Object());
  Object().GetOrAddComponent<RectMask>();
  if (!m_content) m_content = &Object().AddChild("Content").AddComponent<RectTransform>();
}

float ScrollView::ViewHeight() const {
  return m_view->Size().y;
}

float ScrollView::YFromStart(const RectTransform& rect, float distance) const {
  return m_fromBottom ? rect.LocalRect().min.y + distance : rect.LocalRect().max.y - distance;
}

// The travel is kept, so a view disabled while stretched springs back once it is updated again.
void ScrollView::OnDisable() {
  m_isDragged = false;
  m_speed = 0;
}

void ScrollView::OnLateUpdate() {
  if (ViewHeight() != m_placedViewHeight || m_content->Size().y != m_placedContentHeight) {
    // Clamps the travel to the new ends and drops any speed. The recorded sizes start at 0, so
    // this also makes the first placement.
    ScrollTo(m_travel);
  }
  if (m_isDragged) {
    MeasureSpeed();
  } else if (m_speed != 0 || Overshoot() != 0) {
    Coast();
  }
}

// A press that catches a running list is not meant for the button that happens to be under it.
bool ScrollView::OnGrab() {
  // The list stops even when the answer is false.
  return std::abs(std::exchange(m_speed, 0)) > kCatchSpeed;
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
  m_isDragged = true;
  m_pointerY = LocalY(event.position);
  m_draggedInTick = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const float y = LocalY(event.position);
  // Local y grows upwards, so dragging up by 30 adds 30 to the travel, or takes 30 off when the
  // start is at the bottom.
  const float distance = (y - std::exchange(m_pointerY, y)) * Forward();
  m_travel += distance;
  m_draggedInTick += distance;
  PlaceContent();
}

void ScrollView::OnWheel(float notches) {
  // Goes through ScrollTo, so the wheel cannot stretch the content and ends any coasting.
  ScrollTo(m_travel - notches * kWheelStep * Forward());
}

void ScrollView::MeasureSpeed() {
  // Sums up all drag events of the tick. A finger held still gives 0, so the speed fades before
  // release and the list is not flung.
  const float latest = std::exchange(m_draggedInTick, 0) / Clock::kTickSeconds;
  // Keeps 0.6 of the old speed: 1000 before and 500 now give 600 + 200 = 800.
  m_speed = std::clamp(glm::mix(latest, m_speed, kSpeedKeptInDrag), -kMaxSpeed, kMaxSpeed);
}

void ScrollView::Coast() {
  m_travel += m_speed * Clock::kTickSeconds;
  const float overshoot = Overshoot();
  // Pulls back 18% of the overshoot: 100 leaves 82.
  m_travel -= overshoot * (1 - kOvershootKept);
  m_speed *= overshoot == 0 ? kSpeedKept : kSpeedKeptBeyondEnd;

  if (std::abs(m_speed) < kRestSpeed && std::abs(overshoot) < kRestOvershoot) {
    // Clamps away the last remnant and zeroes the speed, so that OnLateUpdate stops coasting.
    ScrollTo(m_travel);
  } else {
    PlaceContent();
  }
}

void ScrollView::PlaceContent() {
  m_placedViewHeight = ViewHeight();
  m_placedContentHeight = m_content->Size().y;

  Vec3 position = m_content->Object().LocalPosition();
  // Puts the content's point at Offset on the view's start. With the view's top at 300, the
  // content's at 500 and an offset of 120, y is 300 - 380 = -80.
  position.y = YFromStart(*m_view, 0) - YFromStart(*m_content, Offset());
  m_content->Object().SetLocalPosition(position);
  OnScrolled();
}

float ScrollView::Overshoot() const {
  return m_travel - std::clamp(m_travel, 0.f, MaxOffset());
}

float ScrollView::LocalY(Vec2 screenPoint) const {
  const Camera& camera = Object().GetComponentInParents<Overlay>()->GetCamera();
  // Measured in the view's own space, which scrolling does not move.
  return Object().LocalToWorld().Unmap(camera.ScreenToWorld(screenPoint)).y;
}
