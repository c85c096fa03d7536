/*
 * Wraps one season record for the rest of the game, which reads it through plain getters. The
 * record is shared, not copied, and a Season never swaps it for another. The brew packs are sorted
 * out on first request and kept as long as the object lives.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/collections/ordered_map.h"
#include "core/ownership/ref.h"
#include "game/progress/seasons/season_config.h"

namespace velmora {

// The season in progress.
class Season {
 public:
  explicit Season(Ref<const SeasonConfig> config) : config(std::move(config)) {}

  const SeasonConfig& Config() const { return *config; }
  const std::string& Title() const { return config->title; }
  const std::string& Description() const { return config->seasonDescription; }
  int32_t BrewItemId() const { return config->brewItemId; }
  bool HasSpecialUI() const { return config->HasSpecialUI(); }
  int64_t StartDate() const { return config->startDate; }
  int64_t EndDate() const { return config->endDate; }
  BattleScenery Background() const { return config->background; }
  int64_t DurationSeconds() const;
  // The valid brew packs by product id.
  const OrderedMap<std::string, SeasonalBrewIAP>& IAPS() const;

 private:
  Ref<const SeasonConfig> config;
  // Empty until the first IAPS call; mutable because that call is const.
  mutable std::optional<OrderedMap<std::string, SeasonalBrewIAP>> iaps;
};

}  // namespace velmora
