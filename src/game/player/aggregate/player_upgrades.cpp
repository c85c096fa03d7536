/*
 * Spreads experience over heroes, trains them, and answers which heroes can be upgraded or ranked
 * up. Experience for heroes goes through GainXpForCharacter, which also tells the side quests
 * about it. The upgrade questions rest on ProgressionSystem for the hero's own state, while the
 * player adds the orb balance and the status locks.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/math/mathf.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/training/training_costs.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace {

// Without a list of serial ids every hero counts as a survivor, whereas an empty list leaves none.
Player::Characters SurvivorsAmong(const Player::Characters& heroes, const Player::Survivors& serialIds) {
  return Where(heroes,
               [&](const Ref<Character>& hero) { return !serialIds || Contains(*serialIds, hero->SerialId()); });
}

template <class Predicate>
bool CanUpgradeAny(const Player& player, const Player::Characters& heroes, bool isForDisplay, Predicate canUpgrade) {
  // For display, a hero must also want to be shown as upgradable. The lock is tested last, after
  // the hero has passed the other conditions.
  return std::ranges::any_of(heroes, [&](const Ref<Character>& hero) {
    return (!isForDisplay || hero->ShouldShowUpgradable()) && canUpgrade(*hero) &&
           !player.IsCharacterLockedInStatus(*hero);
  });
}

}  // namespace

// The player gains the full amount and each surviving hero a share of it. The share is returned
// even when the heroes are not updated, so a caller can show it without applying it.
int32_t Player::SpreadExperienceToParty(int32_t experienceGained, const Survivors& survivingPartyMembersSerialIds,
                                        bool shouldUpdateChars) {
  GainExperience(experienceGained, ExperienceSource::PlayerGainedXp);
  const int32_t share = CalculateExperiencePerChar(experienceGained, party, survivingPartyMembersSerialIds);
  if (!shouldUpdateChars) return share;
  for (const Ref<Character>& hero : SurvivorsAmong(party, survivingPartyMembersSerialIds)) {
    // The share was worked out over all survivors, so what a hero who should gain nothing would
    // have had is not passed on to the others.
    if (hero->ShouldGainXP()) GainXpForCharacter(*hero, share, ExperienceSource::SpreadingToParty);
  }
  return share;
}

int32_t Player::CalculateExperiencePerChar(int32_t totalExperience, const Characters& allCharacters,
                                           const Survivors& survivingCharactersSerialIds) {
  // Rounding up means the shares can add up to more than the total: 100 over 3 heroes gives 34
  // each, 102 in all. With no survivors the answer is 0, which also avoids a division by zero.
  const size_t count = SurvivorsAmong(allCharacters, survivingCharactersSerialIds).size();
  return count == 0 ? 0 : CeilToInt(static_cast<float>(totalExperience) / static_cast<float>(count));
}

void Player::GainXpForCharacter(Character& character, int32_t experiencePerChar, ExperienceSource source) {
  character.GainExperience(experiencePerChar, source);
  // The quests are told the amount offered, whatever the hero made of it.
  SideQuestManager().PlayerGainedXP(experiencePerChar, character.Rarity(), "reward");
}

void Player::SpreadExperience(const std::vector<std::pair<int32_t, int32_t>>& xpBySerialId) {
  for (const auto& [serialId, xpGained] : xpBySerialId) {
    const Ref<Character> hero = charactersLookupService->CharactersBySerialId().Get(serialId);
    // Serial ids that match no hero and heroes at their last level are passed over, and their
    // experience goes to nobody else.
    if (hero && hero->HasMoreLevels()) GainXpForCharacter(*hero, xpGained, ExperienceSource::SpreadingToParty);
  }
}

// The quests and the analytics are told before UpgradeCharacter runs, so they see both heroes as
// they were before the training. UpdateCharactersData must follow the upgrade to pick up its
// result.
void Player::TrainCharacter(Character& original, Character& copy, const ImmutableTrainingCosts& trainingCosts) {
  ++data->actionsCounter;
  SideQuestManager().PlayerStartedTraining(trainingCosts, original.Rarity());
  auto& analytics = ProjectServicesLocator::Locate<IAnalyticsManager>();
  analytics.ReportEnergySpentAtLocation(
      OverworldLocation::Zero, EnergyType::Train, trainingCosts.TrainingDummies(), "CharacterCard",
      GetEnergyManagerProvider().GetEnergyManager(EnergyType::Train).EnergyRemaining());
  analytics.ReportTrainCharacterEvent(original, copy, trainingCosts);
  original.UpgradeCharacter(copy, trainingCosts.FreeTomesUsed());
  UpdateCharactersData();
}

bool Player::CanUpgradeAbilitiesAnyHero(const Characters& heroes, bool isForDisplay) const {
  return CanUpgradeAny(*this, heroes, isForDisplay, ProgressionSystem::CanUpgradeCharacterAbilities);
}

bool Player::CanUpgradeStatsAnyHero(const Characters& heroes, bool isForDisplay) const {
  return CanUpgradeAny(*this, heroes, isForDisplay, ProgressionSystem::CanUpgradeCharacterHeroPoints);
}

bool Player::CanRankUpAnyHero(const Characters& heroes, bool isForDisplay) const {
  return CanUpgradeAny(*this, heroes, isForDisplay, [this](const Character& hero) { return CanRankUpCharacter(hero); });
}

bool Player::CanRankUpCharacter(const Character& character) const {
  return ProgressionSystem::CanRankUpCharacter(character) && HasEnoughEvoItemsToRankupCharacter(character);
}

bool Player::HasEnoughEvoItemsToRankupCharacter(const Character& character) const {
  return OrbsNeededToRankUp(character) == 0;
}

int32_t Player::OrbsNeededToRankUp(const Character& character) const {
  // A surplus counts as nothing missing: needing 50 with 30 in hand gives 20, and with 80 in hand
  // gives 0. HasEnoughEvoItemsToRankupCharacter relies on that exact 0.
  return std::max(0, character.EvoItemsToRankup() - GetEvoItemBalance(character.BaseId()));
}

int32_t Player::OrbsNeededToRankUpSorter(const Character& character) const {
  // Unique heroes and those without further ranks get -1, which keeps them apart from heroes who
  // need 0 orbs because they are ready now.
  return ProgressionSystem::HasMoreRanks(character) && !character.IsUnique() ? OrbsNeededToRankUp(character) : -1;
}

Ref<Character> Player::CompareCharactersByOrbsNeededToRankUp(const Ref<Character>& c1, const Ref<Character>& c2) const {
  const int32_t first = c1 ? OrbsNeededToRankUpSorter(*c1) : -1;
  const int32_t second = c2 ? OrbsNeededToRankUpSorter(*c2) : -1;
  // A negative count never beats a real one. On a tie, or when neither hero has a real count, c2
  // is returned.
  return first >= 0 && (second < 0 || first < second) ? c1 : c2;
}

Ref<Character> Player::ClosestCharacterToRankUp(const Characters& heroes) const {
  Ref<Character> closest;
  // Starts from null, which counts as -1, so the first hero replaces it. Heroes needing 8, 3 and 3
  // orbs end with the last one, since ties go to the later hero. An empty list gives null.
  for (const Ref<Character>& hero : heroes) closest = CompareCharactersByOrbsNeededToRankUp(closest, hero);
  return closest;
}

Player::Characters Player::CharactersThatCanBeTrained(const Characters& heroes) const {
  return Where(heroes, [this](const Ref<Character>& hero) {
    return ProgressionSystem::CanUpgradeCharacterHeroPoints(*hero) ||
           (ProgressionSystem::CanUpgradeCharacterAbilities(*hero) && !IsCharacterLockedInStatus(*hero));
  });
}

bool Player::UpgradesRecommended() const {
  const auto isRecommended = [](const Ref<Character>& hero) {
    return ProgressionSystem::RecommendUpgradeCharacter(*hero);
  };
  // One hero is not enough; at least two in the party must be worth upgrading.
  return std::ranges::count_if(party, isRecommended) > 1;
}

}  // namespace velmora
