#pragma once

#include <functional>
#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class ArenaHistoricLeague;
class GeneralArenaLeaderboard;
class IGameFlow;
class ILeaderboardsBackend;
class ILocalPlayerProvider;
class ITimeProvider;
class LiveEvent;

using LeaderboardPressed = std::function<void(const Ref<GeneralArenaLeaderboard>&)>;

// A finished competition: its name and how long ago it ended. A tap opens its final board.
class HistoricLeaderboardCell : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(const Ref<ArenaHistoricLeague>& league, LeaderboardPressed onPress);
  void Init(const Ref<LiveEvent>& event, LeaderboardPressed onPress);
  void LeaderboardPressed();

 private:
  void Init(const Ref<GeneralArenaLeaderboard>& leaderboard, int32_t days, const std::string& displayName,
            velmora::LeaderboardPressed onPress);

  Weak<Text> title, subTitle;
  velmora::LeaderboardPressed onLeaderboardPressed;
  Ref<GeneralArenaLeaderboard> historicData;
  Inject<ITimeProvider> timeProvider;
};

// What the two lists share: the cells, the empty text, and the way a press opens a board.
class HistoricStatsView : public Component {
 public:
  void Bind(Binder& b) override;

 protected:
  void HideCells();
  // Offline, there is no board to show.
  bool CanShowBoards();
  void ShowLeaderboard(const Ref<GeneralArenaLeaderboard>& board);

  std::vector<Weak<HistoricLeaderboardCell>> historicLeaderboardCells;
  Weak<Text> emptyStateText;
  Inject<ITimeProvider> timeProvider;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameFlow> gameFlow;
};

// The tournaments that the player took part in, the latest first.
class HistoricPvPStatsView : public HistoricStatsView {
 public:
  void OnLeaderboardPressed(const Ref<GeneralArenaLeaderboard>& board);

 protected:
  void OnEnabled() override;

 private:
  std::vector<Ref<ArenaHistoricLeague>> loadedLeagues;
};

// The live events that the player took part in and that ended within the month, the latest first. An event's board
// is read once while the list is open.
class HistoricEventsStatsView : public HistoricStatsView {
 public:
  void OnLeaderboardPressed(const Ref<GeneralArenaLeaderboard>& board);
  void CancelableReloadScreenData();

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  // Once the whole board is read, the event stops following it.
  Task<> LoadLeaderboard(Ref<LiveEvent> event);

  std::vector<Ref<LiveEvent>> loadedEvents;
  std::vector<Ref<LiveEvent>> listeningToEvents;
  Ref<LiveEvent> currentlyPresentedLiveEvent;
  Inject<ILeaderboardsBackend> backend;
};

}  // namespace velmora
