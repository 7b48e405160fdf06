// The drafting book: hand-drawn board outlines (shapes), the places of a stage's ingredients
// (themes), grids of drop directions (drops) and the plan lines that put them together, one line
// to a stage. Every kind is read the same way, so that a file of any kind may hold entries of
// any other:
//
//   shape NAME | theme NAME | drops NAME    followed by nine rows of nine tokens
//   37 heart rings a=lolly2 mission=Red:25  a plan line (plan_line.h)
//
// A '#' starts a comment; in a grid's row, the comment comes after the nine tokens.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "drafting/plan_line.h"
#include "game/data/stage.h"

using DraftGrid = std::array<std::string, MatchDefine::CellCount>;

class DraftBook {
 public:
  // `file` names the text in errors. A DataError names the file and the line.
  void Read(std::string_view text, const std::string& file);

  // The plan line as a sketch (sketch.h), its ingredients laid on its shape.
  std::string Sketch(const PlanLine& plan) const;
  // The sketch as a stage. A DataError names the plan's file and line.
  Stage Draft(const PlanLine& plan) const;

  const std::vector<PlanLine>& Plans() const { return m_plans; }

 private:
  struct GridKind;
  void ReadPlan(std::string_view line, const std::string& place);
  const DraftGrid& Find(const std::map<std::string, DraftGrid>& grids, std::string_view kind,
                        const std::string& name) const;

  std::map<std::string, DraftGrid> m_shapes;
  std::map<std::string, DraftGrid> m_themes;
  std::map<std::string, DraftGrid> m_drops;
  std::vector<PlanLine> m_plans;
};

// Every *.txt file in the folder's shapes/, themes/, drops/ and plans/.
DraftBook ReadDraftBook(const std::filesystem::path& folder);

// Stages that are made by hand, and that a plan line may not claim.
bool IsHandMadeStage(int number);
