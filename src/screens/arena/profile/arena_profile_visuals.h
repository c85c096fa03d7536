#pragma once

#include <string>
#include <vector>

#include "core/di/inject.h"
#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArenaManager;
class CharacterAlertDialog;
class CharacterInputBox;
class GameDataManager;
class GameFacebookAuthProvider;
class GameGameCenterAuthProvider;
class GameGooglePlayAuthProvider;
class GameSignInAppleAuthProvider;
class ICompletedChallengesStateProvider;
class IPlayerKingdomLevelManager;
class ISaveGameService;
class ISignInBackend;
class IUsersBackend;
class SignInOptions;

// The player's own online identity and account: the name shown to other warlords, which can be changed here, the
// army's power, the kingdom's level, the challenges won, the last save, and the sign-in providers of the account. Its
// other tabs look back at the tournaments and events that the player took part in.
class ArenaProfileVisuals : public ModalPopup, public IProfileScreenView {
 public:
  std::string AnalyticsName() const override { return "ArenaProfileVisuals"; }
  void Bind(Binder& b) override;
  void SelectTabIndex(int32_t index) override;
  void ReloadScreenData() override;
  void BackgroundTapped() override;

  void ChangeNamePressed();
  void SignInPressed();
  // The name box's answer.
  void ChangePlayerName(std::string name);

 protected:
  void OnCreated() override;
  void OnEnabled() override;

 private:
  // The time since the last save counts on while the popup is open.
  void Update() override;
  void TabToggleChanged();
  void UpdateLocalPlayerInfo();
  // The top bar's badge on the profile's button goes once the profile has been opened.
  void HideProfileBadge();
  void UpdateAccount();
  void ShowLastSave();
  Task<> CheckName(std::string name);
  void AskToChangeName(const std::string& name);
  void ChangeNameAccepted(const std::string& name);
  Weak<CharacterAlertDialog> Say(const std::string& text);

  Weak<Text> playerName, playerPower, playerKingdomLevel, playerChallenges, playerLastSavedTime, signInButtonText;
  Weak<SceneObject> cloudSaveInactive, connectedToFacebook, connectedToPlayGames, connectedToGameCenter,
      connectedToApple;
  Weak<SignInOptions> signInOptions;
  Weak<CharacterInputBox> nameBox;
  std::vector<Weak<SceneObject>> allLists;
  std::vector<Weak<Toggle>> allToggles;
  bool isNameBoxShown = false;
  int32_t shownSecondsSinceLastSave = -1;

  Inject<ArenaManager> arena;
  Inject<IUsersBackend> backend;
  Inject<ISignInBackend> signIn;
  Inject<GameDataManager> gameDataManager;
  Inject<ISaveGameService> saveGameService;
  Inject<IPlayerKingdomLevelManager> kingdomLevelManager;
  Inject<ICompletedChallengesStateProvider> completedChallengesStateProvider;
  Inject<GameFacebookAuthProvider> facebookAuth;
  Inject<GameGooglePlayAuthProvider> playGamesAuth;
  Inject<GameGameCenterAuthProvider> gameCenterAuth;
  Inject<GameSignInAppleAuthProvider> appleAuth;
};

}  // namespace velmora
