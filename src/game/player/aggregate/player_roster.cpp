/*
 * Owns the list of heroes and keeps the party, the lookup service and the saved records in step
 * with it. A new hero goes through Recruit and then Place, or, for blacksmiths, into the forge
 * data. Status changes do not reach the party list by themselves: UpdateCharactersData rebuilds it
 * from the statuses, rewrites the saved records and raises the party events.
 * UpdateSingleCharacterData is the lighter path for a hero whose change leaves the party as it
 * was.
 */
#include <algorithm>

#include "core/collections/list_functions.h"
#include "core/di/project_services_locator.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/data/abilities/ability_data.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/party/player_characters_lookup_service.h"
#include "game/player/economy/gold_system.h"
#include "game/player/player.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/services/analytics/i_analytics_manager.h"

namespace velmora {

namespace {

// Added to the actions counter for a recruit, where most other changes here add 1.
constexpr int32_t ACTIONS_PER_RECRUIT = 100;

}  // namespace

bool Player::HasCharacterInArmy(int32_t baseId) const {
  return charactersLookupService->CharactersByBaseId().ContainsKey(baseId);
}

// One past the highest id in use, so an empty roster starts at 1. Gaps left by removed heroes
// below the highest id are not filled.
int32_t Player::NextCharacterId() const {
  int32_t highest = 0;
  for (const Ref<Character>& hero : allCharacters) highest = std::max(highest, hero->SerialId());
  return highest + 1;
}

// A non-zero nextRecruitSerialId takes precedence and is used up by the call, so each call should
// be matched by one hero. At zero, the id comes from the roster instead.
int32_t Player::GetNextCharacterId() { return nextRecruitSerialId != 0 ? nextRecruitSerialId++ : NextCharacterId(); }

// Both callers set the serial id first, because the lookup service also finds heroes by that id.
void Player::AddToCharactersList(const Ref<Character>& character) {
  character->SetPlayer(this);
  allCharacters.push_back(character);
  charactersLookupService->Add(character);
}

// Returns false only for heroes that cannot be added. A hero already owned is not recruited again
// but is still placed, which is how one moves from the reserves into the party. Support characters
// skip the hero list and placement, yet are still recorded as known.
bool Player::AddCharacterToPlayer(const Ref<Character>& character, int32_t position, bool muteEvent,
                                  bool forceToReserves) {
  const Ref<Character> hero = character;  // the caller's may stand in a list that changes below
  if (hero->BaseId() == CharacterBaseData::UNSUPPORTED_CHARACTER_ID || !hero->BaseData().IsSupported()) {
    VortisanLogger::LogError("Tried to add an unsupported character");
    return false;
  }
  if (hero->IsSupportCharacter()) {
    if (!AddSupportCharacterToPlayer(*hero)) return false;
  } else {
    if (!Contains(allCharacters, hero)) {
      Recruit(hero, muteEvent);
    } else if (Contains(party, hero)) {
      VortisanLogger::LogError("Tried to add an existing character to the player");
    }
    Place(*hero, position, forceToReserves);
  }
  AddKnownCharacter(*hero, 1, true);
  ProjectServicesLocator::Locate<IAnalyticsManager>().RefreshArmySizeProperty();
  return true;
}

void Player::Recruit(const Ref<Character>& character, bool muteEvent) {
  // Taken before the hero joins allCharacters, so its own old position does not affect the result.
  // This goes past the last occupied slot instead of filling a gap.
  character->SetReservesPosition(NextReservesPosition());
  character->Data()->serialId = GetNextCharacterId();
  character->Data()->intent = CharacterIntent::Default;
  AddToCharactersList(character);
  data->actionsCounter += ACTIONS_PER_RECRUIT;
  SideQuestManager().PlayerRecruited();
  // Listeners run before Place, so they should not rely on the hero's final status or party slot
  // yet.
  onCharacterJoinedPlayer(character, muteEvent);
  onPlayerCharactersAmountChanged();
}

// Position -1 means any slot. A specific slot that is taken or out of range sends the hero to the
// reserves, not to another slot.
void Player::Place(Character& character, int32_t position, bool forceToReserves) {
  const std::vector<int32_t> free = GetEmptyPositionsParty();
  if (forceToReserves || free.empty() || (position != -1 && !Contains(free, position))) {
    // Compares addresses because only a reference is at hand. Leaving the party needs the full
    // update to rebuild the list, while other heroes need just their own record.
    const bool leavesParty = std::ranges::find(party, &character, &Ref<Character>::Get) != party.end();
    character.SetInReservesStatus();
    leavesParty ? UpdateCharactersData() : UpdateSingleCharacterData(character);
    return;
  }
  character.SetStatus(CharacterWorldStatus::Party);
  character.SetUniqueAssignmentLocation(OverworldLocation::Zero);
  character.FinishStatus();
  if (position >= 0) character.SetPosition(position);
  // Reached with an unsuitable slot only when -1 was asked for. With slots 1 and 3 free, a hero
  // whose old position is 3 keeps it, and one whose old position is 2 gets 1.
  if (!Contains(free, character.Position())) character.SetPosition(free.front());
  UpdateCharactersData();
}

bool Player::AddSupportCharacterToPlayer(const Character& character) {
  if (!character.IsBlacksmith()) {
    VortisanLogger::LogError("Unsupported support character ID");
    return false;
  }
  std::vector<int32_t>& blacksmithIds = data->forgeData->blacksmithIds;
  if (Contains(blacksmithIds, character.BaseId())) {
    ErrorReportWrapper::Breadcrumb(
        Format("Attempted to add an existing blacksmith (id: {0}) to the player. ", character.BaseId()) +
        Format("Existing blacksmith ids: {0}",
               Join(", ", Select(blacksmithIds, [](int32_t id) { return std::to_string(id); }))));
    // Owning the blacksmith already is a success, so the caller still carries on, but neither the
    // counter nor the forge rotation is touched.
    return true;
  }
  blacksmithIds.push_back(character.BaseId());
  ++data->actionsCounter;
  GoldSystem::RotateForgeDataIfNeeded(*this, true);
  return true;
}

// Moves an owned hero to the reserves or adds a new one there. Unlike Recruit, it takes the lowest
// free slot, raises no join event and adds nothing to the actions counter.
void Player::AddCharacterToReserves(Ref<Character> character) {
  if (Contains(allCharacters, character)) {
    character->SetInReservesStatus();
    UpdateCharactersData();
    return;
  }
  character->SetReservesPosition(NextAvailableReservesPosition());
  character->Data()->serialId = GetNextCharacterId();
  AddToCharactersList(character);
  onPlayerCharactersAmountChanged();
  character->SetInReservesStatus();
  // A new hero was not in the party, so no rebuild is needed.
  UpdateSingleCharacterData(*character);
}

void Player::UpdateCharacterInfo(const Ref<Character>& character, int32_t position, CharacterWorldStatus status,
                                 const OverworldLocation& location, int32_t reservesPosition,
                                 bool shouldUpdateCharactersData) {
  if (!character) {
    ErrorReportWrapper::Breadcrumb("Try to update character info with null data");
    return;
  }
  character->SetPosition(position);
  character->SetStatus(status);
  character->SetUniqueAssignmentLocation(location);
  // A negative reserves position leaves the current one unchanged.
  if (reservesPosition >= 0) character->SetReservesPosition(reservesPosition);
  ++data->actionsCounter;
  // Without this update the party list and saved records may be stale, so a caller that passes
  // false, for instance to change several heroes in a row, has to call UpdateCharactersData
  // afterwards.
  if (shouldUpdateCharactersData) UpdateCharactersData();
}

// The party and saved records are rebuilt before the events fire, so listeners see the new state.
void Player::UpdateCharactersData() {
  UpdatePartyMembers();
  data->characters = Character::ToCharacterData(allCharacters);
  for (const Ref<Character>& hero : allCharacters) ForwardEventsOf(*hero);
  onPartyChanged();
  onPartyMembersChanged();
}

void Player::UpdateSingleCharacterData(Character& character) {
  ForwardEventsOf(character);
  if (!Contains(data->characters, character.Data())) data->characters.push_back(character.Data());
}

// Rebuilds the party from hero statuses, ordered by position. With updatePositions it also closes
// gaps: positions 0, 2, 5 become 0, 1, 2.
void Player::UpdatePartyMembers(bool updatePositions) {
  party = GetCharactersByStatus(CharacterWorldStatus::Party);
  SortBy(party, [](const Ref<Character>& hero) { return hero->Position(); });
  if (!updatePositions) return;
  int32_t position = 0;
  for (const Ref<Character>& hero : party) hero->SetPosition(position++);
}

void Player::ForwardEventsOf(Character& character) {
  character.onLevelUp.Add(this, &Player::OnCharacterLevelUp);
  character.onRankUp.Add(this, &Player::OnCharacterPromoted);
  character.onAscended.Add(this, &Player::OnCharacterPromoted);
  character.onHealthChanged.Add(this, &Player::OnCharacterHealthChanged);
  character.onShouldShowUpgradableChanged.Add(this, &Player::OnCharacterUpgradableChanged);
}

// Must cover the same events as ForwardEventsOf, otherwise a removed hero that is still referenced
// elsewhere would go on calling this player.
void Player::StopForwardingEventsOf(Character& character) {
  character.onLevelUp.RemoveAll(this);
  character.onRankUp.RemoveAll(this);
  character.onAscended.RemoveAll(this);
  character.onHealthChanged.RemoveAll(this);
  character.onShouldShowUpgradableChanged.RemoveAll(this);
}

void Player::OnCharacterLevelUp(ExperienceHolder& hero) {
  // The cast holds because ForwardEventsOf subscribes this handler on Character objects only.
  auto& character = static_cast<Character&>(hero);
  SideQuestManager().PlayerHeroLevelUp(character);
  onCharacterLevelUp(character);
  onPartyMembersChanged();
}

void Player::OnCharacterPromoted() { onPartyMembersChanged(); }

void Player::OnCharacterHealthChanged(bool shouldAnimate) { onPlayerCharactersHealthChanged(shouldAnimate); }

void Player::OnCharacterUpgradableChanged() { onShouldShowUpgradableChanged(); }

Player::Characters Player::GetCharactersByStatus(CharacterWorldStatus status) const {
  return Where(allCharacters, [&](const Ref<Character>& hero) { return hero->Status() == status; });
}

Player::Characters Player::GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus status,
                                                                      const OverworldLocation& location) const {
  return Where(allCharacters, [&](const Ref<Character>& hero) {
    return hero->Status() == status &&
           (status == CharacterWorldStatus::Party || hero->UniqueAssignmentLocation() == location);
  });
}

