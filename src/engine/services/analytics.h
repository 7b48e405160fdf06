// Where the game reports what players do: named events with a few parameters, for the analytics
// service, and the few that the attribution service wants. Events are handed over and forgotten;
// neither service answers.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

struct AnalyticsParameter {
  std::string name;
  std::variant<int64_t, std::string> value;

  bool operator==(const AnalyticsParameter&) const = default;
};

struct AnalyticsEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;

  bool operator==(const AnalyticsEvent&) const = default;
};

// What the player allows the analytics service to keep and use. All is refused until set.
struct AnalyticsConsent {
  bool adStorage = false;
  bool analyticsStorage = false;
  bool adUserData = false;
  bool adPersonalization = false;

  bool operator==(const AnalyticsConsent&) const = default;
};

class Analytics {
 public:
  virtual ~Analytics() = default;

  virtual void LogEvent(const AnalyticsEvent& event) = 0;
  virtual void SetConsent(const AnalyticsConsent& consent) = 0;
};

// One paid impression of an advertisement.
struct AdRevenue {
  std::string source;
  std::string currencyCode;
  double amount = 0;
  // The mediation adapter that served the ad; empty when it is not known.
  std::string networkName;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  virtual void TrackEvent(const std::string& name) = 0;
  virtual void TrackAdRevenue(const AdRevenue& revenue) = 0;

  // Tracking is on while it is both opted into and not stopped.
  virtual void SetOptedIn(bool optedIn) = 0;
  virtual bool IsStopped() const = 0;
  virtual void SetStopped(bool stopped) = 0;
  virtual void SetLimitDataSharing(bool limit) = 0;
};
