// The pieces that get in the way, and those that are collected.
#pragma once

#include "engine/base/handle.h"
#include "game/items/item.h"

class ParticleSystem;
class SceneObject;

// A blocker that no swap moves and no match takes: a burst beside it breaks it.
class DonutItem : public CountedItem<DonutItem> {
 public:
  void Brust(Action Complete) override;

 protected:
  void ReportToMissions() override;
};

// A blocker that swaps but never matches: a burst beside it breaks it.
class SpiralItem : public CountedItem<SpiralItem> {
 public:
  void Brust(Action Complete) override;

 protected:
  void ReportToMissions() override;
};

// A box that bursts like a plain piece of its colour, and then leaves the cell something drawn from
// the stage's weights. It takes no swap partner of its own.
class MysteryItem : public CountedItem<MysteryItem> {
 public:
  void Brust(Action Complete) override;
};
// A piece that takes another colour after every move. Its sprites are its six resting looks, then
// its six changing ones.
class ChameleonItem : public CountedItem<ChameleonItem> {
 public:
  void Brust(Action Complete) override;
  void SetColor(ColorType color) override;
  void Describe(Fields& field) override;

 private:
  // A glow in the colour. May be left out.
  Handle<ParticleSystem> Light;
};
// A piece that opens bottle cages: its burst sends a key to every cage on the board.
class KeyItem : public CountedItem<KeyItem> {
 public:
  void Brust(Action Complete) override;
};
// A food to be brought down to a cell that lets it leave the board. It has no colour: its kind is
// its look and its mission. Only that way does it burst with effect and sound.
class FoodItem : public CountedItem<FoodItem> {
 public:
  void Init(Board& board, ItemType type, ColorType color) override;
  void Brust(Action Complete) override { Complete(); }
  void Take(Action Complete) override;
  void Describe(Fields& field) override;

 protected:
  void ReportToMissions() override;

 private:
  Routine Co_Take(Action Complete);

  // Shown while the food is on the board. May be left out.
  Handle<SceneObject> m_Effect;
};
