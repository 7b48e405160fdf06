// The editor's side of stage files: which stage it opens, how it writes one, and the settings of
// the two scenes when the game runs as the editor.
#pragma once

#include <string>

#include "game/data/stage.h"

class Resources;

// The packed stage, or a new one when there is none. A stage the game refuses is a DataError.
Stage OpenStageForEditing(Resources& resources, int stage);

// Writes the stage's plain file, as the build packs it, and repacks it: over the packed stages
// in memory, so that the game plays it at once, and into the packed data folder when the editor
// has one, so that a later launch plays it too. A stage that the game would refuse is not
// written: the DataError says why, as does one for a file that cannot be written.
void WriteEditedStage(Resources& resources, int stage, int set, const Stage& record);

// From now on the editor scene edits `stage`, and the game scene plays it from the editor.
// `packedFolder` is the folder of packed data that the program loads; empty, a written stage is
// repacked in memory only.
void PrepareEditorMode(Resources& resources, int stage, const std::string& packedFolder = "");

constexpr char kEditorScene[] = "EditorMode";
