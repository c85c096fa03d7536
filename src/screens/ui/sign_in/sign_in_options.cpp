/*
 * Runs the sign-in panel: a button press picks a method, the answer comes back through
 * HandleLoginResponse, and the panel then closes, stays open with an alert, or goes on to load the
 * cloud save. The loading overlay doubles as the busy flag: it goes up when a method is chosen,
 * comes down with the answer, and is read by the back key to decide whether the panel may close.
 * Hiding the panel ends in OnDisabled, which tells the listeners. A press on a provider that is
 * already linked unlinks it instead of signing in.
 */
#include "screens/ui/sign_in/sign_in_options.h"

#include "core/di/project_services_locator.h"
#include "core/log/vortisan_logger.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/backend/sign_in/auth_providers.h"
#include "game/data/consts/arena_consts.h"
#include "game/session/game_flow.h"
#include "game/session/saving/game_data_manager.h"
#include "screens/ui/dialogs/i_startup_alerts.h"

namespace velmora {

void SignInOptions::Bind(Binder& b) {
  b.Optional("AndroidOnlyButtons", androidOnlyButtons);
  b.Optional("iOSOnlyButtons", iOSOnlyButtons);
  b("guestButton", guestButton);
  b("AllowGuestSignIn", allowGuestSignIn);
  b("askIfShouldRestore", askIfShouldRestore);
  b("facebookText", facebookText);
  b("gameCenterText", gameCenterText);
  b("playGamesText", playGamesText);
  b("appleSignInText", appleSignInText);
  b("loadingOverlay", loadingOverlay);
  b("FacebookConnect", &SignInOptions::FacebookConnect);
  b("GooglePlayConnect", &SignInOptions::GooglePlayConnect);
  b("GameCenterConnect", &SignInOptions::GameCenterConnect);
  b("AppleConnect", &SignInOptions::AppleConnect);
  b("GuestConnect", &SignInOptions::GuestConnect);
  b("Show", &SignInOptions::Show);
  b("Hide", &SignInOptions::Hide);
}

// The desktop is neither phone platform, so both kinds of platform buttons stay hidden.
void SignInOptions::OnInjected() {
  for (const auto& button : androidOnlyButtons) button->SetActive(false);
  for (const auto& button : iOSOnlyButtons) button->SetActive(false);
  guestButton->SetActive(allowGuestSignIn);
}

// The labels are read anew on each showing, as a provider may have been linked or unlinked while
// the panel was hidden. The overlay is lowered so that one left up from an earlier sign-in does
// not block the back key.
void SignInOptions::OnEnabled() {
  RefreshScreenData();
  loadingOverlay->SetActive(false);
  // Shown over the title, where no screen stands, the back key would otherwise ask whether to leave the game.
  if (const auto stack = screensStackManager.TryGet()) stack->RegisterBackHandler(*this);
}

// Undoes the registration of OnEnabled, so a hidden panel no longer receives the back key.
// onSignInHidden fires whether a sign-in, a restore or the back key hid the panel.
void SignInOptions::OnDisabled() {
  if (const auto stack = screensStackManager.TryGet()) stack->UnregisterBackHandler(*this);
  onSignInHidden();
}

// True means that the press is used up. That holds even while the overlay is up and nothing
// closes; a panel that is not active returns false and leaves the press to others.
bool SignInOptions::HandleBackOnEmptyStack() {
  if (!Object().IsActive()) return false;
  // A sign-in under way ends by its own answer, which closes the panel or says why it could not.
  if (!loadingOverlay->IsActive()) Hide();
  return true;
}

void SignInOptions::RefreshScreenData() {
  gameCenterText->SetText(gameCenterAuth->IsAccountLinkedToProvider() ? "Unlink" : "Game Center");
  facebookText->SetText(facebookAuth->IsAccountLinkedToProvider() ? "Unlink" : "Facebook");
  playGamesText->SetText(playGamesAuth->IsAccountLinkedToProvider() ? "Unlink" : "Play Games");
  appleSignInText->SetText(appleSignInAuth->IsAccountLinkedToProvider() ? "Signed in" : "Sign in with Apple");
}

void SignInOptions::FacebookConnect() { SignInMethodSelected(PreferredAuthProvider::Facebook); }
void SignInOptions::GooglePlayConnect() { SignInMethodSelected(PreferredAuthProvider::GooglePlay); }
void SignInOptions::GameCenterConnect() { SignInMethodSelected(PreferredAuthProvider::GameCenter); }
void SignInOptions::AppleConnect() { SignInMethodSelected(PreferredAuthProvider::Apple); }
void SignInOptions::GuestConnect() { SignInMethodSelected(PreferredAuthProvider::Anonymous); }

// Null stands for a method without a provider object. Anonymous is one, and SignInMethodSelected
// handles it before it asks here.
GameCloudAuthProvider* SignInOptions::ProviderFor(PreferredAuthProvider provider) {
  switch (provider) {
    case PreferredAuthProvider::Facebook:
      return &*facebookAuth;
    case PreferredAuthProvider::GooglePlay:
      return &*playGamesAuth;
    case PreferredAuthProvider::GameCenter:
      return &*gameCenterAuth;
    case PreferredAuthProvider::Apple:
      return &*appleSignInAuth;
    default:
      return nullptr;
  }
}

void SignInOptions::SignInMethodSelected(PreferredAuthProvider provider) {
  loadingOverlay->SetActive(true);
  // An answer can come after the panel is destroyed, so the callbacks hold it weakly and do
  // nothing once it is gone.
  const Weak<SignInOptions> self(this);
  const auto respond = [self](bool success) {
    // The backend is asked about a lost connection only after a failure, as HandleLoginResponse
    // uses the flag for nothing but the alert's text.
    if (self) self->HandleLoginResponse(success, !success && self->firebaseManager->DidProviderSignInLoseConnection());
  };
  if (provider == PreferredAuthProvider::Anonymous) {
    SignInAnonymously();
  } else if (GameCloudAuthProvider* auth = ProviderFor(provider)) {
    // This path returns before onSignInMethodSelected, so listeners do not hear of an unlink.
    // HandleLoginResponse does not run for it either, so the callback lowers the overlay and
    // rewrites the labels itself.
    if (auth->IsAccountLinkedToProvider()) {
      auth->UnlinkFirebaseAccount([self](bool) {
        if (!self) return;
        self->loadingOverlay->SetActive(false);
        self->RefreshScreenData();
      });
      auth->SignOut();
      return;
    }
    auth->SignIn(respond);
  } else {
    VortisanLogger::LogError("Unsupported sign in method");
  }
  // Tells which method was chosen, not that it worked: the outcome arrives through
  // HandleLoginResponse.
  onSignInMethodSelected(provider);
}

// The backend keeps a separate lost-connection answer for guests, apart from the one that the
// provider callback reads.
Task<> SignInOptions::SignInAnonymously() {
  const bool success = co_await firebaseManager->AuthenticateAnonymously();
  HandleLoginResponse(success, firebaseManager->DidSignInLoseConnection());
}

// Guest and provider sign-ins both end here. A failure leaves the panel open, so the player can
// try again or pick another method.
void SignInOptions::HandleLoginResponse(bool success, bool lostConnection) {
  loadingOverlay->SetActive(false);
  if (!success) {
    // Without a network the player is asked to connect, where support could do nothing for them.
    if (auto* alerts = ProjectServicesLocator::TryLocate<IStartupAlerts>()) {
      alerts->Open({.characterId = 1001,
                    .text = lostConnection ? GameConsts::ArenaValues::ARENA_PLAYER_OFFLINE_TEXT
                                           : "Could not connect.\nIf it persists please use the support button",
                    .acceptText = "Ok"});
    }
    onSignInFailed();
  } else if (askIfShouldRestore) {
    // Raised again so that the back key cannot close the panel while the save loads;
    // RestoreFromCloud lowers it.
    loadingOverlay->SetActive(true);
    StartRoutine(RestoreFromCloud());
  } else {
    SetActive(false);
  }
  RefreshScreenData();
}

// The game restarts only when a save was loaded. With or without one, the overlay comes down and
// the panel closes.
Task<> SignInOptions::RestoreFromCloud() {
  const bool didLoad = co_await gameDataManager->UpdateFromFirebaseStorage(true);
  if (didLoad) gameFlow->RestartGame(false, true);
  loadingOverlay->SetActive(false);
  SetActive(false);
}

}  // namespace velmora
