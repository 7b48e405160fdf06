// Drawings become textures under "Art/", and the catalogue that says where each sprite lies.
#pragma once

class Packing;

void PackArt(Packing& packing);
