/*
 * Drives a LocalAds with no game around it: a request is made, a tick brings the answers, and the
 * test reads back what the service lists, shows or calls. The fixture starts the service and ticks
 * once before any test body runs.
 */
#include "host/services/local_ads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class LocalAdsTest : public testing::Test {
 protected:
  LocalAdsTest() {
    ads.Start({});
    ads.Tick();
  }

  void Load(AdKind kind) {
    ads.Load(kind, "unit", {});
    ads.Tick();
  }

  LocalAds ads;
};

TEST_F(LocalAdsTest, TheInspectorListsEachKindsUnitAndState) {
  Load(AdKind::Interstitial);
  // Left without a tick of its own: the one inside the next Load answers this request too, so it
  // is Ready below.
  ads.Load(AdKind::Rewarded, "video", {});
  Load(AdKind::TopBanner);
  ads.SetBannerVisible(AdKind::TopBanner, true);

  std::vector<std::pair<std::string, AdLoadState>> lines;
  for (const AdInspection& line : ads.Inspect()) lines.emplace_back(line.unitId, line.state);
  EXPECT_THAT(lines, testing::ElementsAre(testing::Pair("unit", AdLoadState::Showing),
                                          testing::Pair("", AdLoadState::None),
                                          testing::Pair("unit", AdLoadState::Ready),
                                          testing::Pair("video", AdLoadState::Ready)));
}

TEST_F(LocalAdsTest, OnlyATestDeviceSeesItsCardsMarkedAsTests) {
  Load(AdKind::TopBanner);
  ads.SetBannerVisible(AdKind::TopBanner, true);
  ads.SetTestDevices({"another-device"});
  EXPECT_FALSE(ads.Cards().at(0).isTest);
  ads.SetTestDevices({ads.DeviceId()});
  EXPECT_TRUE(ads.Cards().at(0).isTest);
}

TEST_F(LocalAdsTest, ALateAnswerForAReplacedAdIsDropped) {
  int loads = 0;
  AdListener first;
  first.loaded = [&](float) { loads += 1; };
  AdListener second;
  // The steps of 1 and 10 tell the listeners apart: 10 means only the second was called, 11 would
  // mean both.
  second.loaded = [&](float) { loads += 10; };
  ads.Load(AdKind::Interstitial, "first", first);
  ads.Load(AdKind::Interstitial, "second", second);
  ads.Tick();
  EXPECT_EQ(loads, 10);
}

}  // namespace
