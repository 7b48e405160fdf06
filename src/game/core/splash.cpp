/*
 * OnStart turns the logo object on and starts a routine, which waits before requesting the
 * "Threematch" scene.
 */
#include "game/core/splash.h"

#include "engine/engine.h"
#include "engine/scene/scene_fields.h"

void Splash::Describe(Fields& field) {
  field("googlelogo", googlelogo);
}

void Splash::OnStart() {
  googlelogo->SetActive(true);
  StartRoutine(CompanylogoStart());
}

Routine Splash::CompanylogoStart() {
  co_await Seconds(kLogoSeconds);
  TheEngine().RequestScene("Threematch");
}
