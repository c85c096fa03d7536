/*
 * Declares the sign-in panel, whose state is the loading overlay, the injected providers and two
 * settings. Its owner shows and hides it and follows it through three events, while the provider
 * buttons all lead to SignInMethodSelected. It hears the back key only while it is enabled.
 */
#pragma once

#include "core/di/inject.h"
#include "engine/view.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

class GameCloudAuthProvider;
class GameFacebookAuthProvider;
class GameFlow;
class GameGameCenterAuthProvider;
class GameGooglePlayAuthProvider;
class GameSignInAppleAuthProvider;
class GameDataManager;
class ISignInBackend;
class IStartupAlerts;
enum class PreferredAuthProvider : int32_t;

// The panel on which a player signs in with a provider or as a guest, or unlinks a provider. The back key closes it,
// as its Close does, while it waits for no provider.
class SignInOptions : public Component, public IEmptyStackBackHandler {
 public:
  void Bind(Binder& b) override;

  void FacebookConnect();
  void GooglePlayConnect();
  void GameCenterConnect();
  void AppleConnect();
  void GuestConnect();
  void SignInMethodSelected(PreferredAuthProvider provider);
  void RefreshScreenData();
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }

  // Raised once a sign-in has been started, before or after its answer, and not for an unlink.
  Event<PreferredAuthProvider> onSignInMethodSelected;
  Event<> onSignInHidden;
  // Raised after the alert has been opened; the panel is still showing then.
  Event<> onSignInFailed;

  // Read once, in OnInjected, so a later change does not show or hide the guest button.
  bool allowGuestSignIn = true;
  // When set, a successful sign-in goes on to RestoreFromCloud before the panel closes; otherwise
  // it closes at once.
  bool askIfShouldRestore = true;

 protected:
  void OnInjected() override;
  void OnEnabled() override;
  void OnDisabled() override;
  bool HandleBackOnEmptyStack() override;

 private:
  Task<> SignInAnonymously();
  // lostConnection matters only when success is false.
  void HandleLoginResponse(bool success, bool lostConnection);
  Task<> RestoreFromCloud();
  GameCloudAuthProvider* ProviderFor(PreferredAuthProvider provider);

  std::vector<Weak<SceneObject>> androidOnlyButtons;
  std::vector<Weak<SceneObject>> iOSOnlyButtons;
  Weak<SceneObject> guestButton;
  Weak<Text> facebookText;
  Weak<Text> gameCenterText;
  Weak<Text> playGamesText;
  Weak<Text> appleSignInText;
  Weak<SceneObject> loadingOverlay;

  Inject<GameDataManager> gameDataManager;
  Inject<GameFlow> gameFlow;
  Inject<ISignInBackend> firebaseManager;
  Inject<GameFacebookAuthProvider> facebookAuth;
  Inject<GameGooglePlayAuthProvider> playGamesAuth;
  Inject<GameGameCenterAuthProvider> gameCenterAuth;
  Inject<GameSignInAppleAuthProvider> appleSignInAuth;
  Inject<IScreensStackManager> screensStackManager;
};

}  // namespace velmora
