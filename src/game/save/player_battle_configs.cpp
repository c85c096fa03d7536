/*
 * Finds the auto-battle settings for a battle, adding them on first use. A battle type is first
 * mapped to a config type, which then serves as the key of a linear search through the list.
 */
#include "game/save/player_battle_configs.h"

#include <stdexcept>

#include "core/collections/ref_lists.h"
#include "core/json/archive.h"
#include "game/battle/battle_type.h"

namespace velmora {

void PlayerBattleConfigs::Config::Fields(Archive& a) {
  a("configType", configType);
  a("isAutoBattleEnabled", isAutoBattleEnabled);
  a("preferredAutoBattleSpeed", preferredAutoBattleSpeed);
}

BattleConfigType PlayerBattleConfigs::ConfigTypeForBattleType(BattleType battleType) {
  switch (battleType) {
    // Two battle types have settings of their own and the others share Default. Replay never comes
    // out of this mapping, so its settings must be asked for by config type.
    case BattleType::Ravezezo:
      return BattleConfigType::Ravezezo;
    case BattleType::DedOvo:
      return BattleConfigType::Dedovo;
    default:
      return BattleConfigType::Default;
  }
}

Ref<PlayerBattleConfigs::Config> PlayerBattleConfigs::CreateNewConfig(BattleConfigType configType) {
  if (!IsDefined(configType)) throw std::out_of_range("configType");
  return MakeRef<Config>(Config{.configType = configType,
                                .isAutoBattleEnabled = configType == BattleConfigType::Replay,
                                .preferredAutoBattleSpeed = 1});
}

Ref<PlayerBattleConfigs::Config> PlayerBattleConfigs::GetConfig(BattleConfigType configType) {
  if (auto config = FindRef(configs, [=](const Config& each) { return each.configType == configType; })) return config;
  // An undefined type throws before anything is added, so the list stays as it was.
  return configs.emplace_back(CreateNewConfig(configType));
}

void PlayerBattleConfigs::Fields(Archive& a) { a("configs", configs); }

}  // namespace velmora
