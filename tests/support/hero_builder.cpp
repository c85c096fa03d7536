/*
 * Writes abilities, statuses, artifacts and kinds of hero into the running test game's static
 * data, and makes heroes from them. A new builder registers a plain kind straight away and keeps a
 * reference to it. Later edits go to that same registered object, while level, rank, place and the
 * like stay in the builder until it builds a hero. The static data is looked up at each use, so a
 * game must be set up first.
 */
#include "support/hero_builder.h"
#include "core/di/project_services_locator.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/artifacts/artifact_scheme_data.h"
#include "game/data/enums/character_class.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/characters_ai_schemes.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/character.h"

namespace velmora {
namespace {

// Above the ids of the test content, and below those that carry an artifact's stars.
constexpr int32_t FIRST_FREE_ID = 5000;

GameStaticDataContainer& StaticData() { return ProjectServicesLocator::Locate<GameStaticDataContainer>(); }

// The id is taken from the length before the addition, so a list of 40 gives its new entry 5040
// and the next one 5041. Ids are unique only within their own list, and only while nothing is
// removed from it.
template <class Definition>
int32_t Append(std::vector<Ref<Definition>>& list, Definition definition) {
  definition.id = FIRST_FREE_ID + static_cast<int32_t>(list.size());
  return list.emplace_back(MakeRef<Definition>(std::move(definition)))->id;
}

int32_t DefineArtifactScheme() {
  using enum ArtifactTypes;
  ArtifactSchemeData scheme;
  scheme.types = {Helmet, Amulet, Sword, Sword, Shoes, Ring, Skin};
  return Append(StaticData().artifactSchemesData->artifactSchemes, scheme);
}

// The list of kinds keeps an index, so a longer list takes its place.
Ref<CharacterBaseData> DefineKind(CharacterBaseData kind) {
  const auto kinds = MakeRef<CharactersBaseData>();
  kinds->charactersBase = StaticData().charactersBaseData->charactersBase;
  // The list is complete before it is put in place, so no lookup meets it half filled.
  Append(kinds->charactersBase, std::move(kind));
  StaticData().charactersBaseData = kinds;
  return kinds->charactersBase.back();
}

// Registers a move ability and an artifact scheme on each call, so no two builders share these.
CharacterBaseData PlainKind() {
  CharacterBaseData kind;
  kind.displayName = "Tester";
  kind.charClass = "Tester";
  kind.classId = static_cast<int32_t>(CharacterClass::Force);
  kind.charValue = ObjectRarity::Rare;
  kind.health = kind.agility = 100;
  kind.power = kind.defense = 100;
  kind.baseXpMultiplier = 1;
  kind.abilities = {DefineAbility(PlainAbility(AbilityType::Move, 0, 3))};
  kind.abilityUpgradeWeights = {1};
  kind.artifactScheme = DefineArtifactScheme();
  kind.aiOptions = {{CharacterAIOptionType::Default, 1}};
  return kind;
}

// The type alone decides: negative damage does not turn the target into an ally, and a type that
// is not listed aims at an enemy.
AbilityTargetOptions TargetOf(AbilityType type) {
  switch (type) {
    case AbilityType::Move:
    case AbilityType::Spawn:
      return AbilityTargetOptions::EmptyHex;
    case AbilityType::BoostAlly:
      return AbilityTargetOptions::AllyHero;
    case AbilityType::Defend:
      return AbilityTargetOptions::Self;
    default:
      return AbilityTargetOptions::EnemyHero;
  }
}

}  // namespace

StatModifier StatEffect(CharacterStats stat, ModifyTypes calc, float power) {
  return {.type = StatModifierTypes::Hero, .power = power, .calc = calc, .characterStat = stat};
}

StatModifier AbilityEffect(AbilityType type, AbilityParamTypes param, ModifyTypes calc, float power) {
  return {
      .type = StatModifierTypes::Ability, .power = power, .calc = calc, .abilityTypes = {type}, .abilityParam = param};
}

AbilityBaseData PlainAbility(AbilityType type, int32_t damage, int32_t maxRange) {
  AbilityBaseData ability;
  ability.name = ToString(type);
  ability.abilityType = type;
  ability.targetOptions = TargetOf(type);
  ability.damage.startingValue = damage;
  ability.cooldown.startingValue = 0.1f;
  ability.accuracy.startingValue = 100;
  ability.range = {{0, {0, maxRange}}};
  return ability;
}

CharacterBattleStatusData PlainStatus(std::vector<StatModifier> effects) {
  return {.name = "Tested", .levels = {{.duration = 2, .chance = 100, .effects = std::move(effects)}}};
}

int32_t DefineAbility(AbilityBaseData ability) {
  return Append(StaticData().abilitiesBaseData->abilitiesBase, std::move(ability));
}

int32_t DefineStatus(CharacterBattleStatusData status) {
  return Append(StaticData().battleStatusesData->allStatuses, std::move(status));
}

// The list is replaced as a whole, like that of the kinds. Here the id is taken after the entry is
// added, so a list of 40 gives 5041 rather than 5040.
Ref<ArtifactData> DefineArtifact(ArtifactTypes type, ObjectRarity rarity, std::vector<StatModifier> modifiers) {
  const auto artifacts = MakeRef<ArtifactsBaseData>();
  artifacts->allArtifacts = StaticData().artifactsBaseData->allArtifacts;
  const auto artifact = artifacts->allArtifacts.emplace_back(MakeRef<ArtifactData>());
  artifact->itemID = FIRST_FREE_ID + static_cast<int32_t>(artifacts->allArtifacts.size());
  artifact->artifactType = type;
  artifact->rarity = rarity;
  artifact->modifiers = std::move(modifiers);
  StaticData().artifactsBaseData = artifacts;
  return artifact;
}

HeroBuilder::HeroBuilder() : kind(DefineKind(PlainKind())) {}

// Edits the registered definition in place, so the change holds for later builds too. The edit
// must leave the id alone, since the id is what Build() hands to the hero's data.
HeroBuilder& HeroBuilder::Kind(const std::function<void(CharacterBaseData&)>& edit) {
  edit(*kind);
  return *this;
}

HeroBuilder& HeroBuilder::WithAbility(AbilityBaseData ability) {
  kind->abilities.push_back(DefineAbility(std::move(ability)));
  // The weights run parallel to the abilities. Growing them with 1 keeps those set earlier: {3}
  // becomes {3, 1} with a second ability.
  kind->abilityUpgradeWeights.resize(kind->abilities.size(), 1);
  return *this;
}

HeroBuilder& HeroBuilder::Level(int32_t value, int32_t atRank, int32_t atAscension) {
  level = value;
  rank = atRank;
  ascensionLevel = atAscension;
  return *this;
}

HeroBuilder& HeroBuilder::Serial(int32_t value) {
  serialId = value;
  return *this;
}

HeroBuilder& HeroBuilder::InParty(int32_t atPosition) {
  status = CharacterWorldStatus::Party;
  position = atPosition;
  return *this;
}

// Each call makes fresh data, so two heroes of one builder share their kind but not their
// progress. They also carry the same serial id unless Serial() is called in between.
Ref<Character> HeroBuilder::Build() const {
  const auto data = MakeRef<CharacterData>(kind->id, level, rank, ascensionLevel);
  data->serialId = serialId;
  data->positionIndex = position;
  data->worldStatus = status;
  return MakeRef<Character>(data, true);
}

}  // namespace velmora
