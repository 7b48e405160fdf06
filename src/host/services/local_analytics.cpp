/*
 * Writes analytics and attribution events as JSON lines to an EventFile, where they wait for its
 * Flush, and keeps the recorded ones in bounded lists. Each service has its own condition for
 * recording: stored consent for the one, being opted in and not stopped for the other.
 */
#include "host/services/local_analytics.h"

#include "engine/io/json.h"

namespace {

void WriteValue(JsonOutput json, const std::variant<int64_t, std::string>& value) {
  if (const auto* number = std::get_if<int64_t>(&value)) return json.SetInteger(*number);
  json.SetString(std::get<std::string>(value));
}

// {"service": ..., "event": ..., and what the writer adds}
template <class Write>
std::string Line(std::string_view service, std::string_view name, Write write) {
  // The service and event names come first; the writer then adds its own members to the same root
  // object, which is still open.
  JsonDocument document;
  JsonOutput root = document.Output();
  root.MakeObject();
  root.AddMember("service").SetString(service);
  root.AddMember("event").SetString(name);
  write(root);
  return document.ToText();
}

template <class T>
void KeepLast(std::deque<T>& list, T value) {
  list.push_back(std::move(value));
  // Removing one entry per addition is enough to hold the bound: the 1001st event pushes out the
  // first.
  if (list.size() > LocalAnalytics::kKeptEvents) list.pop_front();
}

}  // namespace

void LocalAnalytics::LogEvent(const AnalyticsEvent& event) {
  // An event refused here reaches neither the file nor the list, and is not made up for when
  // consent comes later.
  if (!m_consent.analyticsStorage) return;
  m_file.Add(Line("analytics", event.name, [&](JsonOutput root) {
    JsonOutput parameters = root.AddMember("parameters");
    parameters.MakeObject();
    for (const auto& [name, value] : event.parameters)
      WriteValue(parameters.AddMember(name), value);
  }));
  KeepLast(m_logged, event);
}

void LocalAttribution::TrackEvent(const std::string& name) {
  Keep(name, Line("attribution", name, [](JsonOutput) {}));
}

void LocalAttribution::TrackAdRevenue(const AdRevenue& revenue) {
  constexpr std::string_view kRevenueEvent = "ad_revenue";
  Keep(std::string(kRevenueEvent), Line("attribution", kRevenueEvent, [&](JsonOutput root) {
         root.AddMember("source").SetString(revenue.source);
         root.AddMember("currency").SetString(revenue.currencyCode);
         root.AddMember("amount").SetFloat(static_cast<float>(revenue.amount));
         if (!revenue.networkName.empty()) root.AddMember("network").SetString(revenue.networkName);
       }));
}

void LocalAttribution::Keep(std::string name, std::string line) {
  // Both kinds of tracking pass through here, so this one test governs the file and the list
  // alike.
  if (!IsTracking()) return;
  m_file.Add(std::move(line));
  KeepLast(m_tracked, std::move(name));
}
