// Completes what a sketch says cell by cell, but a stage stores for several cells together.
#pragma once

struct Stage;

// Gives each stele its anchor, and a layer on every cell that it covers.
void LinkSteles(Stage& stage);

// Works out each belt cell's type, entry side and belt from the arrows.
void LinkBelts(Stage& stage);
