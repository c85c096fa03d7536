#pragma once

#include <optional>
#include <vector>

#include "screens/ui/dialogs/chance_stats_dialog.h"

namespace velmora {

class IChestRewardsStatsProvider;
struct AbstractPlayerChest;
struct GenericChestItemStats;

// What the "Chest Info" dialog shows of a chest: the gold, experience and diamonds it may hold, and the orbs of each
// of its slots, with their ranges and chances.
struct ChestStatsDialogViewModel : ChanceStatsDialogViewModel {
  ChestStatsDialogViewModel(const AbstractPlayerChest& chest, const IChestRewardsStatsProvider& chestStatsProvider);

  static std::optional<ChanceStatsCellViewModel> GoldCellViewModel(const IChestRewardsStatsProvider& provider);
  static std::optional<ChanceStatsCellViewModel> XpCellViewModel(const IChestRewardsStatsProvider& provider);
  static std::optional<ChanceStatsCellViewModel> DiamondsCellViewModel(const IChestRewardsStatsProvider& provider);
  static std::vector<std::vector<ChanceStatsCellViewModel>> EvoItemCellViewModel(
      const IChestRewardsStatsProvider& provider);
  static ChanceStatsCellViewModel GetChestStatsCellViewModel(const GenericChestItemStats& stats);
};

}  // namespace velmora
