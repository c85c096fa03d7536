/*
 * Builds the areas that are generated on the device by pairing each area definition with its
 * progress in the player's save. A refresh finds or creates that progress, resets it when it is
 * invalid or due, and wraps it in a new live area. Generating a campaign's map is a separate step
 * that stores the map in the campaign's progress and then rewrites its orb rewards. The lookups at
 * the end only read the areas that the last refresh left.
 */
#include "game/maps/areas/player_random_areas_manager.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/time/time_provider.h"
#include "game/campaigns/map/campaign_map_generator.h"
#include "game/campaigns/random_area.h"
#include "game/data/data_loader.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/chests/player_chest.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

constexpr int32_t GOLD_IN_PLACE_OF_ORBS = 1000;

}  // namespace

PlayerRandomAreasManager::PlayerRandomAreasManager(Player& player) : PlayerBaseRandomAreasManager(player) {
  RefreshRandomMaps();
}

// The result is the number of the first campaign type that maps to the faction, or NO_AREA when
// none does.
int32_t PlayerRandomAreasManager::AreaIdForFaction(CharacterFaction faction) {
  for (const CampaignType type : EnumValues<CampaignType>()) {
    if (ToFaction(type) == faction) return static_cast<int32_t>(type);
  }
  return NO_AREA;
}

void PlayerRandomAreasManager::RefreshRandomMaps() {
  if (!player.IsMainLocalPlayer()) return;
  for (const Ref<RandomAreaData>& data : DataLoader::GetRandomAreas())
    areas[data->baseMapId] = MakeRef<RandomArea>(data, GetRandomAreaProgress(*data));
}

Ref<PlayerRandomAreaProgress> PlayerRandomAreasManager::GetRandomAreaProgress(const RandomAreaData& data) {
  // Taken by reference, so progress created below lands in the save itself.
  auto& saved = player.Data().infiniteMapsProgress;
  auto progress = Find(saved, [&](const auto& each) { return each->baseMapId == data.baseMapId; });
  if (!progress) progress = saved.emplace_back(MakeRef<PlayerRandomAreaProgress>(data.baseMapId));
  // Checked on each request, new progress included, so a caller gets campaign progress that is
  // valid for today.
  RefreshMapAreaIfNeeded(*progress->campaignProgress);
  return progress;
}

void PlayerRandomAreasManager::RefreshMapAreaIfNeeded(PlayerCampaignProgress& campaignProgress) {
  if (!campaignProgress.IsDataValid() || campaignProgress.ShouldRefresh())
    campaignProgress.Reset(timeProvider->Now().Date().AddDays(1));
}

void PlayerRandomAreasManager::CreateCampaignMap(Campaign& campaign, IRewardDataContainer& rewardDataContainer) {
  // The map has to be stored before the loop, because the loop and AreaOrbReward both reach the
  // hexes and the goal through the campaign.
  campaign.progress->hexMap = CampaignMapGenerator::GenerateMap(*campaign.data, &rewardDataContainer);
  for (const Ref<CampaignMapHexData>& hex : campaign.HexMap()->hexes) {
    if (hex->stageReward && hex->stageReward->IsOrbSack()) hex->stageReward = AreaOrbReward(campaign, *hex);
  }
}

// The goal keeps its sack, of the area's faction. Any other hex shows the orbs that such a sack gives.
Ref<PlayerReward> PlayerRandomAreasManager::AreaOrbReward(const Campaign& campaign, const CampaignMapHexData& hex) {
  const Ref<PlayerOrbSack> sack = PlayerOrbSackProvider::ConvertToOrbSack(*hex.stageReward);
  // The faction is set before the sack is used, so it governs both the goal's sack and the orbs
  // drawn for other hexes.
  sack->type = campaign.areaData->chestRewardFaction;
  if (hex.location == campaign.HexMap()->goal)
    return PlayerOrbSackProvider::CreateAsPlayerReward(sack->level, sack->type);

  const PlayerRewards contents = GoldSystem::RewardsForPlayerChest(&player, *sack);
  // Guards front() below, which needs at least one reward. The gold given instead is a fixed
  // amount that orbScales doesn't touch.
  if (contents.empty()) {
    VortisanLogger::LogReportedError("Could not generate orb reward for campaign, defaulting to gold");
    return MakeRef<PlayerReward>(RewardType::gold, GOLD_IN_PLACE_OF_ORBS);
  }
  const Ref<PlayerReward>& orbs = contents.front();
  // The lower bound keeps a small scale from rounding the reward away: 3 orbs at 0.1 give 0.3,
  // which rounds to 0 and becomes 1. At 1.5, 10 orbs become 15.
  orbs->amount = std::max(1, RoundToInt(campaign.data->orbScales * static_cast<float>(orbs->amount)));
  return orbs;
}

bool PlayerRandomAreasManager::IsAreaUnlocked(int32_t areaId) const {
  const Ref<RandomArea> area = FindArea(areaId);
  // An unknown id, NO_AREA included unless an area uses it as its key, counts as locked.
  return area && area->GetCampaign()->State() == CampaignProgressState::Available;
}

std::vector<Ref<RandomArea>> PlayerRandomAreasManager::UnlockedAreas() const {
  std::vector<Ref<RandomArea>> unlocked;
  for (const auto& [id, area] : areas) {
    if (IsAreaUnlocked(id)) unlocked.push_back(area);
  }
  return unlocked;
}

Ref<RandomArea> PlayerRandomAreasManager::FindAreaWithRewardOfType(RewardType rewardType,
                                                                   bool includeClaimedRewards) const {
  for (const auto& [id, area] : areas) {
    // The first match in the order of `areas` wins, even if later areas offer the same reward.
    if (area->HasRewardOfType(rewardType, includeClaimedRewards)) return area;
  }
  return nullptr;
}

}  // namespace velmora
