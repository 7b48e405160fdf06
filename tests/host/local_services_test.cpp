// The local services: the event file and its bound, the store's answers, links and due notices.
#include "host/services/local_services.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/base/log.h"
#include "engine/io/files.h"
#include "host/services/links.h"
#include "support/shell.h"

namespace {

using testing::ElementsAre;

// A file that can't be opened gives an empty list rather than a failure.
std::vector<std::string> LinesOf(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

class LocalServicesTest : public testing::Test {
 protected:
  LocalServicesTest() { services.SetDataFolder(folder.Path()); }

  std::string EventFilePath() const { return folder.Path() + "/" + LocalServices::kEventFileName; }

  void GrantConsent() { services.analytics.SetConsent({.analyticsStorage = true}); }

  // Declared before the services, so it exists when the constructor passes on its path and is
  // destroyed after them.
  ScratchFolder folder;
  LocalServices services;
};

TEST_F(LocalServicesTest, EventsBecomeJsonLinesOnTheNextTickAndOnlyWithConsent) {
  services.analytics.LogEvent({.name = "before_consent", .parameters = {}});
  GrantConsent();
  services.analytics.LogEvent({"Stage_Play", {{"Stage", int64_t{3}}, {"Count", int64_t{2}}}});
  services.analytics.LogEvent({"daily_first_open", {{"date", std::string("25-06-16")}}});
  // Attribution has an opt-in of its own; the consent given to analytics doesn't cover it.
  services.attribution.TrackEvent("not_opted_in");
  services.attribution.SetOptedIn(true);
  services.attribution.TrackEvent("StageClear_50");
  // Nothing reaches the disk before the tick; both services then share one file, in the order of
  // their events.
  EXPECT_FALSE(ReadFile(EventFilePath()));

  services.Tick();
  EXPECT_THAT(
      LinesOf(EventFilePath()),
      ElementsAre(
          R"({"service":"analytics","event":"Stage_Play","parameters":{"Stage":3,"Count":2}})",
          R"({"service":"analytics","event":"daily_first_open","parameters":{"date":"25-06-16"}})",
          R"({"service":"attribution","event":"StageClear_50"})"));
}

TEST_F(LocalServicesTest, TheEventFileKeepsItsNewestWholeLinesWithinItsBound) {
  GrantConsent();
  const std::string padding(200, 'x');
  int count = 0;
  // Only the padding is counted, so the events logged come to more than three times the bound. A
  // tick every 50 events spreads them over many writes instead of one.
  for (size_t written = 0; written < 3 * EventFile::kMaxBytes; written += padding.size()) {
    services.analytics.LogEvent({"event_" + std::to_string(count++), {{"pad", padding}}});
    if (count % 50 == 0) services.Tick();
  }
  services.Tick();

  const std::vector<std::string> lines = LinesOf(EventFilePath());
  EXPECT_LE(ReadFile(EventFilePath())->size(), EventFile::kMaxBytes);
  ASSERT_GT(lines.size(), 100);
  // The closing quote keeps event_12 from matching event_123.
  EXPECT_THAT(lines.back(), testing::HasSubstr("event_" + std::to_string(count - 1) + "\""));
  // A cut in the middle of a line would leave a front line without this start.
  EXPECT_THAT(lines.front(), testing::StartsWith(R"({"service":"analytics")"));
}

TEST_F(LocalServicesTest, AnUnwritableEventFileLosesItsEventsAndSaysSoOnce) {
  // A plain file stands where the path needs a folder, so writing there must fail.
  WriteFile(folder.Path() + "/blocked", "a file, not a folder");
  services.eventFile.SetPath(folder.Path() + "/blocked/events.jsonl");
  GrantConsent();
  const Log::Capture log;
  for (int i = 0; i < 2; ++i) {
    services.analytics.LogEvent({.name = "lost", .parameters = {}});
    services.Tick();
  }
  // Both ticks fail to write, but only one line is logged. The events are lost to the file alone,
  // as Logged still lists them.
  EXPECT_EQ(log.Lines().size(), 1);
  EXPECT_EQ(services.analytics.Logged().size(), 2);
}

TEST_F(LocalServicesTest, UpdateInformationComesFromTheFileOrTheScript) {
  const std::string updateFile = folder.Path() + "/" + LocalServices::kUpdateFileName;
  using enum StoreRequestStatus;
  using enum UpdateAvailability;
  using Answer = LocalStore::Answer;
  // No file or no version counts as a successful answer without an update, while a file that
  // doesn't parse fails. In the last two cases the script overrides a file that would otherwise
  // announce 1.2.0.
  const struct {
    const char* name;
    std::optional<std::string> file;
    Answer answer;
    StoreRequestStatus status;
    UpdateAvailability availability;
  } cases[] = {
      {"no file", std::nullopt, Answer::Normally, Succeeded, NotAvailable},
      {"a version", R"({"version": "1.2.0"})", Answer::Normally, Succeeded, Available},
      {"no version", "{}", Answer::Normally, Succeeded, NotAvailable},
      {"a broken file", "{version", Answer::Normally, Failed, Unknown},
      {"failing", R"({"version": "1.2.0"})", Answer::Fails, Failed, Unknown},
      {"stalling", R"({"version": "1.2.0"})", Answer::Stalls, Pending, Unknown},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    std::filesystem::remove(updateFile);
    if (each.file) WriteFile(updateFile, *each.file);
    services.store.updateInfoAnswer = each.answer;
    services.store.RequestUpdateInfo();
    // Each request goes back to pending, whatever the case before it left, and an answer comes
    // only with the tick.
    EXPECT_EQ(services.store.UpdateInfoStatus(), Pending);
    services.Tick();
    EXPECT_EQ(services.store.UpdateInfoStatus(), each.status);
    EXPECT_EQ(services.store.GetUpdateInfo().availability, each.availability);
  }
}

TEST_F(LocalServicesTest, AReviewFlowIsLaunchedOnceAndOnlyWhenGranted) {
  using enum StoreRequestStatus;
  int shown = 0;
  services.store.showReviewPrompt = [&] { ++shown; };
  services.store.LaunchReviewFlow();
  // With no granted flow the launch fails at once, without waiting for a tick.
  EXPECT_EQ(services.store.LaunchStatus(), Failed);

  services.store.RequestReviewFlow();
  services.Tick();
  services.store.LaunchReviewFlow();
  EXPECT_EQ(services.store.LaunchStatus(), Pending);
  services.Tick();
  EXPECT_EQ(services.store.LaunchStatus(), Succeeded);
  // The grant was spent by the first launch; another launch needs a new request.
  services.store.LaunchReviewFlow();
  services.Tick();
  EXPECT_EQ(services.store.LaunchStatus(), Failed);

  services.store.reviewAnswer = LocalStore::Answer::Fails;
  services.store.RequestReviewFlow();
  services.Tick();
  EXPECT_EQ(services.store.ReviewFlowStatus(), Failed);
  EXPECT_EQ(shown, 1);
}

TEST(LinksTest, OnlyWebAndMailAddressesAreOpenedAndThoseWellFormed) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"https://example.org/terms", "https://example.org/terms"},
      {"HTTP://example.org", "HTTP://example.org"},
      {"mailto:help@example.org?subject=Stage 12&body=a\nb",
       "mailto:help@example.org?subject=Stage%2012&body=a%0Ab"},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"https://", std::nullopt},
      {" https://example.org", std::nullopt},
      {"--help", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& [url, link] : cases) EXPECT_EQ(OpenableLink(url), link) << url;
}

TEST(DueNotificationsTest, AreTakenFromTheScheduleOnceTheirTimeHasCome) {
  LocalNotifications notifications;
  notifications.RequestPermission();
  notifications.Tick();
  NotificationChannel channel;
  channel.id = "HotTime";
  notifications.RegisterChannel(channel);
  const std::chrono::local_seconds noon{std::chrono::hours(12)};
  for (const int hour : {11, 12, 20}) {
    Notification notice;
    notice.channelId = "HotTime";
    notice.title = std::to_string(hour);
    notice.fireTime = std::chrono::local_seconds(std::chrono::hours(hour));
    notifications.Schedule(notice);
  }
  // The moment itself counts as due: at 12 the notices of 11 and 12 are taken out and that of 20
  // stays. The second call finds nothing, so no notice is handed out twice.
  const auto due = notifications.TakeDue(noon);
  ASSERT_EQ(due.size(), 2);
  EXPECT_EQ(due[0].title, "11");
  EXPECT_EQ(due[1].title, "12");
  EXPECT_TRUE(notifications.TakeDue(noon).empty());
  ASSERT_EQ(notifications.Scheduled().size(), 1);
}

}  // namespace
