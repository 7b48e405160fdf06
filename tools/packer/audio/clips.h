// Tunes and effect recipes become "Audio/<name>.ogg", and "Audio/catalog.json" gives each name's
// length in seconds.
#pragma once

class Packing;

void PackAudio(Packing& packing);
