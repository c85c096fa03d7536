#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/math/color.h"
#include "core/ownership/ref.h"
#include "game/battle/effects/environment_effects_config.h"
#include "game/data/enums/battle_scenery.h"
#include "game/data/enums/season_holiday_type.h"
#include "game/data/summons/summon_config_data.h"
#include "game/progress/missions/mission_dto.h"

namespace velmora {

class Archive;
struct PlayerReward;
struct ArenaChallengeData;
struct SummonConfigData;

// One quest of a season.
struct SeasonMissionConfig {
  SeasonMissionDto mission;
  std::vector<Ref<PlayerReward>> rewards;  // By quest level; the last one serves every higher level.

  void Fields(Archive& a);
};

// A season's colours and images; the images are asset keys.
struct SeasonUIConfig {
  Color primaryColor;
  Color secondaryColor;
  Color tintColor;
  std::string icon;
  std::string brewPackSprite;
  std::string topDecoration;
  std::string bottomDecoration;
  std::string titleImageMain;
  std::string titleImageLeft;
  std::string titleImageRight;

  void Fields(Archive& a);
};

// A pack of seasonal brews sold in the shop.
struct SeasonalBrewIAP {
  std::string iapID;
  int32_t brewAmount = 0;
  std::vector<Ref<PlayerReward>> rewards;

  bool IsValid() const;

  void Fields(Archive& a);
};

// A season as the content or the backend defines it.
struct SeasonConfig {
  static constexpr int32_t SEASONAL_BOOST_BATTLE_STATUS_ID = 58;
  static constexpr Color SEASONAL_BOOST_COLOR{0, 0, 1, 1};

  std::string id;
  std::string title;
  std::string seasonDescription;
  int64_t startDate = 0;
  int64_t endDate = 0;  // The first moment after the season.
  Ref<SummonConfigData> summonConfig;
  int32_t brewItemId = 0;
  std::string brewTitle;
  std::vector<SeasonMissionConfig> seasonMissionConfigs;
  std::vector<SeasonMissionConfig> seasonDailyMissionConfigs;
  BattleScenery background{};
  std::string offerBackground;
  std::string bubbleSprite;
  std::string splashImage;
  std::vector<Ref<ArenaChallengeData>> challenges;
  int32_t totalAvailableChallengeProgress = 0;
  std::vector<Ref<PlayerReward>> challengeProgressRewards;
  std::vector<int32_t> boostedHeroes;
  int32_t boostBattleStatusId = SEASONAL_BOOST_BATTLE_STATUS_ID;
  Color boostColor = SEASONAL_BOOST_COLOR;
  EnvironmentEffectType environmentEffectType = EnvironmentEffectType::None;
  int32_t holidayAssetSpriteOffset = 0;
  bool hasChristmasChests = false;
  std::vector<SeasonalBrewIAP> brewIaps;
  SeasonHolidayType seasonHolidayType = SeasonHolidayType::None;
  SeasonUIConfig uiConfig;

  SummonCurrency Currency() const { return SummonCurrency::SEASONAL; }
  bool HasSpecialUI() const { return environmentEffectType != EnvironmentEffectType::None; }
  bool Contains(int64_t timestamp) const { return startDate <= timestamp && timestamp < endDate; }
  std::vector<SeasonMissionDto> SeasonQuests() const;
  std::vector<SeasonMissionDto> SeasonDailyQuests() const;

  void Fields(Archive& a);
};

// The little that the splash screen needs of a season before anything else is loaded.
struct SlimSeasonData {
  int64_t startDate = 0;
  int64_t endDate = 0;
  std::string splashImage;

  void Fields(Archive& a);
};

// A season shipped with the game.
struct SeasonConfigObject {
  Ref<SeasonConfig> seasonConfig;
  SlimSeasonData slimData;

  void Fields(Archive& a);
};

struct LocalSeasons {
  std::vector<SeasonConfigObject> seasons;

  void Fields(Archive& a);
};

}  // namespace velmora
