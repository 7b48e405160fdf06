// Measures the MIDI files that abc2midi writes.
#pragma once

#include <string_view>

// The musical length, closing rests and changes of tempo included, to the nearest 32nd note.
double MidiSeconds(std::string_view midi);
