#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/ownership/ref.h"

namespace velmora {

class Expedition;
class IProjectContextSignalBus;
struct OverworldLocation;
class Player;

// A player's expeditions: one for each definition of the static data, over the player's saved progress.
class ExpeditionManager : public Tracked {
 public:
  explicit ExpeditionManager(Player& player);

  // In the order of the static data.
  const std::vector<Ref<Expedition>>& Expeditions() const { return expeditions; }
  std::vector<Ref<Expedition>> GetSortedList() const;
  // Logs an error and gives none for an unknown id.
  Ref<Expedition> GetExpedition(int32_t id) const;

  void UnlockExpeditionById(int32_t expeditionId, IProjectContextSignalBus& projectContextSignalBus);
  // Hands each expedition the heroes that are assigned to it now.
  void UpdateExploreCharacters(bool refreshFirst = true);
  void RefreshExpeditions();

  bool HasCompletedExpeditions() const;
  bool HasAnyUnlockedExpedition() const { return UnlockedExpeditionsCount() > 0; }
  int32_t UnlockedExpeditionsCount() const;
  // The number of upgrades bought for all expeditions together.
  int32_t AutoExploreLevelSum() const;
  std::vector<int32_t> ExpeditionLevels() const;

 private:
  void OnPartyChanged() { UpdateExploreCharacters(); }
  // The explorers went on while the game was closed: their progress is credited as the player's data is loaded.
  void CreditTimeAway();
  // Runs `act` for each expedition while its location is the one that the heroes are seen in.
  void ForEachAtItsLocation(const std::function<void(Expedition&, const OverworldLocation&)>& act);
  Ref<Expedition> FindExpedition(int32_t id) const;

  Player& player;
  std::vector<Ref<Expedition>> expeditions;
};

}  // namespace velmora
