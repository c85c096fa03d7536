/*
 * Builds one expedition for each definition, ties it to its record in the player's save and keeps
 * its party in step with the heroes assigned to it. Parties are gathered and time away is credited
 * one expedition at a time, inside a viewing context for that expedition's location. The
 * constructor gathers the parties first and credits the time away afterwards, and that order must
 * stay.
 */
#include "game/maps/expeditions/expedition_manager.h"

#include <functional>
#include <stdexcept>

#include "core/collections/list_functions.h"
#include "core/log/error_report_wrapper.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/maps/expeditions/expedition.h"
#include "game/player/player.h"
#include "game/save/places/player_expedition_progress.h"
#include "game/save/player_data.h"

namespace velmora {

ExpeditionManager::ExpeditionManager(Player& player) : player(player) {
  player.onPartyChanged.Add(this, &ExpeditionManager::OnPartyChanged);
  auto& saved = player.Data().expeditionProgress;
  for (const Ref<ExpeditionData>& data : DataLoader::GetExpeditionData()) {
    // Looks among the expeditions built so far, so the second definition with the same id stops
    // the construction.
    if (FindExpedition(data->id)) throw std::invalid_argument(Format("Expedition {0} is defined twice", data->id));
    auto progress = Find(saved, [&](const auto& each) { return each->expeditionId == data->id; });
    // An expedition without a saved record gets a new one, added to the player's save. The
    // expedition holds the same record, so its progress lands in the save without being copied
    // back.
    if (!progress) progress = saved.emplace_back(MakeRef<PlayerExpeditionProgress>(data->id));
    expeditions.push_back(MakeRef<Expedition>(data, DataLoader::GetExpeditionArtifactData(), progress));
  }
  // Must not refresh yet: the expeditions have no party, and refreshing one that makes no progress
  // moves its clock to the present, which would lose the time away.
  UpdateExploreCharacters(false);
  CreditTimeAway();
}

// Sorts a copy; the manager's own list stays in the order of the definitions.
std::vector<Ref<Expedition>> ExpeditionManager::GetSortedList() const {
  auto sorted = expeditions;
  SortBy(sorted, [](const auto& expedition) { return expedition->Data().sortingOrder; });
  return sorted;
}

Ref<Expedition> ExpeditionManager::FindExpedition(int32_t id) const {
  return Find(expeditions, [id](const auto& expedition) { return expedition->Id() == id; });
}

// For callers that expect the id to exist: a miss is logged and still gives an empty reference,
// which has to be checked.
Ref<Expedition> ExpeditionManager::GetExpedition(int32_t id) const {
  const Ref<Expedition> expedition = FindExpedition(id);
  if (!expedition) VortisanLogger::LogError(Format("Expedition {0} not found.", id));
  return expedition;
}

void ExpeditionManager::UnlockExpeditionById(int32_t expeditionId, IProjectContextSignalBus& projectContextSignalBus) {
  ErrorReportWrapper::Breadcrumb(Format("Unlocking expedition {0}", expeditionId));
  const Ref<Expedition> expedition = GetExpedition(expeditionId);
  if (!expedition) return;
  expedition->Unlock();
  projectContextSignalBus.Fire(ExpeditionUnlockedSignal{});
}

// The location is made from the expedition's id alone. The context is created anew in each turn of
// the loop, so the action sees the one for its own expedition.
void ExpeditionManager::ForEachAtItsLocation(const std::function<void(Expedition&, const OverworldLocation&)>& act) {
  for (const Ref<Expedition>& expedition : expeditions) {
    const OverworldLocation location(expedition->Id());
    const ScopedViewingContext context(
        PlayerViewingContext::Create(location, ContextHealthBehaviour::InheritParentContext),
        PlayerViewingContextSource::ExpeditionManager, PushMode::PushIgnoringLock);
    act(*expedition, location);
  }
}

// With refreshFirst, the time gone by is credited to the old party before the new one replaces it.
void ExpeditionManager::UpdateExploreCharacters(bool refreshFirst) {
  ForEachAtItsLocation([&](Expedition& expedition, const OverworldLocation& location) {
    if (refreshFirst) expedition.RefreshAutoExplore();
    expedition.UpdateAutoExploreCharacters(
        player.GetCharactersByStatusAndAssignmentLocation(CharacterWorldStatus::Exploring, location));
  });
}

// Covers locked expeditions too, since unlocking is not saved and none is unlocked yet when the
// constructor calls this.
void ExpeditionManager::CreditTimeAway() {
  ForEachAtItsLocation([](Expedition& expedition, const OverworldLocation&) {
    expedition.RefreshAutoExplore();
    // The end is foretold from the progress that the party has made by now, not from where it stood when saved.
    expedition.UpdateAutoExploreValues();
  });
}

// Skips locked expeditions; their clocks stand still here, so the time is left for a later
// refresh.
void ExpeditionManager::RefreshExpeditions() {
  for (const Ref<Expedition>& expedition : expeditions) {
    if (expedition->IsExpeditionUnlocked()) expedition->RefreshAutoExplore();
  }
}

bool ExpeditionManager::HasCompletedExpeditions() const {
  return Exists(expeditions,
                [](const auto& each) { return each->IsExpeditionUnlocked() && each->HasFinishedExploring(); });
}

int32_t ExpeditionManager::UnlockedExpeditionsCount() const {
  return Count(expeditions, &Expedition::IsExpeditionUnlocked);
}

// Each expedition starts at level 1, so taking off one apiece leaves the upgrades made: levels 1,
// 3 and 2 give 6 - 3 = 3.
int32_t ExpeditionManager::AutoExploreLevelSum() const { return Sum(ExpeditionLevels()) - Count(expeditions); }

std::vector<int32_t> ExpeditionManager::ExpeditionLevels() const {
  return Select(expeditions, &Expedition::AutoExploreLevel);
}

}  // namespace velmora
