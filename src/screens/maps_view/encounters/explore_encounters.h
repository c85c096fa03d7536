#pragma once

#include <optional>

#include "engine/view.h"
#include "screens/maps_view/encounters/routes/presented_event_router.h"

namespace velmora {

class BattleEvent;
class ExploreScreens;
class ExploreStateManager;
class IAnnouncementPopups;
class IExploreMapVisualUtils;
class ISceneContextSignalBus;
struct ExploreSceneMessage;
struct PartyReachedLocationSignal;

// Asks the routes what the tile where the party stopped means: an enemy, a prisoner, treasure.
class ExploreEncounters : public Component {
 public:
  void Bind(Binder& b) override;

  void Route(const OverworldLocation& location);
  PresentedEventRefBundle& RefBundle();
  // The abandon popup and the loot sack.
  Weak<ExploreScreens> Screens() const { return exploreScreens; }

 protected:
  void OnStarted() override;

 private:
  void OnPartyReachedLocation(const PartyReachedLocationSignal& signal);

  Inject<ExploreSceneMessage> exploreSceneMessage;
  Inject<ISceneContextSignalBus> signalBus;
  Inject<ExploreStateManager> exploreStateManager;
  Inject<PlayerExploreProgress> playerExploreProgress;
  Inject<IExploreMapVisualUtils> mapVisualUtils;
  Inject<IAnnouncementPopups> announcements;

  Weak<BattleEvent> battleDialog;
  Weak<ExploreScreens> exploreScreens;
  std::optional<PresentedEventRefBundle> refBundle;
  std::optional<PresentedEventRouter> router;
};

}  // namespace velmora
