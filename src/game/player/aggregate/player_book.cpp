/*
 * Keeps the player's book of heroes, artifacts and statuses met so far, stored in the save data.
 * Adding a hero first walks the kinds it can summon, then records the hero itself, and a skin it
 * wears goes on to the artifact records. Events go out for a new entry or an improvement on it,
 * not for a repeat sighting. The counts of revealed items are worked out on first request and then
 * reused, and recording a sighting does not itself recompute them.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/data/abilities/ability_base_data.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/collection/known_artifact_data.h"
#include "game/save/collection/known_hero_data.h"
#include "game/save/collection/known_status_data.h"
#include "game/save/player_data.h"

namespace velmora {

namespace {

// One meeting with a kind of hero.
struct Sighting {
  // Summoned kinds are recorded with these defaults: level 1, not owned, no defeat or rescue, no
  // skin.
  int32_t level = 1;
  bool isOwned = false;
  bool wasDefeated = false;
  bool wasRescued = false;
  int32_t skinId = 0;
};

// The skin is found by the look it sets, not by its artifact id.
void RecordSkin(Player& player, int32_t skinId) {
  const auto setsSkin = [&](const Ref<ArtifactData>& skin) { return skin->SkinToSet() == skinId; };
  if (const Ref<ArtifactData> skin = Find(DataLoader::GetSkinsData(), setsSkin)) {
    player.AddKnownArtifactData(*skin);
  } else {
    VortisanLogger::LogError("Trying to add a null known artifact");
  }
}

void Record(Player& player, int32_t baseId, const Sighting& sighting) {
  PlayerData& data = player.Data();
  Ref<KnownHeroData> entry = Find(data.knownHeroes, [&](const auto& known) { return known->id == baseId; });
  // Worked out before the entry is created or marked, since both steps change the answer. A kind
  // first met as an enemy is news, it is news again when first owned, and a second owned copy is
  // not.
  const bool isNews = !entry || (sighting.isOwned && !entry->isOwned);
  if (!entry) {
    entry = data.knownHeroes.emplace_back(MakeRef<KnownHeroData>(baseId, 1, false));
    // Only a new kind counts as an action; a repeat sighting leaves the counter alone.
    ++data.actionsCounter;
  }
  // The mark means "owns or once owned": meeting the kind as an enemy does not take it away.
  entry->isOwned |= sighting.isOwned;
  // The flags add 0 or 1, so a sighting without a defeat or rescue leaves the counts as they are.
  entry->defeatedCount += sighting.wasDefeated;
  entry->rescuedCount += sighting.wasRescued;
  if (sighting.skinId != 0) RecordSkin(player, sighting.skinId);
  // The level is that of the latest sighting, not the highest one seen.
  entry->level = sighting.level;
  // Raised last, so listeners get the entry with its mark, counts and level already set.
  if (isNews) player.onNewKnownCharacter(*entry, 0);
}

// `summoners` is the line of kinds that led here; it ends the walk where kinds summon each other.
void RecordSummons(Player& player, const CharacterBaseData& kind, std::vector<int32_t> summoners) {
  // The line is passed by value, so each branch extends its own copy. If A summons B and C, and
  // both summon D, D is reached through both; if B summons A, the walk stops there because A is
  // already in the line.
  summoners.push_back(kind.id);
  for (int32_t abilityId : kind.abilities) {
    const Ref<AbilityBaseData> ability = DataLoader::LoadAbilityData().GetAbilityBaseData(abilityId);
    if (ability->abilityType != AbilityType::Spawn) continue;
    for (int32_t spawnId : ability->spawnIDs) {
      const Ref<CharacterBaseData> summoned = DataLoader::GetCharactersBaseDataByID(spawnId);
      // An unsupported kind is skipped together with whatever it would summon.
      if (!summoned->IsSupported() || Contains(summoners, spawnId)) continue;
      // The deeper summons are recorded before the kind that calls them.
      RecordSummons(player, *summoned, summoners);
      Record(player, spawnId, {});
    }
  }
}

// Making a hero changes its record, so it gets a copy.
Character HeroOf(const CharacterData& record, Player* player) { return {MakeRef<CharacterData>(record), true, player}; }

// The result is ordered heroes, artifacts, skins. Skins are stored among the known artifacts and
// are split off by type.
std::array<int32_t, 3> CountRevealed(const PlayerData& data) {
  int32_t heroes = 0;
  int32_t artifacts = 0;
  int32_t skins = 0;
  for (const Ref<KnownHeroData>& hero : data.knownHeroes) heroes += hero->wasRevealed;
  for (const Ref<KnownArtifactData>& artifact : data.knownArtifacts) {
    (artifact->type == ArtifactTypes::Skin ? skins : artifacts) += artifact->wasRevealed;
  }
  return {heroes, artifacts, skins};
}

}  // namespace

void Player::AddKnownCharacter(const Character& character, int32_t level, bool isOwned, bool increaseDefeatCount,
                               bool increaseRescuedCount) {
  AddKnownSpawnedCharacters(character.BaseData());
  Record(*this, character.BaseData().id,
         {level, isOwned, increaseDefeatCount, increaseRescuedCount, character.SkinId()});
}

void Player::AddKnownSpawnedCharacters(const CharacterBaseData& baseData) { RecordSummons(*this, baseData, {}); }

void Player::AddKnownCharacters(const std::vector<Ref<CharacterData>>& characters) {
  for (const Ref<CharacterData>& record : characters) {
    // Meeting a hero this way does not mark it as owned, and it adds a defeat only if the hero
    // came to fight.
    AddKnownCharacter(HeroOf(*record, this), record->level, false, record->intent == CharacterIntent::Fight);
  }
}

void Player::AddKnownCharacters(const Characters& characters, bool increaseDefeatCount) {
  for (const Ref<Character>& hero : characters) AddKnownCharacter(*hero, hero->Level(), false, increaseDefeatCount);
}

void Player::AddKnownArtifactData(const ArtifactData& item) {
  // Entries are matched by base id, so versions of one artifact with different stars share an
  // entry. With 2 stars known, an item with 3 raises the entry and raises the event, while one
  // with 2 or 1 ends the call silently.
  const Ref<KnownArtifactData> known =
      Find(data->knownArtifacts, [&](const auto& entry) { return entry->id == item.BaseArtifactID(); });
  if (!known) {
    data->knownArtifacts.push_back(MakeRef<KnownArtifactData>(item));
  } else if (item.Stars() > known->stars) {
    known->stars = item.Stars();
  } else {
    return;
  }
  // The item may be a shop's copy, with a price of its own.
  const auto definition = DataLoader::GetAnyInventoryItemData(item.type, item.itemID).As<ArtifactData>();
  // The item itself is passed on when the lookup yields no artifact.
  onNewKnownArtifact(definition ? *definition : item);
}

bool Player::DoesPlayerKnowHero(int32_t baseId) const {
  return std::ranges::find(data->knownHeroes, baseId, &KnownHeroData::id) != data->knownHeroes.end();
}

bool Player::DoesPlayerKnowStatus(int32_t baseId) const {
  return std::ranges::find(data->knownStatuses, baseId, &KnownStatusData::id) != data->knownStatuses.end();
}

bool Player::HasUnrevealedBookItems() const {
  const auto isUnrevealed = [](const Ref<KnownHeroData>& hero) {
    // A hero that should not be known yet does not count as unrevealed; artifacts have no such
    // exception.
    return !hero->wasRevealed && hero->ShouldCharacterBeKnown();
  };
  return std::ranges::any_of(data->knownHeroes, isUnrevealed) ||
         !std::ranges::all_of(data->knownArtifacts, &KnownArtifactData::wasRevealed);
}

const std::array<int32_t, 3>& Player::BookStats() const {
  // Filled on first use even though the method is const; call RefreshBookStats after a reveal to
  // bring the counts up to date.
  if (!bookStats) bookStats = CountRevealed(*data);
  return *bookStats;
}

void Player::RefreshBookStats() { bookStats = CountRevealed(*data); }

}  // namespace velmora
