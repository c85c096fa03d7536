/*
 * Answers questions about a campaign's progress, its target and what its tiles hold. The static
 * side comes from the campaign and area data, the changing side from the hex map and the local
 * player, and CollectiblesAndEnemiesCount joins both for one tile. Special levels supply the
 * bosses, rescues, quests and structures; a level without one adds none of these.
 */
#include "game/campaigns/campaign.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/areas/random_area_special_level.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_progress.h"
#include "game/rewards/records/player_reward.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

namespace {

bool IsRescue(const Ref<CharacterData>& hero) { return hero->intent == CharacterIntent::Rescue; }

// Empty both when there is no goal reward and when the reward holds no character.
std::optional<int32_t> GoalHeroId(const CampaignData& data) {
  const Ref<Character> hero = data.goalReward ? data.goalReward->GetCharacter() : nullptr;
  return hero ? std::optional(hero->BaseId()) : std::nullopt;
}

// Takes the first match in the order of levels and tiles. A rescue campaign is expected to have
// one, so finding none is logged.
std::optional<int32_t> RescueHeroId(const CampaignData& data) {
  for (const auto& level : data.specialLevels) {
    for (const auto& tile : level->dynamicTiles) {
      if (const auto hero = Find(tile->characters, IsRescue)) return hero->baseId;
    }
  }
  VortisanLogger::LogError("Can't find rescue hero!");
  return std::nullopt;
}

std::optional<int32_t> VillageStructureId(const CampaignData& data) {
  for (const auto& level : data.specialLevels) {
    if (level->structure.id > OverworldObject::Empty) return static_cast<int32_t>(level->structure.id);
  }
  VortisanLogger::LogError("Can't find structure!");
  return std::nullopt;
}

std::optional<int32_t> TargetId(const CampaignData& data) {
  using enum CampaignVictoryConditionType;
  // Each known condition returns from its case, so only an unhandled value reaches the error
  // below.
  switch (data.victoryCondition) {
    case FindHero:
      return GoalHeroId(data);
    case Rescue:
      return RescueHeroId(data);
    case ClearVillages:
      return VillageStructureId(data);
    case FindItem:
      // A missing reward gives id 0 here, not an empty target as the hero lookups do.
      return data.goalReward ? data.goalReward->itemId : 0;
    case ArtifactsHunt:
    // These two goals have no single hero, item or structure to point at, so an empty id is normal
    // and is not logged.
    case ClearAll:
      return std::nullopt;
  }
  VortisanLogger::LogError("Unhandled victory condition: " + ToString(data.victoryCondition));
  return std::nullopt;
}

}  // namespace

// With 5 map levels in the area, level 5 and above are final and 4 is not. A guild campaign has no
// final level.
bool Campaign::IsFinalLevel() const { return !IsGuildCampaign() && MapLevel() >= Count(areaData->CampaignMapLevels()); }

// The hex map has to exist before this call. A location without a hex gives an empty Ref.
Ref<CampaignMapHexData> Campaign::GetHex(OffsetCoord location) const {
  return Find(HexMap()->hexes, [location](const auto& hex) { return hex->location == location; });
}

bool Campaign::HasUncollectedRewards() const { return Exists(HexMap()->hexes, &CampaignMapHexData::ShouldCollect); }

Ref<CampaignMapHexData> Campaign::CurrentLocation() const {
  const Ref<Player> player = FindLocalPlayer();
  if (!HexMap() || !player) return nullptr;
  // Both conditions matter: a hex in progress under another owner is not the local player's
  // location.
  return Find(HexMap()->hexes, [&](const auto& hex) {
    return hex->state == CampaignHexState::InProgress && hex->IsOwnedBy(player->userId);
  });
}

// Guards the stage counts and logs which part is absent. Without progress the message reads
// "Progress is null! Unable to determine NumOfStagesCompleted".
bool Campaign::CanCountStages(const char* what) const {
  if (progress && HexMap()) return true;
  VortisanLogger::LogReportedError(
      Format("{0} is null! Unable to determine {1}", progress ? "HexMap" : "Progress", what));
  return false;
}

int32_t Campaign::NumOfStagesCompleted() const {
  // A 0 can mean either that no stage is done or that the map is not there; only the log tells
  // them apart.
  return CanCountStages("NumOfStagesCompleted") ? Count(HexMap()->hexes, &CampaignMapHexData::IsDone) : 0;
}

