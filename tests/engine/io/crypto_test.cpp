/*
 * Checks hashing, key derivation, Base64 and AES against fixed results, by round trips and with
 * malformed input, for which the functions return nullopt.
 */
#include "engine/io/crypto.h"

#include <gtest/gtest.h>

namespace {

const std::string kKey(kAesKeyBytes, 'k');
const std::string kIv(kAesBlockBytes, 'v');

// The expected values are the openssl command's.
TEST(Crypto, AgreesWithKnownValues) {
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(Base64Encode(Pbkdf2HmacSha1("password", "saltsalt", 1000, 16)),
            "6f6/9Uv85mj94wGsyFVjzA==");
  EXPECT_EQ(Base64Encode(*AesEncrypt("sixteen letters!", kKey, kIv)),
            "kGoe0pH3iMaKyDyGMnQraFy7THZNnc6VAW9CXAXzDRc=");
}

TEST(Crypto, RoundTripsEveryPaddingLength) {
  // Lengths from zero to three whole blocks meet each possible amount of padding. Zero bytes would
  // expose code that stops at a terminator.
  for (std::string plain; plain.size() <= 3 * kAesBlockBytes; plain += '\0') {
    EXPECT_EQ(Base64Decode(Base64Encode(plain)), plain);
    EXPECT_EQ(AesDecrypt(*AesEncrypt(plain, kKey, kIv), kKey, kIv), plain);
  }
}

TEST(Crypto, BadInputGivesNothing) {
  for (const char* text :
       {"Q", "QQ=", "=", "====", "Q===", "QQ==QQ==", "QU*D", " QUJD", "\xff\xff=="}) {
    EXPECT_EQ(Base64Decode(text), std::nullopt) << text;
  }
  const std::string cipher = *AesEncrypt("sixteen letters!", kKey, kIv);
  // The 16-byte text gains a whole block of padding, making 32 bytes. Cut to 16, it ends in '!',
  // which is 33 and no valid padding length; 17 is not a whole number of blocks.
  for (const size_t length : {size_t{0}, kAesBlockBytes, kAesBlockBytes + 1}) {
    EXPECT_EQ(AesDecrypt(cipher.substr(0, length), kKey, kIv), std::nullopt) << length;
  }
  EXPECT_EQ(AesEncrypt("text", "short key", kIv), std::nullopt);
}

}  // namespace
