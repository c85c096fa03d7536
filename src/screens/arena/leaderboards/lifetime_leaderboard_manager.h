#pragma once

#include <string>
#include <vector>

#include "engine/controls/toggle.h"
#include "screens/arena/leaderboards/leaderboard_views.h"
#include "screens/ui/map_screens/map_screen_views.h"

namespace velmora {

class LifetimeLeaderboard;

// Names the board that a tab of the lifetime popup shows.
class LeaderboardTab : public Component {
 public:
  void Bind(Binder& b) override;
  const std::string& LeaderboardId() const { return leaderboardID; }

 protected:
  void OnCreated() override;

 private:
  std::string leaderboardID;
};

// Opens the lifetime popup on the board it names.
class GeneralLeaderboardButton : public Component {
 public:
  void Bind(Binder& b) override;
  void ShowLeaderboard();

 protected:
  void OnCreated() override;

 private:
  std::string leaderboardId;
};

// The leaderboard popup of the screens facade. It shows any board; for the boards that run for ever (army power, and
// each arena's all-time scores) a tab bar switches between them, and each is fetched again whenever it is shown.
class LifetimeLeaderboardManager : public GeneralLeaderboardManager, public ILeaderboardScreenView {
 public:
  std::string AnalyticsName() const override { return "LifetimeLeaderboardManager"; }
  void Bind(Binder& b) override;
  void LoadWithLeaderboard(const std::string& leaderboardId) override;
  void LoadWithLeaderboard(const Ref<GeneralArenaLeaderboard>& board) override;
  void LeaderboardTabChanged();

 protected:
  void OnCreated() override;

 private:
  std::vector<Weak<Toggle>> allToggles;
  std::vector<Ref<LifetimeLeaderboard>> lifetimeLeaderboards;
  Weak<SceneObject> leaderboardSelection;
};

}  // namespace velmora
