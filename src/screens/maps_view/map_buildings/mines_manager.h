#pragma once

#include <functional>
#include <vector>

#include "engine/view.h"
#include "game/backend/gateway/error_data.h"
#include "game/battle/battle_info.h"
#include "screens/maps_view/map_buildings/i_mines_ui_controller.h"

namespace velmora {

class ArenaLeague;
class ArenaManager;
class ArenaPlayer;
class BattleEvent;
class CharacterAlertDialog;
class IArenaManager;
class IBattleOrchestrator;
class IAnalyticsManager;
class IEpisodeMapLookupService;
class IGameFlow;
class IGameProgressManager;
class IInternetConnectionManager;
class ILeaguesBackend;
class IMinesBackend;
class ISupportMail;
class IPartyMgmtUIController;
class ILocalPlayerProvider;
class IVictoryAnimationManager;
class IVictoryAnimationManagerProvider;
class Mine;
class Player;
class UpgradeMineDialog;
enum class ArenaTypes : int32_t;
struct ArenaMatch;
struct ArenaMessage;
struct CharacterAssignment;
struct CharacterData;

// Turns the player's taps on a mine into the next step: a battle for it through the pre-battle dialog, or the
// collection of what it has gathered.
class MinesManager : public Component, public IMinesUIController {
 public:
  static constexpr char CONTESTED_OFFLINE_ERROR[] = "Mine has Contested status, but is PVE mine";
  static constexpr char INIT_TEXT[] = "We can't to access this mine now...";
  // An inbox battle that has not come by then is shown with what the message holds.
  static constexpr double MATCH_FETCH_SECONDS = 10;
  // The party that the player last sent to fight in this arena is remembered under this key.
  static std::string ArenaPartyKey(ArenaTypes arenaType);

  void Bind(Binder& b) override;

  void PlayerEnteredMine(const Ref<Mine>& mine) override;
  // Starts a battle for the mine against these defenders, held for `onlineDefender` on a tournament's map. Without
  // any, the mine is taken at once if the player may hold one more of its kind.
  void AttemptCaptureMine(const Ref<Mine>& mine, const std::vector<Ref<CharacterData>>& enemies,
                          const Ref<ArenaPlayer>& onlineDefender = nullptr);
  void PresentCollectMine(const Ref<Mine>& mine, Vector2 position) override;

  void PlayerBattleChoiceHandler(PlayerBattleChoice choice);
  void ValidateMineBeforeMatch(const Ref<BattleInfo>& info, std::function<void(int32_t)> onSuccess,
                               std::function<void(const ErrorData&)> onError);
  void UpdateMinesStatus();
  // The message keeps the match that was fetched for it, also once the mines' routine has stopped waiting.
  static Task<> KeepMatch(Task<Ref<ArenaMatch>> fetching, Ref<ArenaMessage> message);
  Task<> ShowMineMatch(Ref<Mine> mine, Ref<ArenaMessage> message, bool allowVictoryAnimation,
                       std::function<void()> onLoadingComplete) override;
  // The scene's dialog of mines, expedition camps and the training grounds.
  Weak<UpgradeMineDialog> UpgradeDialog() const { return upgradeMineDialog; }
  Weak<IBuildingUpgradeDialog> BuildingUpgradeDialog() const override;

 protected:
  void OnStarted() override;

 private:
  Ref<Player> LocalPlayer() const;
  // The player takes the mine and picks its guards.
  void ShowMineScreen(Mine& mine);
  void SayAdvisor(const std::string& text);
  void AskForSupport(const std::string& reason);
  void ReplayChoice(PlayerBattleChoice choice, const Ref<BattleInfo>& battle, const Ref<ArenaMessage>& message,
                    bool allowVictoryAnimation);
  Weak<IVictoryAnimationManager> Presentation() const;
  std::vector<Ref<Character>> LocalDefenders(const Mine& mine) const;
  std::vector<CharacterAssignment> ArenaParty(const Mine& mine) const;
  static ArenaTypes ArenaTypeOfMine(const Mine& mine);

  Inject<IBattleOrchestrator> battleOrchestrator;
  // The scene's presentation is reached through the provider, where its overlay registers itself.
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManagerProvider;
  Inject<IMinesBackend> firebaseManager;
  Inject<ILeaguesBackend> leagues;
  Inject<IArenaManager> arenaManager;
  Inject<ArenaManager> arena;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IEpisodeMapLookupService> episodeMaps;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IGameFlow> gameFlow;
  Inject<IPartyMgmtUIController> partyMgmt;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<IInternetConnectionManager> internetConnection;
  Inject<ISupportMail> supportMail;
  // The question about writing to support, while it is open.
  Weak<CharacterAlertDialog> dialog;

  Weak<BattleEvent> battleDialog;
  Weak<UpgradeMineDialog> upgradeMineDialog;
  // The inbox message whose battle was asked for last.
  Ref<ArenaMessage> requestedMatchToShow;
};

}  // namespace velmora
