#pragma once

#include <vector>

#include "core/ownership/ref.h"
#include "core/text/enum.h"

namespace velmora {

class Archive;
enum class BattleType : int32_t;

VELMORA_ENUM(BattleConfigType, Default = 0, Dedovo = 1, Replay = 2, Ravezezo = 3);

// The player's auto-battle settings for each kind of battle.
class PlayerBattleConfigs {
 public:
  struct Config {
    BattleConfigType configType = BattleConfigType::Default;
    bool isAutoBattleEnabled = false;
    float preferredAutoBattleSpeed = 0;

    void Fields(Archive& a);
  };

  PlayerBattleConfigs() = default;
  explicit PlayerBattleConfigs(std::vector<Ref<Config>> configs) : configs(std::move(configs)) {}

  static BattleConfigType ConfigTypeForBattleType(BattleType battleType);
  // Throws std::out_of_range for a value outside the enumeration.
  static Ref<Config> CreateNewConfig(BattleConfigType configType);

  const std::vector<Ref<Config>>& GetAll() const { return configs; }
  // Adds the default settings when there are none yet.
  Ref<Config> GetConfig(BattleConfigType configType);
  Ref<Config> GetConfig(BattleType battleType) { return GetConfig(ConfigTypeForBattleType(battleType)); }

  void Fields(Archive& a);

 private:
  std::vector<Ref<Config>> configs;
};

}  // namespace velmora