int32_t Campaign::NumOfStagesInMap() const {
  if (!CanCountStages("NumOfStagesInMap")) return 0;
  // Blocked hexes are not stages, so they stay out of the total.
  return Count(HexMap()->hexes, [](const auto& hex) { return !hex->IsBlocked(); });
}

Campaign::Target Campaign::GetCampaignTarget() const { return {data->victoryCondition, TargetId(*data)}; }

Ref<CharacterData> Campaign::SpecialCharacterForLevel(int32_t levelId) const {
  const auto level = SpecialLevel(levelId);
  if (!level) return nullptr;
  // A custom boss wins over a rescue hero on the same level. It is built anew on each call, at
  // level 1 and rank 1, with the intent to fight.
  if (level->customBossEnemy.bossId > 0) {
    const auto boss = MakeRef<CharacterData>(level->customBossEnemy.bossId, 1, 1, 0);
    boss->intent = CharacterIntent::Fight;
    return boss;
  }
  for (const auto& tile : level->dynamicTiles) {
    // Only the first character of a tile is considered. The returned hero is the one held by the
    // campaign data, so changing it changes the campaign.
    if (tile->HasCharacters() && IsRescue(tile->characters.front())) return tile->characters.front();
  }
  return nullptr;
}

Campaign::OrbsOrRecruits Campaign::HasOrbsOrRecruits(OffsetCoord knownLocation) const {
  // Only the goal hex can offer either of the two.
  if (!HexMap() || knownLocation != HexMap()->goal) return {};
  const std::optional<int32_t> heroId = GoalHeroId(*data);
  if (!heroId) return {};
  // A goal hero already in the army yields orbs, a new one recruits, so exactly one flag is set
  // from here on.
  const bool isOwned = FindLocalPlayer()->HasCharacterInArmy(*heroId);
  return {.hasOrbs = isOwned, .hasRecruits = !isOwned};
}

Campaign::RescuesAndQuests Campaign::NumberOfRescuesAndQuestsForLevel(int32_t levelId) const {
  RescuesAndQuests found;
  const auto level = SpecialLevel(levelId);
  if (!level) return found;
  for (const auto& tile : level->dynamicTiles) {
    found.rescues += Count(tile->characters, IsRescue);
    // A quest counts until the local player has accepted it, so the number falls as quests are
    // taken.
    found.quests +=
        Count(tile->availableQuests, [](int32_t id) { return !FindLocalPlayer()->GetQuestProgress(id)->DidAccept(); });
  }
  return found;
}

int32_t Campaign::NumberOfEnemiesForTile(int32_t tileLevel) const {
  const EnemiesData& enemies = data->enemiesData;
  // Only the product is rounded, before the base is added: 1.2 per level at tile level 3 gives
  // 3.6, so 4, and a base of 2 makes 6.
  return RoundToInt(enemies.enemiesPerStageLevel * static_cast<float>(tileLevel)) + enemies.enemiesBaseAmount;
}

int32_t Campaign::NumberOfTreasuresForLevel(int32_t tileLevel) const {
  // Works from the enemy count that is already rounded: 6 enemies with a multiplier of 0.5 give 3
  // treasures.
  return RoundToInt(areaData->exploreRewardAmountMultiplier * static_cast<float>(NumberOfEnemiesForTile(tileLevel)));
}

std::string Campaign::StageDisplayName(const CampaignMapHexData* tile) const {
  const std::string tileLevel =
      tile ? ToGameString(tile->LevelId(), GameStringShortenFormatCondition::From100K) : std::string();
  // Map level 3 and level id 12 end the name in "3-12". Without a tile, nothing follows the dash.
  return Format("{0} {1}-{2}", data->name, data->mapLevel, tileLevel);
}

// The tile's level sets the amounts of enemies and treasures, while its LevelId() picks the
// special level; the two are not interchangeable here.
CampaignCollectiblesAndEnemiesCount Campaign::CollectiblesAndEnemiesCount(const CampaignMapHexData& tile) const {
  const auto [rescues, quests] = NumberOfRescuesAndQuestsForLevel(tile.LevelId());
  const auto [hasOrbs, hasRecruits] =
      tile.didCollectSpecialReward ? OrbsOrRecruits() : HasOrbsOrRecruits(tile.location);
  // Once the special reward is collected, rescues, orbs and recruits drop out, but quests still
  // count. The values are matched by position, so their order must follow the struct's fields.
  return {NumberOfEnemiesForTile(tile.level),
          NumberOfTreasuresForLevel(tile.level),
          tile.didCollectSpecialReward ? 0 : rescues,
          quests,
          hasOrbs,
          hasRecruits};
}

}  // namespace velmora
