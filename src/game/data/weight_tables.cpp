/*
 * Reads the weight tables and sums each row. Describe checks the weights but leaves the totals
 * alone, so InitTotal must run after the rows are filled or changed.
 */
#include "game/data/weight_tables.h"

#include <numeric>

#include <fmt/core.h>

#include "engine/io/fields.h"

namespace {

// Keeps a row's total within an int.
constexpr int kMaxWeight = 1'000'000;

void DescribeWeights(Fields& field, auto& rows) {
  field("List_Prob", rows);
  for (size_t row = 0; row < rows.size(); ++row) {
    const auto [least, most] = std::ranges::minmax(rows[row]);
    field.Require(least >= 0 && most <= kMaxWeight,
                  fmt::format("List_Prob[{}]: expected weights from 0 to {}", row, kMaxWeight));
  }
}

// Fits an int once the weights have passed the check above: 22 mystery weights of at most
// 1,000,000 give 22,000,000.
int Sum(const auto& weights) {
  return std::accumulate(weights.begin(), weights.end(), 0);
}

}  // namespace

void MysteryData::InitTotal() {
  for (int row = 0; row < kRowCount; ++row) {
    const Row& weights = List_Prob[row];
    total[row] = Sum(weights);
    // Zeroed first because the loop adds to it; a second call would otherwise double it.
    totalonlyItem[row] = 0;
    for (size_t column = 0; column < weights.size(); ++column) {
      if (IsOnlyItem(static_cast<MysteryItemType>(column))) totalonlyItem[row] += weights[column];
    }
  }
}

void MysteryData::Describe(Fields& field) {
  DescribeWeights(field, List_Prob);
}

void S_TreeData::InitTotal() {
  for (int row = 0; row < kRowCount; ++row) total[row] = Sum(List_Prob[row]);
}

void S_TreeData::Describe(Fields& field) {
  DescribeWeights(field, List_Prob);
}
