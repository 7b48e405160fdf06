/*
 * Checks how preferences fare in a real file, through plain use, damage, locks, a size limit and a
 * kill in mid-save. A test changes one PreferenceFile and reads the path through another, newly
 * made one, so it sees what reached the disk and not what the first still holds in memory. Changes
 * get there by Flush or when the object's life ends. Log lines are captured, and several tests
 * count them or want none.
 */
#include "engine/io/preference_file.h"

#include <csignal>
#include <filesystem>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/io/database.h"
#include "engine/io/files.h"
#include "support/shell.h"

namespace {

using Entries = PreferenceStore::Entries;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Many pages long, so that it is not written in one go.
std::string LongValue(int number) {
  // The number comes first, so that std::stoi, which stops at the first letter, can read it back
  // from a stored value.
  return std::to_string(number) + std::string(50'000, static_cast<char>('a' + number % 26));
}

class PreferenceFileTest : public testing::Test {
 protected:
  Entries Stored() const { return PreferenceFile(path).All(); }

  void Store(const Entries& entries) const {
    // There is no Flush here: the changes are saved when file goes out of scope.
    PreferenceFile file(path);
    for (const auto& [name, value] : entries) file.Set(name, value);
  }

  // As another process would hold it, until the descriptor is closed.
  int Lock() const {
    const int descriptor = open(path.c_str(), O_RDWR);
    // Start and length stay zero, which to fcntl means the whole file. An F_OFD lock belongs to
    // the open file description, so it also shuts out other descriptors of this same process, as
    // an ordinary fcntl lock would not.
    struct flock wholeFile {};
    wholeFile.l_type = F_WRLCK;
    EXPECT_EQ(fcntl(descriptor, F_OFD_SETLK, &wholeFile), 0);
    return descriptor;
  }

  // Has a child process save one number after another, and kills it `delay` after its first.
  void KillWhileSaving(int firstNumber, useconds_t delay) const {
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      PreferenceFile file(path);
      for (int number = firstNumber;; ++number) {
        for (const char* name : {"first", "second"}) file.Set(name, LongValue(number));
        // The byte goes out after a finished flush, so the parent's read proves that firstNumber
        // was saved.
        if (!file.Flush() || write(saved[1], "", 1) != 1) _exit(1);
      }
    }
    // With the parent's own writing end closed, read returns 0 if the child fails early, instead
    // of waiting for ever.
    close(saved[1]);
    char signal;
    EXPECT_EQ(read(saved[0], &signal, 1), 1);
    usleep(delay);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    close(saved[0]);
  }

  ScratchFolder folder;
  const std::string path = folder.Path() + "/new/preferences.db";
  Log::Capture log;
};

TEST_F(PreferenceFileTest, ChangesAreHeldUntilAFlushOrACleanEnd) {
  {
    PreferenceFile file(path);
    file.Set("kept", "it's");
    file.Set("deleted", "2");
    EXPECT_THAT(Stored(), IsEmpty());
    EXPECT_TRUE(file.Flush());
    file.Delete("deleted");
    file.Set("empty", "");
    EXPECT_EQ(Stored(), (Entries{{"kept", "it's"}, {"deleted", "2"}}));
  }
  EXPECT_EQ(Stored(), (Entries{{"kept", "it's"}, {"empty", ""}}));
  PreferenceFile(path).DeleteAll();
  EXPECT_THAT(Stored(), IsEmpty());
  EXPECT_THAT(log.Lines(), IsEmpty());
}

TEST_F(PreferenceFileTest, AnIdleSecondCopyUndoesNoProgress) {
  Store({{"stage", "1"}});
  PreferenceFile idle(path);
  Store({{"stage", "9"}});
  // The idle copy was opened at stage 1; a flush that wrote all it holds, not just the change,
  // would undo the 9.
  idle.Set("clock", "noon");
  EXPECT_TRUE(idle.Flush());
  EXPECT_EQ(Stored(), (Entries{{"stage", "9"}, {"clock", "noon"}}));
}

TEST_F(PreferenceFileTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  Store({{"stage", LongValue(1)}});
  const std::string sound = *ReadFile(path);
  Database(path, {}).Run("ALTER TABLE preferences RENAME TO recipes");
  // A database without its table, plain text, a file cut in half, and one with 4096 zero bytes
  // from 8192 on. The long value above makes the file big enough for that offset.
  const std::string damaged[] = {*ReadFile(path), "These are not the bytes of a database.",
                                 sound.substr(0, sound.size() / 2),
                                 std::string(sound).replace(8192, 4096, 4096, '\0')};
  for (const std::string& bytes : damaged) {
    WriteFile(path, bytes);
    Store({{"fresh", "1"}});
    EXPECT_EQ(Stored(), (Entries{{"fresh", "1"}}));
  }
  int number = 0;
  for (const std::string& bytes : damaged) {
    EXPECT_TRUE(ReadFile(path + ".damaged-" + std::to_string(++number)) == bytes) << number;
  }
  EXPECT_EQ(log.Lines().size(), std::size(damaged));
}

TEST_F(PreferenceFileTest, AFileDamagedDuringPlayIsWrittenAnewInFull) {
  Store({{"stage", "9"}});
  PreferenceFile file(path);
  WriteFile(path, "These are not the bytes of a database.");
  file.Set("coins", "5");
  EXPECT_TRUE(file.Flush());
  EXPECT_EQ(Stored(), (Entries{{"stage", "9"}, {"coins", "5"}}));
  EXPECT_TRUE(ReadFile(path + ".damaged-1"));
}

TEST_F(PreferenceFileTest, AFailedFlushLeavesTheFileWholeAndTheNextMakesUpForIt) {
  Store({{"stage", "1"}});
  PreferenceFile file(path);
  file.Set("stage", LongValue(2));

  const int lock = Lock();
  EXPECT_FALSE(file.Flush());
  close(lock);

  rlimit roomy;
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Too small for the 50,001 characters of the new value. With SIGXFSZ ignored, the write fails
  // with an error instead of ending the process. The limit binds the whole process, so it is put
  // back before anything is checked.
  const rlimit fullDisk{20'000, roomy.rlim_max};
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  const bool flushed = file.Flush();
  setrlimit(RLIMIT_FSIZE, &roomy);
  std::signal(SIGXFSZ, handler);

  EXPECT_FALSE(flushed);
  EXPECT_EQ(Stored(), (Entries{{"stage", "1"}}));
  EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("locked"), HasSubstr("cannot save")));
  EXPECT_TRUE(file.Flush());
  EXPECT_TRUE(Stored() == file.All());
}

