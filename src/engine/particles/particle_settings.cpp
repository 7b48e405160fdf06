/*
 * Reads the particle settings and checks them, so that the code which emits and draws can count on
 * their ranges. Describe passes each field by name to Fields, and the ReadJson overloads here
 * parse ranges and bursts. The checks come after the fields, since some compare one field with
 * another.
 */
#include "engine/particles/particle_settings.h"

#include <fmt/core.h>

#include "engine/io/resources.h"
#include "engine/render/sprite.h"

namespace {

// Far beyond any real effect. They bound the work that a slip in a file can cause.
constexpr float kShortestTime = 0.01f;
constexpr float kLongestTime = 120;
constexpr int kMostParticles = 5000;

// A plain float turns into a range whose two ends are equal, so single numbers and ranges share
// this check. Both limits are themselves allowed.
void RequireWithin(Fields& field, std::string_view name, FloatRange value, FloatRange limits) {
  if (value.min >= limits.min && value.max <= limits.max) return;
  field.Require(false, fmt::format("{} must be from {} to {}", name, limits.min, limits.max));
}

}  // namespace

static void ReadJson(JsonValue json, FloatRange& range) {
  Vec2 ends;
  ReadJson(json, ends);
  if (ends.x > ends.y) json.Fail("expected the lower value first");
  range = {ends.x, ends.y};
}

static void ReadJson(JsonValue json, std::vector<ParticleBurst>& bursts) {
  const auto readCount = [](JsonValue count) {
    return static_cast<int>(count.AsInteger(0, kMostParticles));
  };
  if (json.IsNumber()) {
    // A burst of 8 is short for [[0, 8]].
    bursts = {{0, readCount(json)}};
    return;
  }
  // The list may hold bursts from an earlier reading, which the new ones replace.
  bursts.clear();
  for (size_t i = 0; i < json.ElementCount(); ++i) {
    const JsonValue entry = json.Element(i);
    ExpectElementCount(entry, 2);
    const float time = entry.Element(0).AsFloat();
    // Equal times pass, but 0, 0.5, 0.2 fails at the third entry. ParticleSystem::Co_Emit stops at
    // the first burst that is not yet due, so one out of order would come late.
    if (time < (i == 0 ? 0 : bursts.back().time)) entry.Fail("bursts go in order of time, from 0");
    bursts.push_back({time, readCount(entry.Element(1))});
  }
}

void ParticleTrail::Describe(Fields& field) {
  field("time", time);
  field("width", width);
  field("sprite", sprite);
  field("color", color);
  RequireWithin(field, "time", time, {kShortestTime, kLongestTime});
}

void ParticleSettings::Describe(Fields& field) {
  field("playOnEnable", playOnEnable);
  field("delay", delay);
  field("duration", duration);
  field("loop", loop);
  field("prewarm", prewarm);
  field("rate", rate);
  field("burst", burst);
  field("maxParticles", maxParticles);
  field("lifetime", lifetime);

  field("angle", angle);
  field("evenly", evenly);
  field("radius", radius);
  field("box", box);
  field("space", space);

  field("speed", speed);
  field("gravity", gravity);
  field("drag", drag);
  field("rotation", rotation);
  field("spin", spin);
  field("tumble", tumble);
  field("align", align);
  field("stretch", stretch);

  field("sprites", sprites);
  field("frame", frame);
  field("frameOverLife", frameOverLife);
  field("size", size);
  field("sizeOverLife", sizeOverLife);
  field("startColor", startColor);
  field("palette", palette);
  field("colorOverLife", colorOverLife);
  field("blend", blend);
  field("trail", trail);

  RequireWithin(field, "delay", delay, {0, kLongestTime});
  // A duration of 0 would be a divisor when a loop is prewarmed, and the bursts of a loop would
  // never get past the present.
  RequireWithin(field, "duration", duration, {kShortestTime, kLongestTime});
  // ParticleLife::At divides the age by the lifetime, so it must be above 0.
  RequireWithin(field, "lifetime", lifetime, {kShortestTime, kLongestTime});
  RequireWithin(field, "rate", rate, {0, kMostParticles});
  RequireWithin(field, "maxParticles", static_cast<float>(maxParticles), {1, kMostParticles});
  // The ends of the radius are squared for the draw by area, which would lose a minus sign. The
  // lower end is enough to check, as the upper is never less.
  field.Require(radius.min >= 0 && drag >= 0, "radius and drag cannot be below 0");
  // The last burst is the latest, so it speaks for the rest. With this, burst times never go back
  // from one cycle of a loop to the next.
  field.Require(burst.empty() || burst.back().time <= duration, "a burst lies past the duration");
}
