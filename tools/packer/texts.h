// The content that stays text: JSON is checked and copied; stages and tables become packed texts.
#pragma once

class Packing;

// Takes every JSON file that is left, so it runs after the steps that have JSON of their own.
void PackTexts(Packing& packing);