TEST_F(PreferenceFileTest, AFolderThatCannotBeMadeIsTriedAgain) {
  const std::string obstacle = folder.Path() + "/new";
  WriteFile(obstacle, "");
  PreferenceFile file(path);
  file.Set("stage", "2");
  EXPECT_FALSE(file.Flush());
  std::filesystem::remove(obstacle);
  EXPECT_TRUE(file.Flush());
  EXPECT_EQ(Stored(), file.All());
}

TEST_F(PreferenceFileTest, ProgressThatCouldNotBeReadIsNeverOverwritten) {
  Store({{"stage", "200"}});
  const int lock = Lock();
  // The first read meets the lock and fails. The lock is gone by the time of the flush, which must
  // refuse all the same, or stage 1 would replace the unread 200.
  PreferenceFile file(path);
  close(lock);
  file.Set("stage", "1");
  EXPECT_FALSE(file.Flush());
  EXPECT_EQ(Stored(), (Entries{{"stage", "200"}}));
}

TEST_F(PreferenceFileTest, AProcessKilledInMidSaveLeavesTheOldRecordOrTheNew) {
  int number = 0;
  for (useconds_t round = 0; round < 60; ++round) {
    const int firstNumber = number + 1;
    // The kill comes 0 to 8083 microseconds after the first save, to hit different moments of a
    // later one.
    KillWhileSaving(firstNumber, round * 137);
    const Entries stored = Stored();
    number = std::stoi(stored.at("first"));
    ASSERT_GE(number, firstNumber) << "a finished flush was lost";
    ASSERT_TRUE(stored == (Entries{{"first", LongValue(number)}, {"second", LongValue(number)}}));
  }
  EXPECT_THAT(log.Lines(), IsEmpty());
}

}  // namespace
