/*
 * Turns the player's owned pillar items into statuses filtered by hero class. Construction only
 * books a callback; once the local player is ready the list is built, and from then on changed
 * pillar data or a replaced player rebuilds it. Each rebuild joins two sources: the manager tells
 * which items are owned at which level, and the static data holds the modifiers of that level.
 */
#include "game/data/statuses/pillars_statuses_provider.h"

#include "core/log/vortisan_logger.h"
#include "core/ownership/weak.h"
#include "core/text/format.h"
#include "game/data/enums/character_class.h"
#include "game/data/game_static_data_container.h"
#include "game/heroes/pillars/i_pillars_of_power_manager.h"
#include "game/heroes/pillars/pillars_config.h"
#include "game/session/i_local_player_provider.h"

namespace velmora {

PillarsStatusesProvider::PillarsStatusesProvider() {
  // The weak handle covers a player who becomes ready after this provider is gone; the callback
  // then does nothing.
  localPlayerProvider->RunWhenLocalPlayerReady([self = Weak<PillarsStatusesProvider>(this)](Player&) {
    if (self) self->FollowPillars();
  });
}

void PillarsStatusesProvider::FollowPillars() {
  CalculateStatuses();
  pillarsOfPowerManager->OnPillarsDataChanged.Add(this, &PillarsStatusesProvider::CalculateStatuses);
  localPlayerProvider->onLocalPlayerReplaced.Add(this, &PillarsStatusesProvider::OnLocalPlayerReplaced);
}

void PillarsStatusesProvider::OnLocalPlayerReplaced(Player&) { CalculateStatuses(); }

void PillarsStatusesProvider::CalculateStatuses() {
  // Without this, a rebuild would append the bonuses a second time.
  potentialStatuses.clear();
  for (CharacterClass heroClass : EnumValues<CharacterClass>()) AddClassStatuses(static_cast<int32_t>(heroClass));
}

void PillarsStatusesProvider::AddClassStatuses(int32_t classId) {
  const std::vector<PillarsItemConfig>& items = staticData->pillarsOfPowerConfigObject->GetClassConfig(classId).items;
  for (const PillarsItemPlayerData& owned : pillarsOfPowerManager->GetItemsForClass(classId)) {
    // The cast turns a negative id into a huge number, so one comparison covers both ends. With 3
    // items, ids 0 to 2 pass, while 3 is logged and skipped and the remaining items still count.
    if (static_cast<size_t>(owned.itemId) >= items.size()) {
      VortisanLogger::LogReportedError(
          Format("Pillar item id {0} is out of range for class {1} (max {2})", owned.itemId, classId, items.size()));
      continue;
    }
    const std::vector<PillarsLevelConfig>& levels = items[owned.itemId].levels;
    if (static_cast<size_t>(owned.level) >= levels.size()) {
      VortisanLogger::LogReportedError(Format("Pillar item level {0} is out of range for class {1} item {2} (max {3})",
                                              owned.level, classId, owned.itemId, levels.size()));
      continue;
    }
    // Only the row of the owned level is read; the rows of lower levels add nothing.
    for (const StatModifier& modifier : levels[owned.level].statModifiers) {
      potentialStatuses.push_back({modifier, {StatusFilter::CreateClassStatusFilter(classId)}});
    }
  }
}

}  // namespace velmora
