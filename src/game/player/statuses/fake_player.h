#pragma once

#include <utility>

#include "core/ownership/tracked.h"
#include "game/data/statuses/list_statuses_provider.h"
#include "game/player/i_player.h"

namespace velmora {

// Owns the heroes of a remote player that is only shown, and gives them that player's global statuses.
class FakePlayer : public Tracked, public IPlayer {
 public:
  explicit FakePlayer(std::vector<PotentialStatus> statuses) : listStatusesProvider(std::move(statuses)) {}

  void AddValidStatuses(const Character& character, std::vector<StatModifier>& modifiedStatuses) const override {
    listStatusesProvider.AddValidStatuses(character, modifiedStatuses);
  }
  void AddStatusesForSerialization(std::vector<PotentialStatus>& modifiedStatuses) const override {
    listStatusesProvider.AddStatusesForSerialization(modifiedStatuses);
  }
  void AdjustPowerByStatuses(const Character& character, float& power) const override {
    listStatusesProvider.AdjustPowerByStatuses(character, power);
  }

 private:
  ListStatusesProvider listStatusesProvider;
};

}  // namespace velmora
