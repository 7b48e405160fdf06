// One cell of a conveyor belt. A stage keeps it as JSON text in the belt layer's `addData`.
#pragma once

class Fields;

enum class ConveyerBeltType { Start, Mid, End };

// The sides of a cell, clockwise.
enum class ConveyerBeltDir { Left, Top, Right, Bottom };

constexpr ConveyerBeltDir Opposite(ConveyerBeltDir side) {
  return static_cast<ConveyerBeltDir>((static_cast<int>(side) + 2) % 4);
}

struct ConveyerBeltInfo {
  ConveyerBeltType Type = ConveyerBeltType::Start;
  ConveyerBeltDir Dir_In = ConveyerBeltDir::Left;
  ConveyerBeltDir Dir_Out = ConveyerBeltDir::Left;
  int WaropIndex = 0;  // What leaves an End comes back in at the Start with the same number.

  void Describe(Fields& field);
};
