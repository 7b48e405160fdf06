// Analytics and attribution for a machine that sends nothing anywhere: each event becomes a JSON
// line in one bounded file, which the host names (events.jsonl in the data folder). The analytics
// service keeps nothing without the consent to store it, and attribution tracks nothing until it
// is opted into. The last events are also kept in memory, for tests to read.
#pragma once

#include <deque>

#include "engine/services/analytics.h"
#include "host/services/event_file.h"

class LocalAnalytics : public Analytics {
 public:
  static constexpr size_t kKeptEvents = 1000;

  explicit LocalAnalytics(EventFile& file) : m_file(file) {}

  void LogEvent(const AnalyticsEvent& event) override;
  void SetConsent(const AnalyticsConsent& consent) override { m_consent = consent; }

  const AnalyticsConsent& Consent() const { return m_consent; }
  // Oldest first.
  const std::deque<AnalyticsEvent>& Logged() const { return m_logged; }

 private:
  EventFile& m_file;
  AnalyticsConsent m_consent;
  std::deque<AnalyticsEvent> m_logged;
};

class LocalAttribution : public Attribution {
 public:
  explicit LocalAttribution(EventFile& file) : m_file(file) {}

  void TrackEvent(const std::string& name) override;
  void TrackAdRevenue(const AdRevenue& revenue) override;
  void SetOptedIn(bool optedIn) override { m_isOptedIn = optedIn; }
  bool IsStopped() const override { return m_isStopped; }
  void SetStopped(bool stopped) override { m_isStopped = stopped; }
  void SetLimitDataSharing(bool limit) override { m_limitsDataSharing = limit; }

  bool IsTracking() const { return m_isOptedIn && !m_isStopped; }
  bool LimitsDataSharing() const { return m_limitsDataSharing; }
  const std::deque<std::string>& Tracked() const { return m_tracked; }

 private:
  void Keep(std::string name, std::string line);

  EventFile& m_file;
  bool m_isOptedIn = false;
  bool m_isStopped = false;
  bool m_limitsDataSharing = true;
  std::deque<std::string> m_tracked;
};
