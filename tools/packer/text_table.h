// Joins the files of the languages, "<code>.txt" with lines "number|text", into the game's text
// table: a row for each English text, holding its number and then a column for each language.
#pragma once

#include <string>
#include <vector>

class Packing;
struct Source;

std::string JoinTextTable(Packing& packing, const std::vector<Source>& languages);
