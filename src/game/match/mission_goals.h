// The goals that follow from a stage's board.
#pragma once

struct Stage;

// Puts a stele mission first where the board has steles and the list has none, and sets the count
// of every mission that asks for all there is of something. A family that is switched off keeps the
// counts of its file.
void CompleteMissions(Stage& stage);
