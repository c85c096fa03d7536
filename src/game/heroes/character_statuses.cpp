/*
 * Builds the statuses a hero gets from the place being viewed and keeps the ones gained in battle.
 * RefreshStats empties the overworld list, fills it from the battle rules that fit the hero and
 * from artifacts, and then adjusts health. The viewing context decides the place and the
 * difficulty; a hero notices a new context at its next read, which can trigger the rebuild. Battle
 * statuses live in a separate list, where a new status can replace, clear or cancel others.
 */
#include "game/heroes/character.h"

#include <algorithm>

#include "core/di/project_services_locator.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/battle/effects/place_battle_rules.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/stages/saga_difficulties_config_object.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/areas/random_area_data.h"
#include "game/maps/overworld/map_ids.h"

namespace velmora {
namespace {

// A position-based rule reaches only the hero on that position. Scenery rules then apply to any
// hero, while hero, class and faction rules ask the rule itself.
bool GivesStatusTo(const BattleRule& rule, const Character& hero) {
  if (rule.IsPositionBased() && rule.position != hero.Position()) return false;
  switch (rule.type) {
    case BattleRuleType::GeneralScenary:
      return true;
    case BattleRuleType::Hero:
    case BattleRuleType::Class:
    case BattleRuleType::Faction:
      return rule.IsCharacterValid(hero);
    default:
      return false;
  }
}

}  // namespace

const PlayerViewingContext& Character::ViewingContext() const {
  return playerViewingContext ? *playerViewingContext : PlayerViewingContext::DEFAULT_HEAL;
}

// Answers whether the context is another than the one that the statuses were built for.
bool Character::AdoptCurrentViewingContext() {
  // Heroes made for display stay on the default context and ignore the manager.
  const PlayerViewingContext& wanted =
      isForDisplayOnly ? PlayerViewingContext::DEFAULT_HEAL : viewingContextManager->CurrentContext();
  if (playerViewingContext == wanted) return false;
  playerViewingContext = wanted;
  return true;
}

void Character::UpdateWithViewingContextIfNeeded() const {
  // Heroes follow the context lazily, so the first read after it changed has to catch up.
  auto& self = const_cast<Character&>(*this);
  // The context is adopted first, even for data that is not extended; only extended data gets the
  // rebuild.
  if (self.AdoptCurrentViewingContext() && data->IsExtendedData()) self.RefreshStats();
}

void Character::RefreshStats() {
  // Adopted before the rules are read, so the catch-up inside GetOverworldBattleRules finds
  // nothing new and does not start another refresh.
  AdoptCurrentViewingContext();
  activeOverworldStatueses.clear();
  ApplyBoostIfApplicable();
  for (const BattleRule& rule : GetOverworldBattleRules()) {
    if (rule.statId < 1 || IsImmuneToStatus(rule.statId)) continue;
    const auto status = MakeRef<CharacterBattleStatus>(rule.statId, rule.statLevel);
    if (status->IsScenaryBased()) status->SetLevelSafe(SceneryStatusLevelForCurrentDifficulty());
    activeOverworldStatueses.push_back(status);
  }
  for (auto& status : GetArtifactBasedStatuses()) activeOverworldStatueses.push_back(std::move(status));
  HandleTraining();
  // Health comes last, so it is fitted to the finished statuses.
  ApplyHealthBasedOnContext(ClampHealthToMax());
}

const Character::Statuses& Character::ActiveOverworldStatuses() const {
  UpdateWithViewingContextIfNeeded();
  return activeOverworldStatueses;
}

// The filter holds until the next RefreshStats, which builds the list anew.
void Character::KeepOnlyOverworldStatuses(std::span<const int32_t> statusIds) {
  std::erase_if(activeOverworldStatueses, [statusIds](const Ref<CharacterBattleStatus>& status) {
    return std::ranges::find(statusIds, status->Id()) == statusIds.end();
  });
}

// Injected rules replace those of the viewed place. An empty list brings the place's rules back,
// but the given side still applies.
void Character::InjectOverworldBattleRules(std::span<const BattleRule> overworldRules, PlayerOptions charState) {
  injectedOverworldRules.assign(overworldRules.begin(), overworldRules.end());
  injectedCharState = charState;
  RefreshStats();
}

std::vector<BattleRule> Character::RulesOfViewedPlace() const {
  const OverworldLocation& location = ViewingContext().location;
  // An exploring hero or a campaign map is looked up as a random area before the zero check, as
  // only the map id is needed.
  if (Status() == CharacterWorldStatus::Exploring || IsCampaignMapId(location.mapID)) {
    const auto area = DataLoader::GetRandomAreaByBaseMapId(location.mapID);
    if (!area) return {};
    return PlaceBattleRules::Instance().BattleRulesForScenary(area->battleScenery);
  }
  if (location.IsZero()) return {};
  const auto tile = DataLoader::TileDataByMapIdAndLocation(location.mapID, location);
  return PlaceBattleRules::Instance().BattleRulesForTile(tile.Get());
}

std::vector<BattleRule> Character::GetOverworldBattleRules() const {
  UpdateWithViewingContextIfNeeded();
  // Without an injected side, a miner counts as the defender and others as attackers.
  const PlayerOptions side = injectedCharState.value_or(
      Status() == CharacterWorldStatus::Mining ? PlayerOptions::Defender : PlayerOptions::Attacker);
  std::vector<BattleRule> rules = injectedOverworldRules.empty() ? RulesOfViewedPlace() : injectedOverworldRules;
  std::erase_if(rules, [&](const BattleRule& rule) { return !rule.Binds(side) || !GivesStatusTo(rule, *this); });
  return rules;
}

void Character::AddCharacterBattleStatus(const CharacterBattleStatus& statusToAdd) {
  if (IsImmuneToStatus(statusToAdd.Id())) return;
  // The argument may be one of the statuses that are about to be removed.
  const auto added = statusToAdd.GetCopy();
  Statuses& statuses = activeBattleStatueses;
  // A status that negates another is used up by doing so: both are gone, and an older status of
  // the same kind goes with them. Location-based statuses cannot be negated.
  const size_t negatedCount = std::erase_if(
      statuses, [&](const auto& status) { return !status->IsLocationBased() && added->Negates(status->Id()); });
  // Searched after the removal, which could invalidate an earlier iterator.
  const auto sameKind = std::ranges::find(statuses, added->Id(), [](const auto& status) { return status->Id(); });
  if (negatedCount > 0) {
    if (sameKind != statuses.end()) statuses.erase(sameKind);
    return;
  }
  // A known kind is replaced where it stands, while a new kind goes to the front.
  if (sameKind != statuses.end()) {
    *sameKind = added;
  } else {
    statuses.insert(statuses.begin(), added);
  }
  std::erase_if(statuses,
                [&](const auto& status) { return !status->IsLocationBased() && added->Clears(status->Id()); });
}

void Character::RefreshCharacterPositionBattleStatuses(std::span<const Ref<CharacterBattleStatus>> statusesToAdd) {
  // Statuses without a duration are tied to the old position, so they go before the new ones are
  // added.
  std::erase_if(activeBattleStatueses, [](const auto& status) { return !status->IsDurationBased(); });
  for (const auto& status : statusesToAdd) AddCharacterBattleStatus(*status);
  RefreshStats();
  RefreshAbilityRanges();
}

Ref<CharacterBattleStatus> Character::GetCharacterOverworldScenaryStatus() const {
  const auto entry = std::ranges::find(baseData->scenaryStatuses, BattleScenery::Overworld, &AreaStatuses::scenary);
  if (entry == baseData->scenaryStatuses.end()) return {};
  return MakeRef<CharacterBattleStatus>(entry->statusId, entry->level);
}

Ref<CharacterBattleStatus> Character::GetCharacterBattleScenaryStatus() const {
  const auto entry = std::ranges::find_if(
      baseData->scenaryStatuses, [](const AreaStatuses& area) { return area.scenary != BattleScenery::Overworld; });
  if (entry == baseData->scenaryStatuses.end()) return {};
  const auto definition = DataLoader::LoadBattleStatusesData().Find(entry->statusId);
  if (!definition) return {};
  // Statuses that originate in the battle map follow the difficulty; others use the configured
  // level.
  const int32_t level =
      definition->origin == StatusOriginTypes::BattleMap ? SceneryStatusLevelForCurrentDifficulty() : entry->level;
  return MakeRef<CharacterBattleStatus>(definition, level, nullptr, std::nullopt, entry->scenary);
}

Ref<CharacterBattleStatus> Character::GetExternalOverworldScenaryStatus(int32_t index) const {
  for (const auto& status : ActiveOverworldStatuses()) {
    const bool comesFromPlace = status->IsScenaryBased() || status->IsDynamicRuleBased();
    const bool isOwn = std::ranges::count(baseData->scenaryStatuses, status->Id(), &AreaStatuses::statusId) > 0;
    // The index is counted down only on a match, as && stops earlier otherwise: index 1 returns
    // the second status that comes from the place and is not the hero's own.
    if (comesFromPlace && !isOwn && index-- == 0) return status;
  }
  return {};
}

int32_t Character::SceneryStatusLevelForCurrentDifficulty() const {
  // ViewingContext does not catch up by itself, so this must come first.
  UpdateWithViewingContextIfNeeded();
  return ProjectServicesLocator::Locate<SagaDifficultiesConfigObject>()
      .economy[ViewingContext().difficulty]
      .sceneryStatusLevel;
}

}  // namespace velmora