Player::Characters Player::GetAllCharactersInMap(int32_t mapId) const {
  return Where(allCharacters,
               [&](const Ref<Character>& hero) { return hero->UniqueAssignmentLocation().mapID == mapId; });
}

bool Player::IsPartySupportedInVersion() const { return std::ranges::all_of(party, &Character::IsSupportedInVersion); }

// Data flows from the player's heroes into the passed records, not the other way round: a record
// that differs is overwritten in place. Returns true if at least one was. Records with an unknown
// serial id are logged and left as they are.
bool Player::UpdateCharactersFromData(const std::vector<Ref<CharacterData>>& charactersToUpdate) const {
  bool didOverride = false;
  for (const Ref<CharacterData>& record : charactersToUpdate) {
    const Ref<Character> hero = charactersLookupService->CharactersBySerialId().Get(record->serialId);
    if (!hero) {
      VortisanLogger::LogReportedErrorOnce(
          "Unexpected character to update, not in allCharacters " +
              Format("(SerialID: {0}, BaseID: {1}, Name: {2})", record->serialId, record->baseId, record->name),
          Format("Unexpected {0}", record->serialId));
    } else if (DoesCharacterNeedOverride(*hero, *record)) {
      record->CopyFrom(*hero->Data());
      didOverride = true;
    }
  }
  return didOverride;
}

// Records without extended data are never overridden. Only the fields below trigger an override,
// and abilities are compared in order by content, so separate but equal objects count as the same.
bool Player::DoesCharacterNeedOverride(const Character& localCharacter, const CharacterData& remoteCharacterData) {
  if (!remoteCharacterData.IsExtendedData()) return false;
  const CharacterData& local = *localCharacter.Data();
  const auto isSameAbility = [](const Ref<AbilityData>& a, const Ref<AbilityData>& b) { return a->Equals(*b); };
  return local.statLevels != remoteCharacterData.statLevels ||
         !std::ranges::equal(local.abilities, remoteCharacterData.abilities, isSameAbility) ||
         local.equippedArtifacts != remoteCharacterData.equippedArtifacts ||
         local.boostType != remoteCharacterData.boostType || local.boostEndTime != remoteCharacterData.boostEndTime;
}

}  // namespace velmora
