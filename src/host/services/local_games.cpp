/*
 * Provides a games service from this machine: achievements, leaderboards and saved games, with a
 * profile written to a folder. Configure comes first, since it sets the known ids and the folder
 * and loads the profile. Sign-in, reports and saved-game calls do their work at once but leave
 * their answers in m_answers for Tick, while the two list screens are built only in Tick. A saved
 * game must be opened by name before it can be read or committed.
 */
#include "host/services/local_games.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

#include "engine/base/log.h"
#include "engine/io/crypto.h"
#include "engine/io/data_error.h"
#include "engine/io/files.h"
#include "engine/scene/scene_object.h"
#include "host/services/games_screen.h"

namespace {

constexpr std::string_view kProfileFile = "profile.json";
constexpr std::string_view kSavedGameExtension = ".save";
constexpr double kUnlocked = 100;

// A saved game on disk: its metadata and its bytes, which need not be text.
struct SavedGameFile {
  void Describe(Fields& field) {
    field("playedSeconds", playedSeconds);
    field("description", description);
    field("data", data);
  }

  int64_t playedSeconds = 0;
  std::string description;
  // Base64.
  std::string data;
};

// The name becomes part of a path, so "slot.1" passes, while "..", an empty name and "a/b" do not.
bool IsFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("/\\") == std::string::npos;
}

}  // namespace

void GamesSettings::Describe(Fields& field) {
  field("folder", folder);
  field("achievements", achievements);
  field("leaderboards", leaderboards);
}

void GamesProfile::Describe(Fields& field) {
  field("isSignedIn", isSignedIn);
  field("progress", progress);
  field("bestScores", bestScores);
}

void LocalGames::Configure(const GamesSettings& settings, const std::string& folder) {
  m_settings = settings;
  m_folder = folder;
  // Reset before loading, so that a missing or unreadable file leaves a default profile and
  // nothing of the previous configuration.
  m_profile = {};
  m_openedGames.clear();
  if (m_folder.empty()) return;
  const std::string path = m_folder + "/" + std::string(kProfileFile);
  try {
    if (const auto text = ReadFile(path)) m_profile = FromJson<GamesProfile>(*text, path);
  } catch (const DataError& error) {
    Log::Warning(error.what());
  }
}

std::string LocalGames::FolderIn(const GamesSettings& settings, const std::string& dataFolder) {
  // An empty result makes Configure and SaveProfile leave the disk alone.
  if (dataFolder.empty() || settings.folder.empty()) return "";
  return (std::filesystem::path(dataFolder) / settings.folder).string();
}

void LocalGames::Tick() {
  // Answers stay queued during a stall and all come on the first tick after it.
  if (isStalled) return;
  // An answer may ask for the next one, which comes a tick later.
  for (const Action& answer : std::exchange(m_answers, {})) answer();
}

GamesStatus LocalGames::Scripted(GamesOperation operation,
                                 const std::function<GamesStatus()>& work) {
  const auto failure = failures.find(operation);
  // A scripted failure replaces the work, which is then not run, so the profile and files stay
  // unchanged.
  return failure != failures.end() ? failure->second : work();
}

void LocalGames::Answer(GamesOperation operation, Done done,
                        const std::function<GamesStatus()>& work) {
  // The status is worked out here, while the request is being made, and only its delivery waits.
  // That is why callers may pass work that captures their parameters by reference.
  m_answers.push_back([done = std::move(done), status = Scripted(operation, work)] {
    if (done) done(status);
  });
}

void LocalGames::SignIn(Done done) {
  Answer(GamesOperation::SignIn, std::move(done), [this] {
    m_profile.isSignedIn = true;
    SaveProfile();
    return GamesStatus::Success;
  });
}

void LocalGames::ShowAchievements() {
  if (!IsSignedIn()) return;
  // Noted at the time of the request, whereas the rows are made in Tick and show the progress of
  // that moment.
  shownScreens.push_back(Screen::Achievements);
  m_answers.push_back([this] {
    std::vector<GamesScreenRow> rows;
    for (const auto& [id, title] : m_settings.achievements) {
      const auto found = m_profile.progress.find(id);
      const float progress = found != m_profile.progress.end() ? found->second : 0;
      const bool isUnlocked = progress >= kUnlocked;
      // A progress of 100 reads "Unlocked", 42.4 reads "42% done" and 0 reads "Locked".
      rows.push_back({.title = title,
                      .detail = isUnlocked     ? "Unlocked"
                                : progress > 0 ? fmt::format("{:.0f}% done", progress)
                                               : "Locked",
                      .isDone = isUnlocked});
    }
    const auto unlocked = std::ranges::count_if(rows, &GamesScreenRow::isDone);
    ReplaceScreen("Achievements", fmt::format("{} of {} unlocked", unlocked, rows.size()), rows);
  });
}

void LocalGames::ShowLeaderboards() {
  if (!IsSignedIn()) return;
  shownScreens.push_back(Screen::Leaderboards);
  m_answers.push_back([this] {
    std::vector<GamesScreenRow> rows;
    for (const auto& [id, title] : m_settings.leaderboards) {
      const auto best = m_profile.bestScores.find(id);
      // The presence of an entry decides, not its value, so a best score of 0 still counts as a
      // score.
      const bool hasScore = best != m_profile.bestScores.end();
      rows.push_back(
          {.title = title,
           .detail = hasScore ? fmt::format("Your best: {}", best->second) : "No score yet",
           .isDone = hasScore});
    }
    ReplaceScreen("Leaderboards", "Your best on each board", rows);
  });
}

