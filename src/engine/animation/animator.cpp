/*
 * Runs the current state's clip and moves between states. Each update poses the channels for the
 * ticks gone by, raises the events that are due, and then looks for a transition. Entering a state
 * first settles which properties are borrowed, handed on or given back, and then shows the first
 * frame. Writing a property or raising an event can call back into this class, so m_pass is
 * compared after such steps before any state is used again.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/animation/animated_property.h"
#include "engine/scene/clock.h"
#include "engine/scene/scene_fields.h"

void Animator::Play(std::string_view state) {
  const auto index = Graph().FindState(state);
  // The name is checked before the switch, so a wrong one throws even while the animator is off.
  if (!index) FailMissing("state", state);
  Play(*index);
}

void Animator::Play(size_t state) {
  if (!IsSwitchedOn()) return;
  m_state = state;
  if (!IsLive()) return;  // OnEnable will enter it.
  Enter(state);
  FollowTransition();
}

void Animator::SetBool(std::string_view name, bool value) {
  const auto index = Graph().FindBool(name);
  // An unknown bool counts as clear already, so clearing it does nothing.
  if (!index && value) FailMissing("bool", name);
  if (!index || !IsSwitchedOn()) return;

  m_bools[*index] = value;
  // Stays set when the transition cannot be followed now, and OnUpdate then catches up.
  m_mayTransit = true;
  // A bool that an event changes waits for the other events of that frame.
  if (!m_isAdvancing) FollowTransition();
}

bool Animator::GetBool(std::string_view name) const {
  const auto index = Graph().FindBool(name);
  return index && m_bools[*index];
}

void Animator::Describe(Fields& field) {
  field("states", m_binding);
  field.Require(m_binding.graph, "an animator needs states");
  m_bools.resize(Graph().bools.size());
}

void Animator::OnEnable() {
  Play(m_state);
}

void Animator::OnDisable() {
  // Comes first, so that a Pose or RaiseEvents still on the stack stops. The channels are likewise
  // taken out of the member before they are written, since a write may lead back here.
  ++m_pass;
  m_state = 0;
  m_hasEnded = false;
  m_bools.assign(m_bools.size(), false);
  for (const Channel& channel : std::exchange(m_channels, {})) channel.Set(channel.earlierValue);
}

void Animator::OnUpdate() {
  if (!m_hasEnded) {
    m_isAdvancing = true;
    Advance();
    m_isAdvancing = false;
  }
  // Asked for an ended clip too, as a bool may still lead out of its last frame.
  if (m_mayTransit) FollowTransition();
}

bool Animator::IsSwitchedOn() const {
  return IsEnabled() && Object().IsActive();
}

void Animator::FailMissing(std::string_view kind, std::string_view name) const {
  throw DataError(fmt::format("{}: the animator of \"{}\" has no {} \"{}\"", Graph().source,
                              Object().Name(), kind, name));
}

void Animator::Enter(size_t state) {
  m_state = state;
  m_hasEnded = false;
  // The bools may already satisfy a transition of the new state. The next update looks for it,
  // unless Play does so at once.
  m_mayTransit = true;
  const uint32_t pass = ++m_pass;
  BorrowChannels();
  // If giving a property back led to another Enter, that one has begun its own pass, and this one
  // must not touch it.
  if (pass == m_pass) BeginPass();
}

// One at a time, so that states which lead to each other cannot hang the game.
void Animator::FollowTransition() {
  if (!IsLive()) return;
  m_mayTransit = false;

  const auto holds = [this](const AnimatorGraph::Transition& transition) {
    return m_bools[transition.boolIndex] == transition.wanted;
  };
  for (const auto* transitions : {&Graph().fromAnyState, &CurrentState().transitions}) {
    const auto transition = std::ranges::find_if(*transitions, holds);
    // Only the first transition that holds counts in each list. If it leads to the current state,
    // the search moves on to the next list: in "Close", a general "CLOSING": "Close" does not
    // restart the clip.
    if (transition != transitions->end() && transition->state != m_state) {
      return Enter(transition->state);
    }
  }
}

void Animator::Advance() {
  const AnimatorGraph::State& state = CurrentState();
  const int64_t elapsed = Clock::Tick() - m_passStartTick;
  const bool isLastFrame = elapsed >= Clock::TicksFor(state.length);
  const uint32_t pass = m_pass;

  // A late update may overshoot the end, so the last frame is posed at exactly the length.
  Pose(isLastFrame ? state.length : static_cast<float>(elapsed) / Clock::kTicksPerSecond);
  // An event at the very end is still raised here, before the clip repeats or the state is left.
  if (pass == m_pass) RaiseEvents(elapsed);
  if (pass != m_pass || !isLastFrame) return;

  if (state.loop) {
    // The channels keep their earlier values through a loop, so offsets do not add up from one
    // pass to the next.
    BeginPass();
  } else if (state.next) {
    Enter(*state.next);
  } else {
    m_hasEnded = true;
  }
}

void Animator::BeginPass() {
  m_passStartTick = Clock::Tick();
  m_nextEvent = 0;
  Pose(0);
}

// What the last state animated too is handed straight on, or an object that both keep active would
// be switched off and on again.
void Animator::BorrowChannels() {
  const uint32_t pass = m_pass;
  const auto& tracks = CurrentState().tracks;
  const auto& objects = m_binding.states[m_state].objects;
  const auto trackFor = [&](const Channel& channel) {
    return std::ranges::find(tracks, channel.track->address, &AnimatorGraph::Track::address);
  };

  // A channel whose address the new state also animates moves over with its earlierValue. If alpha
  // was 1 before the first state, it returns to 1 however many states hand it on. Clearing the
  // object in the old copy keeps the loop below from restoring it.
  std::vector<Channel> given = std::exchange(m_channels, {});
  for (Channel& channel : given) {
    const auto track = trackFor(channel);
    if (track == tracks.end()) continue;
    channel.track = &*track;
    m_channels.push_back(channel);
    channel.object = nullptr;
  }
  // Must precede the reading of new earlier values. When "position" is left for "x", x has to be
  // read from the restored position, not from the animated one.
  for (const Channel& channel : given) channel.Set(channel.earlierValue);
  if (pass != m_pass) return;

  for (size_t i = 0; i < tracks.size(); ++i) {
    if (!objects[i] || std::ranges::count(m_channels, &tracks[i], &Channel::track) > 0) continue;
    const AnimatedProperty::Access& access = tracks[i].property->access;
    Component* holder = access.holder.find ? access.holder.find(*objects[i]) : nullptr;
    m_channels.push_back({&tracks[i], objects[i], holder, access.get(*objects[i], holder)});
  }
  // Tracks lie in one vector, so ordering by pointer restores the order of the data. Where two
  // tracks write the same value, the later one wins.
  std::ranges::sort(m_channels, {}, &Channel::track);
}

void Animator::Pose(float time) {
  const uint32_t pass = m_pass;
  // The count is compared before m_channels is touched, since the last Set may have replaced the
  // list.
  for (size_t i = 0; pass == m_pass && i < m_channels.size(); ++i) {
    const Channel& channel = m_channels[i];
    const KeyValue value = channel.track->keys.At(time);
    const bool isOffset = channel.track->property->isOffset;
    // With an earlier value of (100, 20), an offset key of (0, -5) gives (100, 15).
    channel.Set(isOffset ? AddScaled(channel.earlierValue, value, 1) : value);
  }
}

void Animator::RaiseEvents(int64_t elapsedTicks) {
  const uint32_t pass = m_pass;
  const auto& events = CurrentState().events;
  while (pass == m_pass && m_nextEvent < events.size() &&
         Clock::TicksFor(events[m_nextEvent].time) <= elapsedTicks) {
    // The index moves on before the call. A handler that restarts the clip sets it to 0, and a
    // later increment would skip the first event.
    const BoundHandler& handler = m_binding.states[m_state].handlers[m_nextEvent++];
    if (handler.owner) handler.call();
  }
}

void Animator::Channel::Set(const KeyValue& value) const {
  // The object is null when it was handed on, or when the handle no longer refers to one.
  if (object) track->property->access.set(*object, holder, value);
}
