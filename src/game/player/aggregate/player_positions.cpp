/*
 * Works out where heroes may stand: free party slots, the split of a long party into waves, slots
 * in the reserves, and whether a hero may take a new status at a location. The position queries
 * read the hero lists afresh on every call, and only the highest reserves position is remembered
 * between calls. A permission check goes from the hero's own lock, through the state of the target
 * mine, to an optional faction or class limit, and the first refusal wins.
 */
#include <algorithm>
#include <numeric>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "game/battle/effects/battle_rule.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_faction.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"

namespace velmora {

namespace {

PlacementPermission Refusal(std::string message) { return {{false, std::move(message)}}; }

PlacementPermission OnlyHeroesOf(std::string_view group) {
  return Refusal(Format("My lord, in this spot, only {0} heroes\ncan be used", group));
}

std::string ClassName(int32_t classId) {
  const Ref<CharacterClassData> heroClass =
      DataLoader::GamesStaticData().charactersClassData->GetClassDataForId(classId);
  return heroClass ? heroClass->name : "";
}

// The meaning of limitId depends on limitType: a faction value or a class id. A refusal carries
// the wanted faction or class beside the message, so a caller can use it without parsing the text.
PlacementPermission CheckLimit(const Character& character, BattleRuleType limitType, int32_t limitId) {
  PlacementPermission permission{{true}};
  if (limitType == BattleRuleType::Faction) {
    const auto faction = static_cast<CharacterFaction>(limitId);
    if (character.Faction() == faction) return permission;
    permission = OnlyHeroesOf(DisplayName(faction));
    permission.requiredFaction = faction;
  } else if (limitType == BattleRuleType::Class) {
    if (character.ClassId() == limitId) return permission;
    permission = OnlyHeroesOf(ClassName(limitId));
    permission.requiredClassId = limitId;
  } else {
    // Any other limit type is logged but does not block the placement, because permission still
    // holds its initial true.
    VortisanLogger::LogError(
        Format("Unsupported limit type {0} in Player AllowSettingCharacterToStatus", ToString(limitType)));
  }
  return permission;
}

}  // namespace

// Starts with slots 0 to maxNumOfPositions - 1 and strikes out the taken ones, so the result stays
// in ascending order. With five slots and heroes at 0 and 3 it returns 1, 2, 4. A negative maximum
// counts as zero.
std::vector<int32_t> Player::GetFreePositions(const Characters& charactersList, int32_t maxNumOfPositions) {
  std::vector<int32_t> positions(std::max(maxNumOfPositions, 0));
  std::iota(positions.begin(), positions.end(), 0);
  for (const Ref<Character>& hero : charactersList) std::erase(positions, hero->Position());
  return positions;
}

std::vector<int32_t> Player::GetEmptyPositionsParty() const { return GetFreePositions(party, PARTY_MAX_SIZE); }

std::vector<Player::Characters> Player::WavedParty() const {
  std::vector<Characters> waves(1);
  for (const Ref<Character>& hero : party) {
    if (hero->Position() < 0) continue;
    // Integer division picks the wave: position PARTY_MAX_SIZE + 1 falls in wave 1. A wave that is
    // jumped over stays in the result as an empty list, so an index always equals its wave number.
    const size_t wave = hero->Position() / PARTY_MAX_SIZE;
    if (wave >= waves.size()) waves.resize(wave + 1);
    waves[wave].push_back(hero);
  }
  return waves;
}

int32_t Player::LastOccupiedReservesPosition() const {
  int32_t last = 0;
  for (const Ref<Character>& hero : allCharacters) last = std::max(last, hero->ReservesPosition());
  return last;
}

// The empty roster needs its own case, since LastOccupiedReservesPosition returns 0 both for no
// heroes and for a hero at 0.
int32_t Player::NextReservesPosition() const { return allCharacters.empty() ? 0 : LastOccupiedReservesPosition() + 1; }

// Finds the lowest gap, unlike NextReservesPosition, which goes past the last hero. With n heroes
// one of the slots 0 to n must be free, so n flags are enough: positions 0, 1, 3 give 2, and 0, 1,
// 2 give 3.
int32_t Player::NextAvailableReservesPosition() const {
  std::vector<bool> isTaken(allCharacters.size());
  for (const Ref<Character>& hero : allCharacters) {
    // A negative position becomes a huge size_t here and is dropped by the bounds check.
    const auto position = static_cast<size_t>(hero->ReservesPosition());
    if (position < isTaken.size()) isTaken[position] = true;
  }
  return static_cast<int32_t>(std::find(isTaken.begin(), isTaken.end(), false) - isTaken.begin());
}

// Keeps a high-water mark that does not drop when heroes leave. It moves only when this method is
// called.
int32_t Player::GetMaxReservesPosition() {
  maxReservesPositionEverReached = std::max(maxReservesPositionEverReached, LastOccupiedReservesPosition());
  return maxReservesPositionEverReached;
}

// Dead heroes are locked whatever ignoreMining says. A miner is locked only while its mine can be
// found and is contested or offline.
bool Player::IsCharacterLockedInStatus(const Character& character, bool ignoreMining) const {
  if (!character.IsAlive()) return true;
  if (ignoreMining || character.Status() != CharacterWorldStatus::Mining) return false;
  const Ref<Mine> mine = TryGetMine(character.UniqueAssignmentLocation());
  return mine && (mine->Status() == MineStatus::Contested || mine->Status() == MineStatus::Offline);
}

PlacementPermission Player::AllowSettingCharacterToStatus(const Character& character, CharacterWorldStatus status,
                                                          const OverworldLocation& location,
                                                          std::optional<BattleRuleType> limitType,
                                                          int32_t limitId) const {
  if (IsCharacterLockedInStatus(character)) return Refusal("My lord, I must complete my current task first");
  if (status == CharacterWorldStatus::Mining) {
    const Ref<Mine> mine = TryGetMine(location);
    if (mine && mine->Status() == MineStatus::Contested) return Refusal("My lord, this mine is under attack");
  }
  return limitType ? CheckLimit(character, *limitType, limitId) : PlacementPermission{{true}};
}

}  // namespace velmora
