/*
 * Builds the live hero from a saved record and the definition of its kind, and answers questions
 * of identity from the two. Every constructor ends up in LoadCharacterData, which sets up health,
 * abilities, artifacts and stats in an order that its steps depend on. Name, intent, skin and
 * sacrifice lock are read from the record, while type, rarity, class and faction come from the
 * definition. Setters write straight into the record, so others who hold it see the change.
 */
#include "game/heroes/character.h"

#include <algorithm>
#include <source_location>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/json/archive.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/progression/character_progression_config.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/viewing/player_viewing_context_manager.h"
#include "game/rewards/records/hero_amount.h"
#include "game/rewards/records/player_reward.h"

namespace velmora {
namespace {

// The reward's single amount encodes both level and rank, and each is decoded from it separately.
// Ascension starts at 0.
Ref<CharacterData> RecordForReward(const PlayerReward& reward) {
  return MakeRef<CharacterData>(reward.itemId, HeroAmountExtensionMethods::AmountToCharacterLevel(reward.amount),
                                HeroAmountExtensionMethods::AmountToCharacterRank(reward.amount), 0);
}

void ReportRewardWithoutLevel(const PlayerReward& reward) {
  ErrorReportWrapper::Breadcrumb(
      "Reward from which to create a character with level 0", BreadcrumbType::Error,
      {{"StackTrace", std::source_location::current().function_name()}, {"Faulty Reward", ToJson(reward)}});
  VortisanLogger::LogReportedError(
      "Character configured in the reward is with level 0, see breadcrumbs for more details. Fixing both reward and "
      "character by setting level to 1");
}

}  // namespace

Character::Character(int32_t baseId, int32_t level, Weak<IPlayer> player, int32_t rank, int32_t ascensionLevel)
    : Character(MakeRef<CharacterData>(baseId, level, rank, ascensionLevel), true, std::move(player)) {}

// isForDisplayOnly has to be set before the body runs, because LoadCharacterData reads it to
// decide whether to refresh the stats.
Character::Character(Ref<CharacterData> data, bool fullStats, Weak<IPlayer> player, bool isForDisplayOnly)
    : player(std::move(player)), isForDisplayOnly(isForDisplayOnly) {
  LoadCharacterData(std::move(data), fullStats, GameConsts::Healing::DEFAULT_HEALTH_LABEL);
}

// Loading without full stats keeps the copied upgrades, points and experience, and the copy goes
// on with the other's health label. The display-only flag is not taken over, so the copy does
// refresh its stats.
Character::Character(const Character& other, Weak<IPlayer> replacedPlayer)
    : player(replacedPlayer ? replacedPlayer : other.player) {
  LoadCharacterData(MakeRef<CharacterData>(*other.data), false, other.currHealthLabel);
}

Character::Character(PlayerReward& reward, Weak<IPlayer> player)
    : Character(RecordForReward(reward), true, std::move(player)) {
  const bool arePointsFree = reward.var1 == 1;
  if (arePointsFree) {
    // The delegated constructor has already granted the full balances, so copying them here makes
    // every point a free one.
    data->freeUpgradePoints = data->upgradePoints;
    data->freeHeroPoints = data->heroPoints;
  }
  // The report comes first so that it shows the reward as it arrived. Then record and reward are
  // corrected together: level 0 at rank 2 becomes level 1 at rank 2 in both.
  if (data->level == 0) {
    ReportRewardWithoutLevel(reward);
    data->level = 1;
    reward.amount = HeroAmountExtensionMethods::CharacterRankAndLevelToAmount(data->rank, 1);
  }
}

Character::~Character() = default;

// The rarity picks the rank and the rank's config the level, because raw levels run on from rank
// to rank instead of starting again at 1.
Ref<Character> Character::CreateWithBaseInitials(int32_t heroId, Weak<IPlayer> player) {
  const ObjectRarity rarity = DataLoader::GetCharactersBaseDataByID(heroId)->charValue;
  const int32_t rank = DataLoader::GameEconomyData().characterInitialRankPerRarity[rarity];
  return MakeRef<Character>(heroId, CharacterProgressionConfig::GetRankConfig(rank).baseLevel, std::move(player), rank);
}

// Hands out the heroes' own records, not copies, in the order of the heroes.
std::vector<Ref<CharacterData>> Character::ToCharacterData(std::span<const Ref<Character>> characters) {
  std::vector<Ref<CharacterData>> records;
  for (const auto& character : characters) records.push_back(character->data);
  return records;
}

Ref<Character> Character::Copy(Weak<IPlayer> replacedPlayer) const {
  return MakeRef<Character>(*this, std::move(replacedPlayer));
}

void Character::LoadCharacterData(Ref<CharacterData> newData, bool fullStats, std::string healthLabel) {
  viewingContextManager = &PlayerViewingContextManager::LocateInstance();
  data = std::move(newData);
  baseData = DataLoader::GetCharactersBaseDataByID(data->baseId);
  // The original record stays untouched, for a later version that knows this kind.
  if (!baseData->IsSupported()) data = MakeRef<CharacterData>(baseData->id, data->level, data->rank, 0);
  // With the saved entries gone, RefreshAbilityList below creates new ones, which carry no
  // upgrades.
  if (fullStats) data->abilities.clear();
  // Only ever lengthens the list: a short record gains entries at the end, and the levels it
  // already has stay in place.
  if (data->statLevels.size() < CharacterData::STAT_COUNT) data->statLevels.resize(CharacterData::STAT_COUNT);
  currHealthLabel = std::move(healthLabel);
  overworldScenaryStatus = GetCharacterOverworldScenaryStatus();
  ClearAIScheme();

  // Health providers must exist before GrantFullStats heals, and RefreshStats follows the grant
  // because it fits the health to the statuses it rebuilds.
  RefreshHealthProviders();
  RefreshAbilityList();
  if (fullStats) GrantFullStats();
  if (!isForDisplayOnly) RefreshStats();
  // Subscribing last keeps the experience reset in GrantFullStats from reaching the training
  // handler.
  onXpChanged.Add(this, &Character::HandleXpChangedIfTraining);
}

void Character::GrantFullStats() {
  SetExperienceTowardsNextLevel(0, ExperienceSource::InitCharacter);
  FullHeal();
  // A fresh hero has spent nothing, so the totals for its tiers are also its unspent balances.
  SetUpgradePoints(ProgressionSystem::UpgradePointsTotalPerCharacter(*this));
  SetHeroPoints(ProgressionSystem::HeroPointsTotalPerCharacter(*data));
}

// Pairs saved abilities with the definition's by index, not by id. With two saved and three
// defined, the first two keep their upgrades and the third gets a new entry. Reordering the
// abilities in a definition would therefore hand saved upgrades to a different ability.
void Character::RefreshAbilityList() {
  const std::vector<int32_t>& abilityIds = baseData->abilities;
  for (size_t i = 0; i < abilityIds.size(); ++i) {
    if (i == data->abilities.size()) data->abilities.push_back(MakeRef<AbilityData>());
    data->abilities[i]->baseId = abilityIds[i];
  }
  // Surplus entries are reported but stay in the record, and the loop below makes live abilities
  // of them too.
  if (data->abilities.size() > abilityIds.size())
    VortisanLogger::LogError("Had more abilities in the char data than in base data!");

  // The live abilities are made anew each time, so an Ability obtained before this call is no
  // longer one of the hero's. The ranges come last, since they span the new list.
  abilities.clear();
  for (const auto& abilityData : data->abilities) abilities.push_back(MakeRef<Ability>(abilityData, *this));
  RefreshArtifactsList();
  RefreshAbilityRanges();
}

// Raises values that are too low and leaves higher ones alone. The change goes into the record
// itself, not only into what is displayed.
void Character::EnsureMinimumStatsForDisplayOnly() {
  data->level = std::max(data->level, GameConsts::Characters::MIN_LEVEL);
  data->rank = std::max(data->rank, GameConsts::Characters::MIN_RANK);
}

bool Character::IsSupportedInVersion() const {
  const auto isUnknown = [](const Ref<Ability>& ability) {
    return ability->Id() == AbilityBaseData::UNSUPPORTED_ABILITY;
  };
  // The kind is tested first: when it is unsupported, the answer is false without a look at
  // abilities or artifacts.
  return baseData->IsSupported() && std::ranges::none_of(abilities, isUnknown) &&
         !Contains(data->equippedArtifacts, ArtifactData::UNSUPPORTED_ARTIFACT);
}

int32_t Character::SerialId() const { return data->serialId; }
// Comes from the definition, so a hero of an unsupported kind answers with the placeholder's id
// and not the one in its original record.
int32_t Character::BaseId() const { return baseData->id; }
const std::string& Character::Name() const { return data->name; }
void Character::SetName(std::string name) { data->name = std::move(name); }
const std::string& Character::DisplayName() const { return data->name.empty() ? baseData->displayName : data->name; }
const std::string& Character::Description() const { return baseData->description; }
const std::string& Character::CharClass() const { return baseData->charClass; }
int32_t Character::ClassId() const { return baseData->classId; }
CharacterTypes Character::Type() const { return baseData->type; }
ObjectRarity Character::Rarity() const { return baseData->charValue; }
CharacterFaction Character::Faction() const { return baseData->faction; }
CharacterIntent Character::Intent() const { return data->intent; }
int32_t Character::SkinId() const { return data->skinId; }
int32_t Character::BattleSceneryId() const { return baseData->battleSceneryId; }
int32_t Character::DefendAbilityId() const { return baseData->DefendAbilityId(); }
bool Character::IsDynamicBattleObject() const { return Type() == CharacterTypes::CharacterTypeDynamicBattleObject; }
bool Character::IsUnique() const { return baseData->isUniqueCharacter; }
bool Character::CanSacrificeLastCopy() const { return baseData->CanSacrificeLastCopy(); }
bool Character::IsPvpCharacter() const { return baseData->CharacterOrbType() == OrbType::Arena; }
bool Character::IsSpecialEventCharacter() const { return baseData->CharacterOrbType() == OrbType::SpecialEvent; }
bool Character::IsSacrificeLocked() const { return data->isSacrificeLocked; }

const CharacterClassData& Character::ClassInfo() const {
  const auto classInfo = DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(ClassId());
  if (!classInfo) throw std::out_of_range(Format("{0} has the unknown class {1}", CharClass(), ClassId()));
  return *classInfo;
}

// The Recruit intent qualifies a character of any type, whereas without it only a hero with the
// Default intent does. An enemy marked Recruit passes; a hero with some third intent does not.
bool Character::IsPotentialRecruit() const {
  const bool isPlainHero = Type() == CharacterTypes::CharacterTypeHero && Intent() == CharacterIntent::Default;
  return isPlainHero || Intent() == CharacterIntent::Recruit;
}

void Character::SetShouldShowUpgradable(bool value) {
  // The new value is stored before the event goes out, so listeners that read the flag already see
  // false.
  const bool wasShown = std::exchange(shouldShowUpgradable, value);
  if (wasShown && !value) onShouldShowUpgradableChanged();
}

void Character::ToggleSacrificeLockedState() {
  data->isSacrificeLocked = !data->isSacrificeLocked;
  onSacrificeLockStateChanged();
}

// Raises the event even when the hero was locked before, so listeners must cope with a repeat.
void Character::LockSacrifice() {
  data->isSacrificeLocked = true;
  onSacrificeLockStateChanged();
}

// Kept in the live hero and not in the record, so a copy or a newly loaded hero starts again at 0.
void Character::RecentTimeSet() { recentTime = ToTimestamp(TimeProvider().Now()); }

}  // namespace velmora
