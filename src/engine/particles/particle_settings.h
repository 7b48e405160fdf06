// What a scene file says about a ParticleSystem; every field is optional.
//
//   "ParticleSystem": {
//     "burst": 8, "duration": 0.1, "lifetime": [0.5, 0.8],
//     "angle": [30, 150], "speed": [2, 4], "gravity": 12, "spin": [-400, 400],
//     "sprites": ["shard_a", "shard_b"], "frame": [0, 1], "size": [0.15, 0.3],
//     "colorOverLife": [[0.7, "#ffffff"], [1, "#ffffff00"]] }
//
// Times are seconds and angles degrees. Lengths are in the object's own units, so its scale scales
// the whole effect. "Over life" runs from 0 at a particle's birth to 1 at its death.
#pragma once

#include <optional>
#include <vector>

#include "engine/base/curve.h"
#include "engine/particles/gradient.h"
#include "engine/render/draw_list.h"

class Fields;

// Each particle draws its own value from it. In data it is a number or [min, max].
struct FloatRange {
  FloatRange(float value = 0) : min(value), max(value) {}
  FloatRange(float from, float to) : min(from), max(to) {}

  float At(float fraction) const { return min + (max - min) * fraction; }

  float min;
  float max;
};

// Particles born all at once.
struct ParticleBurst {
  float time = 0;
  int count = 0;
};

// A ribbon along the way that each particle came, narrowing and fading toward its tail.
struct ParticleTrail {
  void Describe(Fields& field);

  float time = 0.15f;              // How far back it reaches.
  float width = 1;                 // As a multiple of the particle's height.
  const Sprite* sprite = nullptr;  // Stretched along it, its right edge at the head.
  std::optional<Color> color;      // In place of the particle's, whose opacity still counts.
};

enum class ParticleSpace {
  Local,  // Particles move with the object.
  World,  // They stay behind when it moves.
};

struct ParticleSettings {
  void Describe(Fields& field);

  // When particles are born.

  bool playOnEnable = true;
  float delay = 0;
  float duration = 1;
  bool loop = false;
  bool prewarm = false;  // A loop starts as if it had long been running.
  float rate = 0;        // Births a second, the first at once.
  // A count, born at the start, or a list of [time, count] within the duration.
  std::vector<ParticleBurst> burst;
  int maxParticles = 256;  // While so many live, none is born.
  FloatRange lifetime = 1;

  // Where. A particle heads along an `angle` (0 is right, 90 up), and starts `radius` along that
  // heading from a point in the `box`. So a narrow angle makes a cone or an arc, one radius a ring,
  // and [0, radius] a disc.

  FloatRange angle{0, 360};
  bool evenly = false;  // A burst is spread over the angle in equal steps.
  FloatRange radius;
  Vec2 box{0};
  ParticleSpace space = ParticleSpace::Local;

  // How they move.

  FloatRange speed;   // Below zero they fly inward.
  float gravity = 0;  // Pulls down the screen, however the object is turned.
  float drag = 0;     // Speed decays at this rate a second: a particle coasts speed / drag far.
  FloatRange rotation;
  FloatRange spin;     // Degrees a second.
  FloatRange tumble;   // Degrees a second about its own x axis, like falling paper.
  bool align = false;  // Its x axis points the way it moves.
  float stretch = 0;   // It is longer along that axis by the way it moves in this time.

  // How they look.

  std::vector<const Sprite*> sprites;  // The frames of the sheet. With none, a plain square.
  FloatRange frame;                    // A fraction of the sheet: [0, 1] is any frame.
  std::optional<Curve> frameOverLife;  // Added to it. Past the end, the last frame shows.
  FloatRange size = 1;                 // The width; the height follows from the sprite.
  std::optional<Curve> sizeOverLife;   // Multiplies it.
  Color startColor = kWhite;
  std::vector<Color> palette;  // Each particle is tinted with one of these too.
  Gradient colorOverLife;      // And with this.
  Blend blend = Blend::Normal;
  std::optional<ParticleTrail> trail;
};