void LocalGames::ReportProgress(const std::string& id, double percent, Done done) {
  Answer(GamesOperation::Report, std::move(done), [&] {
    if (!IsSignedIn()) return GamesStatus::AuthenticationError;
    // Tested before the lookup below, which would otherwise add an entry for an unknown id.
    if (!m_settings.achievements.contains(id)) return GamesStatus::BadInputError;
    float& progress = m_profile.progress[id];
    // Progress never falls and stays within 0 to 100: with 60 stored, a report of 40 leaves 60 and
    // one of 130 gives 100.
    progress = static_cast<float>(std::clamp(std::max<double>(progress, percent), 0.0, kUnlocked));
    SaveProfile();
    return GamesStatus::Success;
  });
}

void LocalGames::ReportScore(const std::string& id, int64_t score, Done done) {
  Answer(GamesOperation::Report, std::move(done), [&] {
    if (!IsSignedIn()) return GamesStatus::AuthenticationError;
    if (!m_settings.leaderboards.contains(id)) return GamesStatus::BadInputError;
    // The first score is stored as it is, even a negative one, instead of being compared with
    // zero. After that the higher one stays: with 500 stored, 300 changes nothing.
    const auto [best, isFirst] = m_profile.bestScores.try_emplace(id, score);
    if (!isFirst) best->second = std::max(best->second, score);
    SaveProfile();
    return GamesStatus::Success;
  });
}

void LocalGames::ReplaceScreen(const std::string& title, const std::string& summary,
                               const std::vector<GamesScreenRow>& rows) {
  // The earlier screen goes first, so that a second request does not stack another on top of it.
  CloseScreen();
  m_screen = ShowGamesScreen(title, summary, rows);
}

bool LocalGames::CloseScreen() {
  if (!m_screen) return false;
  m_screen->Destroy();
  m_screen = nullptr;
  return true;
}

// Expects a name that has passed IsFileName. Reading and committing rely on OpenSavedGame for
// that, as it lists only such names.
std::string LocalGames::SavedGamePath(const std::string& name) const {
  return m_folder + "/" + name + std::string(kSavedGameExtension);
}

void LocalGames::OpenSavedGame(const std::string& name, Done done) {
  Answer(GamesOperation::Open, std::move(done), [&] {
    if (!IsSignedIn()) return GamesStatus::AuthenticationError;
    if (!HasSavedGames() || !IsFileName(name)) return GamesStatus::BadInputError;
    // Opening only notes the name, once; it neither creates nor reads a file.
    if (std::ranges::count(m_openedGames, name) == 0) m_openedGames.push_back(name);
    return GamesStatus::Success;
  });
}

void LocalGames::ReadSavedGame(const std::string& name, Read done) {
  std::string bytes;
  // Calls Scripted directly, because Answer carries a status alone and here the bytes must travel
  // with it.
  const GamesStatus status = Scripted(GamesOperation::Read, [&] {
    if (std::ranges::count(m_openedGames, name) == 0) return GamesStatus::BadInputError;
    const std::string path = SavedGamePath(name);
    try {
      const auto text = ReadFile(path);
      // A game that was opened but not yet committed has no file, which reads as success with no
      // bytes.
      if (!text) return GamesStatus::Success;
      const auto decoded = Base64Decode(FromJson<SavedGameFile>(*text, path).data);
      // Caught just below, so damaged data ends as InternalError, like a file that cannot be read.
      if (!decoded) throw DataError(path + ": its data is not Base64");
      bytes = *decoded;
      return GamesStatus::Success;
    } catch (const DataError& error) {
      Log::Warning(error.what());
      return GamesStatus::InternalError;
    }
  });
  // Mutable, so that the bytes can be moved out to the caller; this relies on each answer being
  // run once.
  m_answers.push_back([done = std::move(done), status, bytes = std::move(bytes)]() mutable {
    if (done) done(status, std::move(bytes));
  });
}

void LocalGames::CommitSavedGame(const std::string& name, std::string bytes,
                                 const SavedGameMetadata& metadata, Done done) {
  Answer(GamesOperation::Commit, std::move(done), [&] {
    if (std::ranges::count(m_openedGames, name) == 0) return GamesStatus::BadInputError;
    const SavedGameFile file{.playedSeconds = metadata.playedTime.count(),
                             .description = metadata.description,
                             .data = Base64Encode(bytes)};
    try {
      // Written during the call itself, so a read requested right afterwards already finds the new
      // bytes, before either answer has come.
      WriteFile(SavedGamePath(name), ToJson(file));
      return GamesStatus::Success;
    } catch (const DataError& error) {
      Log::Warning(error.what());
      return GamesStatus::InternalError;
    }
  });
}

void LocalGames::SaveProfile() const {
  if (m_folder.empty()) return;
  try {
    WriteFile(m_folder + "/" + std::string(kProfileFile), ToJson(m_profile));
  } catch (const DataError& error) {
    // A failed write is only logged: the profile in memory keeps the change, and the request that
    // led here still answers with success.
    Log::Warning(error.what());
  }
}
