/*
 * Follows remote settings through their states: in-app defaults at the start, served values after
 * a successful fetch, and defaults again when it fails. A fake service holds the served values and
 * decides how a fetch ends, while the fixture's callback records the save delay it is given, so 60
 * marks the default and 5 the served value. The last cases check how list settings are split and
 * validated.
 */
#include <map>

#include "core/async/waits.h"
#include "game/data/remote/i_remote_config_manager.h"
#include "game/player/economy/gold_system.h"
#include "platform/cloud/i_remote_config_service.h"
#include "support/test_game.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct FakeRemoteConfig : IRemoteConfigService {
  // Inserting does not overwrite, so values already in the fake win over the defaults. The fake
  // hands them out even before a fetch, which leaves it to the manager to hold them back.
  void SetDefaults(RemoteConfigValues defaults) override { values.insert(defaults.begin(), defaults.end()); }
  Task<Expected<>> Fetch(int32_t) override {
    // Waiting a frame keeps the fetch unfinished when the call returns, so a test can look at the
    // state in between.
    co_await NextFrame();
    if (throws) throw std::runtime_error("broken");
    co_return outcome;
  }
  void Activate() override {}
  std::string GetString(std::string_view key) const override { return Read<std::string>(key); }
  bool GetBool(std::string_view key) const override { return Read<bool>(key); }
  int64_t GetLong(std::string_view key) const override { return Read<int64_t>(key); }

  template <typename T>
  T Read(std::string_view key) const {
    const auto found = values.find(key);
    // An unknown key gives T(), so false, zero or an empty string. The type asked for must match
    // the stored one, or std::get throws.
    return found != values.end() ? std::get<T>(found->second) : T();
  }

  std::map<std::string, RemoteConfigValue, std::less<>> values = {{"allow_ads", false},
                                                                  {"save_delay_seconds", int64_t{5}}};
  Expected<> outcome;
  bool throws = false;
};

class RemoteConfigTest : public TestGame {
 protected:
  RemoteConfigTest() {
    config.ApplyWhenFetched([this](const ISystemValues& values) { delaysSeen.push_back(values.SaveDelaySeconds()); });
  }

  void Fetch(bool dependencyCheckPassed = true) { Loop().Await(config.InitWithBackendClient(dependencyCheckPassed)); }

  // Declared before the manager so that the fake is already in place when the manager is resolved.
  FakeRemoteConfig& service = Replace<IRemoteConfigService, FakeRemoteConfig>();
  IRemoteConfigManager& config = Get<IRemoteConfigManager>();
  std::vector<int64_t> delaysSeen;
};

TEST_F(RemoteConfigTest, FetchedValuesReplaceTheDefaultsOnlyOnceTheFetchHasEnded) {
  // Started but not awaited, so the next two checks still see the defaults.
  const Task<> init = config.InitWithBackendClient(true);
  EXPECT_TRUE(config.ABTests().ShouldAllowAds());
  EXPECT_TRUE(config.SystemValues().SeasonsEnabled());
  Loop().Await(init);
  EXPECT_FALSE(config.ABTests().ShouldAllowAds());
  EXPECT_EQ(config.SystemValues().SpecialDays(), "Weekend,,,,,,Weekend");
  EXPECT_FALSE(config.SystemValues().SeasonsEnabled()) << "it has no in-app default";

  // A callback registered after the fetch has ended runs at once, which is why -1 is there without
  // another fetch.
  config.ApplyWhenFetched([this](const ISystemValues&) { delaysSeen.push_back(-1); });
  EXPECT_THAT(delaysSeen, ElementsAre(5, -1));
}

// The service answered with a failure, so the callbacks still run, with 60 and not the 5 that the
// fake holds.
TEST_F(RemoteConfigTest, AFailedFetchRunsTheCallbacksWithTheDefaults) {
  service.outcome = Unexpected{"Throttled"};
  Fetch();
  EXPECT_EQ(config.State(), RemoteValuesState::Failed);
  EXPECT_THAT(delaysSeen, ElementsAre(60));
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("Throttled")));
}

// A failed dependency check or a thrown exception also ends in Failed, but unlike a refused fetch
// it tells the callbacks nothing.
TEST_F(RemoteConfigTest, AnUnreachableServiceRunsNoCallbacks) {
  Fetch(false);
  service.throws = true;
  Fetch();
  EXPECT_EQ(config.State(), RemoteValuesState::Failed);
  EXPECT_TRUE(delaysSeen.empty());
  EXPECT_THAT(log.warnings, ElementsAre(HasSubstr("dependency check"), HasSubstr("remote settings init:broken")));
}

// A game that began on the defaults takes the served values once a later fetch succeeds, and those who took the
// defaults take them too; a failure keeps what was served, and a fetch before the first has ended does nothing.
TEST_F(RemoteConfigTest, AFetchAgainServesTheValuesThatTheFirstCouldNotHave) {
  Loop().Await(config.FetchAgain());
  EXPECT_EQ(config.State(), RemoteValuesState::Init);
  service.outcome = Unexpected{"Offline"};
  Fetch();
  // This second failure runs no callbacks, as the list checked below has a single 60.
  Loop().Await(config.FetchAgain());
  EXPECT_EQ(config.State(), RemoteValuesState::Failed);
  EXPECT_TRUE(config.ABTests().ShouldAllowAds());

  service.outcome = {};
  Loop().Await(config.FetchAgain());
  EXPECT_EQ(config.State(), RemoteValuesState::Success);
  EXPECT_FALSE(config.ABTests().ShouldAllowAds());
  EXPECT_THAT(delaysSeen, ElementsAre(60, 5));
  // Once served, a later fetch brings the values up to date without telling everyone again, and a failed one keeps
  // them.
  Loop().Await(config.FetchAgain());
  service.outcome = Unexpected{"Offline"};
  Loop().Await(config.FetchAgain());
  EXPECT_EQ(config.State(), RemoteValuesState::Success);
  EXPECT_FALSE(config.ABTests().ShouldAllowAds());
  EXPECT_THAT(delaysSeen, ElementsAre(60, 5));
}

// The list needs seven entries, so six commas. The shorter value does reach today's entry but is
// rejected as a whole. It takes effect without another fetch, so the setting is read when asked
// for.
TEST_F(RemoteConfigTest, SpecialDaysNeedAWholeWeek) {
  service.values["shop_special_days"] = ",,,Market day,,,";
  Fetch();
  EXPECT_EQ(GoldSystem::IsTodaySpecialDay().title, "Market day");
  service.values["shop_special_days"] = ",,,Market day";
  EXPECT_EQ(GoldSystem::IsTodaySpecialDay().title, "");
}

TEST_F(RemoteConfigTest, ListsAreSplitAndABadStateIsSkipped) {
  // The x is no number and 99999999999 does not fit in 32 bits: one warning for each, while -7 is
  // kept. The build list keeps its empty entry and adds no warning.
  service.values["remote_states_to_load"] = "3,x,-7,99999999999";
  service.values["system_builds_block_linux"] = "1,,2";
  Fetch();
  EXPECT_THAT(config.SystemValues().RemoteStatesToLoad(), ElementsAre(3, -7));
  EXPECT_EQ(log.warnings.size(), 2u);
  EXPECT_THAT(config.SystemValues().SystemBlockedBuildNumbers(), ElementsAre("1", "", "2"));
}

}  // namespace
}  // namespace velmora
