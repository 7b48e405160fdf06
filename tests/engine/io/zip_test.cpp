/*
 * Checks that packed archives and texts give either the right text or a DataError whose message
 * points to the source. Archives are made in memory by MakeZip, then read with a wrong password,
 * cut short, oversized or with altered flag bits.
 */
#include "engine/io/zip.h"

#include "engine/io/packed_text.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;

std::string ErrorOfReading(const std::string& archive, const std::string& password) {
  return DataErrorOf([&] { ReadZipText(archive, password, "a.zip"); });
}

// Among so many, some pass the check that opens an entry.
TEST(Zip, NoWrongPasswordYieldsText) {
  const std::string archive = MakeZip("a.txt", "1|short", "right");
  EXPECT_EQ(ReadZipText(archive, "right", "a.zip"), "1|short");
  for (int i = 0; i < 3000; ++i) {
    ASSERT_THAT(ErrorOfReading(archive, "wrong" + std::to_string(i)), HasSubstr("a.zip: "));
  }
}

TEST(Zip, RefusesCutAndOversizedArchives) {
  const std::string archive = MakeZip("a.txt", "some text", "pw");
  for (size_t length = 0; length < archive.size(); ++length) {
    EXPECT_NE(ErrorOfReading(archive.substr(0, length), "pw"), "") << length;
  }
  const std::string huge = MakeZip("a.txt", std::string(kMaxUnzippedBytes + 1, 'x'), "pw");
  EXPECT_THAT(ErrorOfReading(huge, "pw"), HasSubstr("too large"));
}

// Each flag of the entry's directory record set in turn, such as one for a kind of encryption
// that the archive does not use: the text or an error, and nothing left behind.
TEST(Zip, AnEntryWithOtherFlagsIsReadOrRefused) {
  const std::string archive = MakeZip("a.txt", "some text", "pw");
  // In a ZIP directory record the two flag bytes follow the signature and two version fields: 4 +
  // 2 + 2 = 8.
  const size_t flags = archive.find("PK\1\2") + 8;
  ASSERT_LT(flags + 1, archive.size());
  for (int bit = 0; bit < 16; ++bit) {
    std::string flagged = archive;
    flagged[flags + bit / 8] = static_cast<char>(flagged[flags + bit / 8] | 1 << bit % 8);
    try {
      EXPECT_EQ(ReadZipText(flagged, "pw", "a.zip"), "some text") << bit;
    } catch (const DataError& error) {
      EXPECT_THAT(error.what(), HasSubstr("a.zip: ")) << bit;
    }
  }
}

TEST(Zip, AnArchiveWithoutEntriesHasNoText) {
  // An end record alone, 4 + 18 = 22 bytes, is the smallest ZIP file there can be.
  EXPECT_EQ(ReadZipText("PK\5\6" + std::string(18, '\0'), "pw", "a.zip"), std::nullopt);
}

TEST(PackedText, ThePasswordIsHexadecimalUtf16) {
  // Low byte first: 4100 is U+0041, and the odd last digit is dropped. Below, 3cd8 70df is the
  // surrogate pair D83C DF70, which makes U+1F370.
  EXPECT_EQ(DecodeZipCode("4100f"), "A");
  EXPECT_EQ(DecodeZipCode("E9003cd870df"), "é🍰");
  for (const char* code : {"", "41", "4g00", "0000", "70df4100"}) {
    EXPECT_THAT(DataErrorOf([&] { DecodeZipCode(code); }), HasSubstr("zipCode")) << code;
  }
}

TEST(PackedText, CanBeReplacedWhileRunning) {
  Resources resources(DataFolder());
  EXPECT_EQ(ReadPackedText(resources, "Data/Stage/Draft"), std::nullopt);
  for (const std::string text : {"{}", ""}) {
    // The byte order mark must not reach the reader. On the second pass an empty text replaces the
    // first and still counts as a text.
    AddPackedText(resources, "Data/Stage/Draft", "\xEF\xBB\xBF" + text);
    EXPECT_EQ(ReadPackedText(resources, "Data/Stage/Draft"), text);
  }
}

}  // namespace
