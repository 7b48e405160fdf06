#include "engine/base/small_vector.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::vector<int> Values(const SmallVector<std::unique_ptr<int>>& list) {
  std::vector<int> values;
  for (const auto& element : list) values.push_back(*element);
  return values;
}

// Every change is made to a std::vector too, which the list must match after each: across the
// step from one element in place to an array, and as the array grows again.
TEST(SmallVectorTest, MatchesAVectorThroughEveryChange) {
  enum class Op { Append, InsertFront, InsertMiddle, EraseFront, EraseBack };
  const Op ops[] = {Op::Append,       Op::EraseBack,  Op::InsertFront,  Op::Append,
                    Op::InsertMiddle, Op::EraseFront, Op::Append,       Op::Append,
                    Op::InsertFront,  Op::Append,     Op::InsertMiddle, Op::EraseBack,
                    Op::EraseFront,   Op::EraseFront, Op::EraseFront,   Op::EraseFront,
                    Op::EraseBack,    Op::EraseBack};
  SmallVector<std::unique_ptr<int>> list;
  std::vector<int> expected;
  int next = 0;
  for (const Op op : ops) {
    const size_t middle = expected.size() / 2;
    switch (op) {
      case Op::Append:
        list.emplace_back(std::make_unique<int>(next));
        expected.push_back(next);
        break;
      case Op::InsertFront:
        list.insert(list.begin(), std::make_unique<int>(next));
        expected.insert(expected.begin(), next);
        break;
      case Op::InsertMiddle:
        list.insert(list.begin() + middle, std::make_unique<int>(next));
        expected.insert(expected.begin() + static_cast<ptrdiff_t>(middle), next);
        break;
      case Op::EraseFront:
        list.erase(list.begin());
        expected.erase(expected.begin());
        break;
      case Op::EraseBack:
        list.erase(list.end() - 1);
        expected.pop_back();
        break;
    }
    ++next;
    ASSERT_EQ(Values(list), expected) << "after step " << next;
    ASSERT_EQ(list.size(), expected.size());
  }
  EXPECT_TRUE(list.empty());
}

// An element may be made from one already in the list, even when that makes the list move.
TEST(SmallVectorTest, AnElementMadeFromAnotherSurvivesTheMove) {
  SmallVector<int*> list;
  int a = 1;
  list.push_back(&a);
  list.emplace_back(list.front());
  list.emplace_back(list.back());
  ASSERT_EQ(list.size(), 3u);
  for (int* element : list) EXPECT_EQ(element, &a);
}

}  // namespace
