#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/battle/effects/stat_modifier.h"

namespace velmora {

class Archive;

// Where a status comes from. Also known as CharacterBattleStatusData::OriginTypes.
VELMORA_ENUM(StatusOriginTypes, Default = 0, Location = 1, Adjacent = 2, BattleMap = 3, Dynamic = 4, Overworld = 5,
             Artifact = 6, HeroBoost = 7, BattleRules = 8, Delayed = 9);

struct CharacterBattleStatusLevelData {
  // In turns.
  int32_t duration = 0;
  // In percent.
  int32_t chance = 0;
  // The fraction by which the status changes its bearer's power.
  float powerDiff = 0;
  std::vector<StatModifier> effects{};

  void Fields(Archive& a);
};

// The definition of a battle status.
struct CharacterBattleStatusData {
  using OriginTypes = StatusOriginTypes;

  std::string name{};
  int32_t id = 0;
  std::string description{};
  std::string shortName{};
  bool isGood = false;
  // An HTML colour code.
  std::string color{};
  OriginTypes origin = OriginTypes::Default;
  bool reduceDurationOnTurnStart = false;
  bool shouldResetCooldown = false;
  std::vector<CharacterBattleStatusLevelData> levels{};
  std::vector<int32_t> clearsStatuses{};
  std::vector<int32_t> negatesStatuses{};

  void Fields(Archive& a);
};

struct BattleStatusesData {
  std::vector<Ref<CharacterBattleStatusData>> allStatuses;

  // Empty for an unknown id.
  Ref<CharacterBattleStatusData> Find(int32_t statusId) const;
};

}  // namespace velmora
