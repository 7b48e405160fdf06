// Plays keyframed clips on its object and those below, one state at a time (animator_graph.h):
//
//   "Animator": { "states": "Animations/Window" }    or the states themselves, written in place
//
// A state shows its first frame at once. It only borrows what it animates: when it is left, or the
// animator is disabled, those properties get their earlier values back. A clip that has ended
// writes nothing more, so tweens may take over.
//
// Every enabling starts afresh, in the default state and with all bools clear. Calls on a disabled
// or inactive animator are ignored; those from another component's OnEnable count, in any order.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_binding.h"
#include "engine/scene/component.h"

class Animator : public Component {
 public:
  // From its beginning, also when it is the current one. An unknown state is a DataError.
  void Play(std::string_view state);
  void Restart() { Play(m_state); }

  const std::string& StateName() const { return CurrentState().name; }
  // Of one pass, in seconds.
  float StateLength() const { return CurrentState().length; }
  // False once a clip has ended that neither loops nor leads on.
  bool IsPlaying() const { return IsSwitchedOn() && !m_hasEnded; }

  // A bool that no transition asks about is always clear, and setting it is a DataError.
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;

  void Describe(Fields& field) override;

 private:
  // A property that the current state animates.
  struct Channel {
    void Set(const KeyValue& value) const;

    const AnimatorGraph::Track* track;
    Handle<SceneObject> object;
    Component* holder;
    KeyValue earlierValue;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  const AnimatorGraph& Graph() const { return *m_binding.graph; }
  const AnimatorGraph::State& CurrentState() const { return Graph().states[m_state]; }
  // Unlike IsLive, already true while the enable hook is still to come.
  bool IsSwitchedOn() const;
  [[noreturn]] void FailMissing(std::string_view kind, std::string_view name) const;

  void Play(size_t state);
  void Enter(size_t state);
  void FollowTransition();
  void Advance();
  void BeginPass();

  void BorrowChannels();
  void Pose(float time);
  void RaiseEvents(int64_t elapsedTicks);

  AnimatorBinding m_binding;
  std::vector<bool> m_bools;
  std::vector<Channel> m_channels;
  size_t m_state = 0;
  size_t m_nextEvent = 0;
  int64_t m_passStartTick = 0;
  // Counts the passes begun or broken off. Events and "active" tracks run foreign code, which may
  // do either; whoever called that code compares the count, and stops.
  uint32_t m_pass = 0;
  bool m_hasEnded = false;
  bool m_mayTransit = false;
  bool m_isAdvancing = false;
};
