/*
 * Tracks one stage's unlocking, stars, completions and rewards. A finished run goes through
 * MarkAsCompleted, which updates stars and hero ids and raises both the daily and the lifetime
 * count. The two completion resets clear the daily count but leave the lifetime count, on which
 * DidComplete rests. The rotatingRewards reference stays null until a setter or the archive fills
 * it, so HeroOrb tests it first.
 */
#include "game/progress/story/stage_progress.h"

#include "core/json/archive.h"

namespace velmora {

std::optional<SelectedHeroReward> StageProgress::HeroOrb() const {
  return rotatingRewards ? rotatingRewards->HeroOrb() : std::nullopt;
}

bool StageProgress::HasRewardBeenCollected(const OverworldLocation& location,
                                           const std::vector<std::string>& stageStateIds) const {
  return std::ranges::any_of(collectedOneTimeRewards, [&](const RewardCollectionData& collected) {
    return collected.location == location && std::ranges::count(stageStateIds, collected.stageStateId) > 0;
  });
}

// Leaves today's counts, the collected one-time rewards and the rewarded heroes as they are.
void StageProgress::MarkAsUncompleted() {
  ResetStartFlags();
  completionCount = 0;
  unlocked = false;
}

int32_t StageProgress::MarkAsCompleted(StarsFlags stars, const std::vector<int32_t>& heroIds) {
  UpdateStarFlags(stars);
  AddUniqueRewardedHeroIds(heroIds);
  ++completionsTodayCount;
  return ++completionCount;
}

// Sets are compared by number of stars and never merged; on a tie the newer one wins. A stored 1|2
// is replaced by 1|4, while a lone 4 leaves it in place.
void StageProgress::UpdateStarFlags(StarsFlags value) {
  if (ToStarCount(value) >= ToStarCount(starsFlags)) starsFlags = value;
}

void StageProgress::AddUniqueRewardedHeroIds(const std::vector<int32_t>& heroIds) {
  // A stage may award the same hero twice in one run, so only earlier runs filter.
  const std::vector<int32_t> earlier = rewardedHeroIds;
  // With 7 already saved, the ids 7, 9, 9 append 9 twice, since the copy does not grow during the
  // loop.
  for (const int32_t id : heroIds) {
    if (std::ranges::count(earlier, id) == 0) rewardedHeroIds.push_back(id);
  }
}

void StageProgress::AddCollectedOnceReward(RewardCollectionData collectionData) {
  collectedOneTimeRewards.push_back(std::move(collectionData));
}

void StageProgress::SetSelectedHeroOrbId(int32_t /*characterBaseId*/) {
  if (!rotatingRewards) rotatingRewards = MakeRef<RotatingRewards>();
}

void StageProgress::SetRegularPlusReward(Ref<PlayerReward> playerReward, std::string rewardBundlePlusTileTableLabel) {
  if (!rotatingRewards) rotatingRewards = MakeRef<RotatingRewards>();
  rotatingRewards->regularPlus =
      MakeRef<RegularPlus>(RegularPlus{std::move(playerReward), std::move(rewardBundlePlusTileTableLabel)});
}

// Stores a RegularPlus without a reward rather than dropping the object, so its GetPlayerReward
// returns null.
void StageProgress::ResetRegularPlusReward() { SetRegularPlusReward(nullptr, ""); }

void StageProgress::ResetCompletionCount() {
  completionsTodayCount = 0;
  ++completionsResetCount;
}

void StageProgress::ResetCompletionsResetCount() {
  completionsTodayCount = 0;
  completionsResetCount = 0;
}

void StageProgress::Fields(Archive& a) {
  a("<RotatingRewards>k__BackingField", rotatingRewards);
  a("<StageID>k__BackingField", stageID);
  a("<Unlocked>k__BackingField", unlocked);
  a("<CompletionCount>k__BackingField", completionCount);
  a("<RewardedHeroIds>k__BackingField", rewardedHeroIds);
  a("<CompletionsTodayCount>k__BackingField", completionsTodayCount);
  a("<CompletionsResetCount>k__BackingField", completionsResetCount);
  a("collectedOneTimeRewards", collectedOneTimeRewards);
  a("starsFlags", starsFlags);
}

}  // namespace velmora
