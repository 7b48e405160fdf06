// Lets a routine wait for a callback:
//
//   const Completion landed;
//   tween::Move(piece, target, kFlightTime).OnComplete(landed.Callback());
//   co_await landed.Wait();
//
// The callback stays safe to call after the routine has ended.
#pragma once

#include <memory>

#include "engine/base/action.h"
#include "engine/scene/routine.h"

class Completion {
 public:
  Action Callback() const {
    return [isDone = m_isDone] { *isDone = true; };
  }

  // Takes no time when the callback has been called already.
  Routine Wait() const {
    while (!*m_isDone) co_await NextFrame();
  }

 private:
  std::shared_ptr<bool> m_isDone = std::make_shared<bool>(false);
};
