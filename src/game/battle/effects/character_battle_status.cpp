/*
 * Joins a shared status definition with a level, a creator and a remaining duration. Both
 * constructors end in the one that takes the definition, and SetLevelSafe picks the level data
 * from which duration, chance and effects are read. Clears and Negates look only at the
 * definition, so their answer does not depend on the level.
 */
#include "game/battle/effects/character_battle_status.h"

#include <algorithm>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/data/data_loader.h"
#include "game/data/game_colors.h"
#include "game/heroes/character.h"

namespace velmora {
namespace {

Ref<CharacterBattleStatusData> RequireStatus(int32_t statusId) {
  auto status = DataLoader::LoadBattleStatusesData().Find(statusId);
  if (!status) throw std::out_of_range(Format("There is no battle status {0}", statusId));
  return status;
}

}  // namespace

CharacterBattleStatus::CharacterBattleStatus(int32_t statusId, int32_t level, Weak<Character> creator,
                                             std::optional<StatusOriginTypes> origin)
    : CharacterBattleStatus(RequireStatus(statusId), level, std::move(creator), origin) {}

// The origin member is declared before statusData, so its default is read from the parameter
// before that is moved from; swapping the two members would break this.
CharacterBattleStatus::CharacterBattleStatus(Ref<CharacterBattleStatusData> statusData, int32_t level,
                                             Weak<Character> creator, std::optional<StatusOriginTypes> origin,
                                             std::optional<BattleScenery> scenery)
    : origin(origin.value_or(statusData->origin)),
      statusCreator(std::move(creator)),
      battleScenery(scenery),
      statusData(std::move(statusData)) {
  // Must come before StartDuration, which reads the level data chosen here.
  SetLevelSafe(level);
  remainingDuration = StartDuration();
}

bool CharacterBattleStatus::WillNewStatusChangeCharacterStatus(const Ref<CharacterBattleStatus>& newStatus,
                                                               const Character& character) {
  if (!newStatus) return false;
  // A definition without levels passes here too, as its StartDuration is 1.
  if (newStatus->StartDuration() > 0) return true;
  return std::ranges::any_of(character.activeBattleStatueses, [&](const auto& status) {
    return newStatus->Clears(status->Id()) || newStatus->Negates(status->Id());
  });
}

int32_t CharacterBattleStatus::MaxLevelForStatusId(int32_t statusId) {
  // Levels count from 0: three of them give 2, none gives -1.
  return static_cast<int32_t>(RequireStatus(statusId)->levels.size()) - 1;
}

Color CharacterBattleStatus::GetColor() const { return GameColors::ColorFromHtml(statusData->color); }

std::string CharacterBattleStatus::BattleSceneryTitle() const {
  return battleScenery ? EnumToString(*battleScenery) : "";
}

bool CharacterBattleStatus::Clears(int32_t statusId) const { return Contains(statusData->clearsStatuses, statusId); }

bool CharacterBattleStatus::Negates(int32_t statusId) const { return Contains(statusData->negatesStatuses, statusId); }

void CharacterBattleStatus::SetLevelSafe(int32_t newLevel) {
  const auto& levels = statusData->levels;
  // Leaves level at 0 and levelData null; std::clamp must not get an upper bound of -1 with a
  // lower bound of 0.
  if (levels.empty()) return;
  // With three levels, 5 becomes 2 and -1 becomes 0. A later change of level leaves
  // remainingDuration as it is.
  level = std::clamp(newLevel, 0, static_cast<int32_t>(levels.size()) - 1);
  levelData = &levels[level];
}

Ref<CharacterBattleStatus> CharacterBattleStatus::GetCopy() const {
  // The battleScenery is not carried over.
  return MakeRef<CharacterBattleStatus>(statusData, level, statusCreator);
}

}  // namespace velmora
