/*
 * Fills in the hero of a reward by narrowing a strategy's candidates and choosing one of the rest.
 * The strategies differ in which heroes they offer and whether the choice is random or the first
 * in order. A choice is written to the shared queues, which bar it from later picks while they
 * hold it, and its faction and class are remembered for the group.
 */
#include "game/rewards/generation/hero_selection_strategies.h"

#include "core/collections/list_functions.h"
#include "core/random/random_picks.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/party/i_most_recently_used_characters_manager.h"
#include "game/player/player.h"
#include "game/rewards/generation/selection_strategy_filters.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

Player::Characters HeroesOfKind(const Player& player, const CharacterBaseData& kind) {
  return Where(player.AllCharacters(), [&](const Ref<Character>& hero) { return hero->BaseId() == kind.id; });
}

bool IsMaxedOut(const Ref<Character>& hero) { return hero->IsPlayerAbsoluteMaxLevel(); }

}  // namespace

bool AbstractHeroSelectionStrategy::IsRewardSupported(const UnAdjustedPlayerReward& unadjusted) const {
  return IsContainedIn(unadjusted.rewardType, RewardType::evoItem, RewardType::hero);
}

// The cache holds just the hero's id, which goes straight into the reward's item id.
bool AbstractHeroSelectionStrategy::ReadDataFromCache(const std::string& groupId, UnAdjustedPlayerReward& unadjusted) {
  return Recall(groupId, CacheKey::Hero, unadjusted.itemId);
}

void AbstractHeroSelectionStrategy::WriteDataToCache(const std::string& groupId,
                                                     const UnAdjustedPlayerReward& unadjusted) {
  Remember(groupId, CacheKey::Hero, unadjusted.itemId);
}

bool AbstractHeroSelectionStrategy::ProcessInternal(UnAdjustedPlayerReward& unadjusted) {
  const SelectionStrategyConfig& request = *unadjusted.selectionStrategy;
  const Heroes eligible = Where(Candidates(), [&](const Ref<CharacterBaseData>& hero) {
    return SelectionStrategyFiltersProvider::IsHeroWhitelisted(*hero, request.filters) &&
           !queues->ContainsHero(hero->charValue, hero->id);
  });
  // Leaves before anything is queued, remembered or changed in the reward.
  if (eligible.empty()) return false;

  const Ref<CharacterBaseData> hero = Choose(eligible);
  // Queued under charValue, the same key that the eligibility test above looks up.
  queues->AddHero(hero->charValue, hero->id);
  Remember(request.groupId, CacheKey::HeroFaction, static_cast<int32_t>(hero->faction));
  Remember(request.groupId, CacheKey::HeroClass, hero->classId);
  unadjusted.itemId = hero->id;
  return true;
}

// RandomHeroSelectionStrategy overrides this with null, which ends the chain instead of falling
// back to itself.
ISelectionStrategy* AbstractHeroSelectionStrategy::FallbackStrategy() const { return &*randomHero; }

AbstractHeroSelectionStrategy::Heroes AbstractRandomHeroSelectionStrategy::Candidates() const {
  return Where(DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas(),
               [&](const Ref<CharacterBaseData>& hero) { return !ShouldStrategyFilterOut(*hero); });
}

Ref<CharacterBaseData> AbstractRandomHeroSelectionStrategy::Choose(const Heroes& eligible) const {
  return RandomElement(eligible);
}

bool RandomMissingHeroSelectionStrategy::ShouldStrategyFilterOut(const CharacterBaseData& data) const {
  // Owning a single hero of the kind is enough to rule it out.
  return !HeroesOfKind(*localPlayerProvider->LocalPlayer(), data).empty();
}

bool RandomOwnedHeroSelectionStrategy::ShouldStrategyFilterOut(const CharacterBaseData& data) const {
  const Player::Characters owned = HeroesOfKind(*localPlayerProvider->LocalPlayer(), data);
  // The empty test must come first, since front() needs an element. Of several heroes of one kind,
  // the first decides.
  return owned.empty() || IsMaxedOut(owned.front());
}

AbstractHeroSelectionStrategy::Heroes StrongestHeroSelectionStrategy::Candidates() const {
  Heroes kinds;
  // The order matters: Choose isn't overridden here, so it takes the first eligible kind, that of
  // the strongest hero not yet at the maximum.
  for (const Ref<Character>& hero : HeroesStrongestFirst()) {
    if (!IsMaxedOut(hero)) kinds.push_back(DataLoader::GetCharactersBaseDataByID(hero->BaseId()));
  }
  return kinds;
}

AbstractHeroSelectionStrategy::Heroes MostUsedHeroSelectionStrategy::Candidates() const {
  const Ref<Player> player = localPlayerProvider->LocalPlayer();
  // One maxed-out hero rules out its whole kind. The first kind left after the filters and queues
  // is the one chosen.
  return Where(recentlyUsed->MostUsedBaseDatas(),
               [&](const Ref<CharacterBaseData>& kind) { return !Exists(HeroesOfKind(*player, *kind), IsMaxedOut); });
}

}  // namespace velmora
