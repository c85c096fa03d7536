#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/object_rarity.h"
#include "game/rewards/records/reward_type.h"
#include "screens/ui/dialogs/chance_stats_dialog.h"

namespace velmora {

struct RewardProbability;
struct SummonInstanceData;

// One tab of the summon statistics: rows of chances, a text, or both.
class ISummonStatsDialogViewModel {
 public:
  virtual ~ISummonStatsDialogViewModel() = default;
  virtual const std::vector<ChanceStatsCellViewModel>* ItemViewModels() const = 0;
  virtual const std::optional<std::string>& TextComponentText() const = 0;
};

// The chance of every kind of result of one summon: its seasonal heroes, its heroes and orbs by rarity, then the rest.
class SummonStatsDialogViewModel : public ISummonStatsDialogViewModel {
 public:
  // One row of heroes or orbs of a rarity.
  struct RarityRewardData {
    ObjectRarity rarity = ObjectRarity::Common;
    RewardType rewardType = RewardType::hero;
    float totalWeight = 0;
    int32_t amount = 0;

    std::string RewardTypeName() const { return rewardType == RewardType::evoItem ? "Orbs" : "Hero"; }
    std::string DisplayName() const;
  };

  // Takes entries out of `entries`, so the caller hands a list made for it.
  SummonStatsDialogViewModel(std::vector<Ref<RewardProbability>> entries, const SummonInstanceData& summon);

  const std::vector<ChanceStatsCellViewModel>* ItemViewModels() const override { return &rows; }
  const std::optional<std::string>& TextComponentText() const override { return featuredText; }

 private:
  std::vector<ChanceStatsCellViewModel> rows;
  std::optional<std::string> featuredText;
};

// The guarantees of one summon's mercy system, as text.
class SummonStatsMercyDialogViewModel : public ISummonStatsDialogViewModel {
 public:
  explicit SummonStatsMercyDialogViewModel(const SummonInstanceData& summon);

  const std::vector<ChanceStatsCellViewModel>* ItemViewModels() const override { return nullptr; }
  const std::optional<std::string>& TextComponentText() const override { return text; }

 private:
  std::optional<std::string> text;
};

}  // namespace velmora
