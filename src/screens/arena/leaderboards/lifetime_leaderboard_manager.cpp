/*
 * Switches one popup between lifetime boards named by id, and lets a button open the popup on a
 * given board. A tab or a caller supplies an id, the string overload turns it into a board object
 * that is kept, and the other overload hands that to the base popup, starts a refresh and redraws.
 * Toggles are tied to boards only through the LeaderboardTab on the same object, so the id there
 * has to equal the board's name.
 */
#include "screens/arena/leaderboards/lifetime_leaderboard_manager.h"

#include "core/collections/list_functions.h"
#include "core/log/vortisan_logger.h"
#include "game/arena/leagues/lifetime_leaderboard.h"
#include "screens/ui/map_screens/map_screens_manager.h"

namespace velmora {

void LeaderboardTab::Bind(Binder& b) { b("leaderboardID", leaderboardID); }

void LeaderboardTab::OnCreated() {
  Component::OnCreated();
  if (leaderboardID.empty()) VortisanLogger::LogError("Found an empty leaderboard id for a tab");
}

void GeneralLeaderboardButton::Bind(Binder& b) {
  b("leaderboardId", leaderboardId);
  b("ShowLeaderboard", &GeneralLeaderboardButton::ShowLeaderboard);
}

void GeneralLeaderboardButton::OnCreated() {
  Component::OnCreated();
  if (leaderboardId.empty()) VortisanLogger::LogError("No leaderboard id for GeneralLeaderboardButton");
}

void GeneralLeaderboardButton::ShowLeaderboard() {
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance())
    screens->ShowLifetimeLeaderboard(leaderboardId);
}

void LifetimeLeaderboardManager::Bind(Binder& b) {
  GeneralLeaderboardManager::Bind(b);
  b("allToggles", allToggles);
  b("leaderboardSelection", leaderboardSelection);
  b("LeaderboardTabChanged", &LifetimeLeaderboardManager::LeaderboardTabChanged);
}

void LifetimeLeaderboardManager::OnCreated() {
  GeneralLeaderboardManager::OnCreated();
  for (const Weak<Toggle>& toggle : allToggles) {
    // A toggle going off calls this too, with false; acting on true alone keeps one switch of tabs
    // from loading twice.
    toggle->onValueChanged.Add(this, [this](bool isOn) {
      if (isOn) LeaderboardTabChanged();
    });
  }
}

void LifetimeLeaderboardManager::LoadWithLeaderboard(const std::string& leaderboardId) {
  // Boards stay in the list, so asking for A, B and A again makes two objects and not three.
  Ref<LifetimeLeaderboard> board =
      Find(lifetimeLeaderboards, [&](const auto& known) { return known->LeaderboardName() == leaderboardId; });
  if (!board) board = lifetimeLeaderboards.emplace_back(MakeRef<LifetimeLeaderboard>(leaderboardId));
  // The tab of the board shows as chosen, without loading it a second time.
  for (const Weak<Toggle>& toggle : allToggles) {
    const Weak<LeaderboardTab> tab = toggle->Object().Get<LeaderboardTab>();
    if (tab && tab->LeaderboardId() == leaderboardId) toggle->SetOnWithoutNotify(true);
  }
  LoadWithLeaderboard(Ref<GeneralArenaLeaderboard>(board));
}

void LifetimeLeaderboardManager::LoadWithLeaderboard(const Ref<GeneralArenaLeaderboard>& board) {
  GeneralLeaderboardManager::LoadWithLeaderboard(board);
  auto* lifetime = dynamic_cast<LifetimeLeaderboard*>(board.Get());
  leaderboardSelection->SetActive(lifetime != nullptr);
  // Not awaited: the reload below draws what the board holds at this moment.
  if (lifetime) (void)lifetime->RefreshLeaderboard();
  ReloadScreenData();
}

void LifetimeLeaderboardManager::LeaderboardTabChanged() {
  for (const Weak<Toggle>& toggle : allToggles) {
    if (!toggle->IsOn()) continue;
    if (const Weak<LeaderboardTab> tab = toggle->Object().Get<LeaderboardTab>())
      LoadWithLeaderboard(tab->LeaderboardId());
    // Stops at the first toggle that is on, even one without a LeaderboardTab.
    return;
  }
}

}  // namespace velmora
