// The stage in play as one line of JSON. Scripts rely on its form: add fields, rename none.
//
//   {"step": "Wait", "moves": 19, "score": 180, "missions": [{"kind": "Red", "count": 7}],
//    "cells": [{"item": "Normal", "color": "RED",
//               "layers": [{"type": "Wafer_floor", "defence": 1}]}]}
//
// There are 81 cells, by index x + 9y. One with no piece has the item and colour "None". The layers
// are the cell's stack, from the bottom up.
#pragma once

#include <string>

std::string BoardReport();
