/*
 * Checks that colour, strike and link tags are taken out of a text and kept as marks on its
 * characters, while anything else stays in view.
 */
#include "engine/text/markup.h"

#include "support/engine_test.h"

namespace {

TEST(MarkupTest, TagsNestAndEndWhereTheyAreClosed) {
  const MarkedText text(
      "a<color=#ff0000>é<s><color=#0000ff>c</color>d</s></color><a href=x/?q=1>e</a>f");
  ASSERT_EQ(text.Plain(), "aécdef");

  EXPECT_FALSE(text.MarksAt(0).color);
  EXPECT_EQ(text.MarksAt(1).color, Color(1, 0, 0, 1));
  EXPECT_FALSE(text.MarksAt(1).isStruck);
  // Positions count bytes: é takes 1 and 2, so c is at 3 and f at 6.
  EXPECT_EQ(text.MarksAt(3).color, Color(0, 0, 1, 1));
  EXPECT_EQ(text.MarksAt(4).color, Color(1, 0, 0, 1));
  EXPECT_TRUE(text.MarksAt(4).isStruck);
  EXPECT_FALSE(text.MarksAt(5).color);
  EXPECT_EQ(text.MarksAt(5).link, "x/?q=1");
  EXPECT_FALSE(text.MarksAt(6).link);
}

TEST(MarkupTest, WhatIsNotASoundTagShowsAsItWasWritten) {
  for (const char* source : {"", "<", "1 < 2 > 0", "<b>x</b>", "<s>x", "x</s>", "<s>x</a>",
                             "<color=red>x</color>", "<color=#12>x</color>", "<a href=x</a>"}) {
    EXPECT_EQ(MarkedText(source).Plain(), source);
  }
  EXPECT_EQ(MarkedText("<<s>x</s>>").Plain(), "<x>");
  // The s closes while the link inside it is still open, so the link's tags stay as text.
  EXPECT_EQ(MarkedText("<s><a href=y>x</s></a>").Plain(), "<a href=y>x</a>");
  // The length is given because the text holds a zero byte.
  EXPECT_EQ(MarkedText(std::string("a\xff\0b", 4)).Plain(), "a\uFFFD\uFFFDb");
}

}  // namespace
