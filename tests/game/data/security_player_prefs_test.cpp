/*
 * Checks how typed values are turned into the names and texts that the plain preferences hold. A
 * name is a digest of the key, and a value is encrypted together with a digest of its own text.
 * Reading reverses this and falls back to the caller's default when a step fails or the type
 * differs. The tests therefore also reach into the plain store, past the typed calls, to compare
 * or alter entries.
 */
#include "game/data/security_player_prefs.h"

#include "engine/io/crypto.h"
#include "engine/io/files.h"
#include "engine/io/settings.h"
#include "support/engine_test.h"
#include "support/shell.h"

namespace {

using Prefs = SecurityPlayerPrefs;
using SecurityPlayerPrefsTest = EngineTest;

TEST_F(SecurityPlayerPrefsTest, StoresWhatTheOpensslCommandComputes) {
  // The settings have to be replaced before the first typed call, so that its keys are derived
  // from these values.
  resources.Shared<Settings>().Override(
      R"({"store": {"keyPassword": "names", "valuePassword": "values", "salt": "saltsalt"}})", "");
  const ScratchFolder folder;
  // The script recomputes the entry independently. The value's 48 derived bytes are printed as 96
  // hex digits: the first 64 are the 32-byte AES key and the other 32 are the 16-byte initial
  // vector.
  WriteFile(folder.Path() + "/entry.sh", R"sh(
    derive() {
      openssl kdf -kdfopt digest:SHA1 -kdfopt salt:saltsalt -kdfopt iter:1000 "$@" PBKDF2
    }
    md5() { printf %s "$1" | openssl md5 -r | cut -c1-32; }
    md5 "Dessert$(derive -kdfopt pass:names -keylen 16 -binary | openssl base64)"
    secret=$(derive -kdfopt pass:values -keylen 48 | tr -d ':\n')
    printf %s "crème brûlée$(md5 'crème brûlée')" |
      openssl aes-256-cbc -K "${secret:0:64}" -iv "${secret:64}" -a -A
  )sh");

  Prefs::SetString("Dessert", "crème brûlée");
  const auto& [name, value] = *host.Preferences().All().begin();
  EXPECT_EQ(name + "\n" + value, Process("bash " + folder.Path() + "/entry.sh").Wait().output);
}

// Otherwise an update would lose every player's progress.
TEST_F(SecurityPlayerPrefsTest, TheShippedKeysNeverChange) {
  // Written straight into the plain store, so the read has to arrive at both the same name and the
  // same keys; a change in either derivation would give the default 0.
  host.Preferences().Set("ab7311c4df519efa245a5bb572186a81",
                         "JxlAg4sNNTc8lIIpsZnGK8xWXJTUEMSiyId7mXkkcNiTDvzllUQ/OrDSKgsJaEn2");
  EXPECT_EQ(Prefs::GetInt("GamePlayAgreement", 0), 1);
}

TEST_F(SecurityPlayerPrefsTest, AValueOfAnotherTypeReadsAsTheDefault) {
  Prefs::SetLong("long", -5'000'000'000);
  Prefs::SetFloat("float", 2.1f);
  Prefs::SetBool("bool", false);
  Prefs::SetString("empty", "");
  EXPECT_EQ(Prefs::GetLong("long", 7), -5'000'000'000);
  EXPECT_EQ(Prefs::GetFloat("float", 7), 2.1f);
  EXPECT_FALSE(Prefs::GetBool("bool", true));
  // A long is not taken for a bool even where it could be read as true or false; the default comes
  // back, as it does for an int.
  EXPECT_TRUE(Prefs::GetBool("long", true));
  EXPECT_EQ(Prefs::GetString("empty", "default"), "default");
  for (const char* key : {"long", "float", "bool", "empty", "absent"}) {
    EXPECT_EQ(Prefs::GetInt(key, 7), 7) << key;
  }
  Prefs::DeleteKey("long");
  EXPECT_EQ(Prefs::GetLong("long", 7), 7);
}

TEST_F(SecurityPlayerPrefsTest, AValueChangedByHandReadsAsAbsent) {
  Prefs::SetString("key", "a value of more than two blocks' length");
  const auto [name, stored] = *host.Preferences().All().begin();
  // The cases include five bytes, which fill no 16-byte cipher block, and 64 Base64 characters,
  // which decode to exactly three blocks and so cut the value at a block's edge.
  std::vector<std::string> forgeries{"", "not Base64", Base64Encode("short"), stored.substr(0, 64)};
  // Each round adds a copy of the stored text with the lowest bit of one character flipped, so a
  // change is tried at every position.
  for (size_t i = 0; i < stored.size(); ++i) forgeries.emplace_back(stored)[i] ^= 1;

  for (const std::string& forgery : forgeries) {
    host.Preferences().Set(name, forgery);
    EXPECT_EQ(Prefs::GetString("key", "absent"), "absent") << forgery;
  }
}

}  // namespace
