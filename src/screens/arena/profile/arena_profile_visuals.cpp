/*
 * Shows the local player's name, strength, progress, account links and last save in a tabbed
 * popup, and carries a name change through its dialogs. Reloads, changes of the local player and
 * the closing of the sign-in options all redraw through UpdateLocalPlayerInfo. A name change is a
 * chain: ChangeNamePressed opens the box, ChangePlayerName filters the text, CheckName asks the
 * backend, AskToChangeName gets consent and ChangeNameAccepted submits it. A step that cannot go
 * on ends the chain, so the next attempt starts from the box.
 */
#include "screens/arena/profile/arena_profile_visuals.h"

#include "core/log/vortisan_logger.h"
#include "core/text/number_text.h"
#include "engine/text/rich_text.h"
#include "game/arena/arena_manager.h"
#include "game/arena/challenges/i_completed_challenges_state_provider.h"
#include "game/arena/players/arena_name_change.h"
#include "game/arena/players/arena_profile_rules.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/backend/i_users_backend.h"
#include "game/backend/sign_in/auth_providers.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/heroes/viewing/scoped_viewing_context.h"
#include "game/player/player.h"
#include "game/progress/kingdom/i_player_kingdom_level_manager.h"
#include "game/save/player_data.h"
#include "game/session/i_save_game_service.h"
#include "game/session/saving/game_data_manager.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/notifications/small_notice_widgets.h"
#include "screens/ui/sign_in/sign_in_options.h"
#include "screens/ui/top_bar/profile_notification_visuals.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

namespace Rules = ArenaProfileRules;

void ArenaProfileVisuals::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("playerName", playerName);
  b("playerPower", playerPower);
  b("playerKingdomLevel", playerKingdomLevel);
  b("playerChallenges", playerChallenges);
  b("playerLastSavedTime", playerLastSavedTime);
  b("signInButtonText", signInButtonText);
  b("cloudSaveInactive", cloudSaveInactive);
  b("connectedToFacebook", connectedToFacebook);
  b("connectedToPlayGames", connectedToPlayGames);
  b("connectedToGameCenter", connectedToGameCenter);
  b("connectedToApple", connectedToApple);
  b("signInOptions", signInOptions);
  // The scene lends its input box; a profile without one shows the name only.
  b.Optional("nameBox", nameBox);
  b("allLists", allLists);
  b("allToggles", allToggles);
  b("ChangeNamePressed", &ArenaProfileVisuals::ChangeNamePressed);
  b("SignInPressed", &ArenaProfileVisuals::SignInPressed);
}

void ArenaProfileVisuals::OnCreated() {
  ModalPopup::OnCreated();
  // The links may have changed while the options were open, so hiding them redraws the account.
  signInOptions->onSignInHidden.Add(this, [this] { ReloadScreenData(); });
  for (const Weak<Toggle>& toggle : allToggles) toggle->onValueChanged.Add(this, [this](bool) { TabToggleChanged(); });
}

void ArenaProfileVisuals::OnEnabled() {
  ModalPopup::OnEnabled();
  if (arena) UntilDisabled().Add(arena->onLocalPlayerUpdated, [this] { UpdateLocalPlayerInfo(); });
  HideProfileBadge();
  signInOptions->Hide();
  if (saveGameService) saveGameService->RequestSaveGame();
}

// The screens manager, its top bar and the badge may each be absent; the chain of null tests then
// ends in doing nothing.
void ArenaProfileVisuals::HideProfileBadge() {
  const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance();
  const Weak<TopPanel> bar = screens ? screens->TopBar() : nullptr;
  if (const Weak<ProfileNotificationVisuals> badge =
          bar ? bar->Object().GetInChildren<ProfileNotificationVisuals>() : nullptr)
    badge->HideBadge();
}

void ArenaProfileVisuals::SelectTabIndex(int32_t index) {
  // An index outside the toggles throws std::out_of_range, and so does a negative one, which the
  // cast turns into a huge number. The toggle is set without its event, so the call below has to
  // switch the lists.
  allToggles.at(static_cast<size_t>(index))->SetOnWithoutNotify(true);
  TabToggleChanged();
}

// Toggles and lists pair by index, and the first toggle that is on wins: off, on, on gives 1, and
// only list 1 shows. With none on, active stays -1, which matches no list, so all are hidden.
void ArenaProfileVisuals::TabToggleChanged() {
  int32_t active = -1;
  for (size_t i = 0; i < allToggles.size() && active < 0; ++i) {
    if (allToggles[i]->IsOn()) active = static_cast<int32_t>(i);
  }
  for (size_t i = 0; i < allLists.size(); ++i) allLists[i]->SetActive(static_cast<int32_t>(i) == active);
}

void ArenaProfileVisuals::ReloadScreenData() { UpdateLocalPlayerInfo(); }

void ArenaProfileVisuals::UpdateLocalPlayerInfo() {
  if (!Object().IsActive()) return;
  // Lives to the end of the function, so the army strength below is worked out while this context
  // is in place.
  const ScopedViewingContext context(PlayerViewingContextSource::ArenaProfileVisuals);
  const Ref<Player> player = arena ? arena->LocalPlayer() : nullptr;
  // Both the online identity and the game's player are needed. Without either, the four texts keep
  // what they showed and the warning tells which one is missing.
  if (arena && arena->LocalArenaPlayer() && player) {
    playerName->SetText(player->Name());
    playerPower->SetText(ToGameString(AutoBattleSystem::CalcArmyStrength(player->AllCharacters()),
                                      GameStringShortenFormatCondition::From100K));
    playerKingdomLevel->SetText(std::to_string(kingdomLevelManager->KingdomLevel()));
    playerChallenges->SetText(
        ToGameString(completedChallengesStateProvider->CompletedCount(), GameStringShortenFormatCondition::From100K));
  } else {
    VortisanLogger::LogWarning(!arena || !arena->LocalArenaPlayer() ? "The profile has no local online player"
                                                                    : "The profile has no local player");
  }
  // Runs in both cases, since the links and the last save do not come from the arena.
  UpdateAccount();
}

void ArenaProfileVisuals::UpdateAccount() {
  connectedToFacebook->SetActive(facebookAuth->IsAccountLinkedToProvider());
  connectedToGameCenter->SetActive(gameCenterAuth->IsAccountLinkedToProvider());
  connectedToApple->SetActive(appleAuth->IsAccountLinkedToProvider());
  connectedToPlayGames->SetActive(playGamesAuth->IsAccountLinkedToProvider());
  const bool isLinked = signIn->UserIsLinked();
  cloudSaveInactive->SetActive(!isLinked);
  ShowLastSave();
  signInButtonText->SetText(isLinked ? "Manage" : "Sign In");
}

// Remembers the number it draws, so that Update can compare each frame with what is on screen. At
// 60 frames a second the text is then set about once a second and not sixty times.
void ArenaProfileVisuals::ShowLastSave() {
  shownSecondsSinceLastSave = gameDataManager->SecondsSinceLastSave();
  playerLastSavedTime->SetText(Rules::LastSaveText(shownSecondsSinceLastSave));
}

void ArenaProfileVisuals::Update() {
  if (gameDataManager->SecondsSinceLastSave() != shownSecondsSinceLastSave) ShowLastSave();
}

void ArenaProfileVisuals::SignInPressed() { signInOptions->Show(); }

void ArenaProfileVisuals::ChangeNamePressed() {
  if (!nameBox) return;
  const Ref<Player> player = arena ? arena->LocalPlayer() : nullptr;
  // The box is not this popup's own and may answer after the popup is gone, so its callbacks hold
  // a weak reference and test it.
  const Weak<ArenaProfileVisuals> self = this;
  nameBox->Init(
      "Set online name", player ? player->Name() : "",
      [self](std::string name) {
        if (self) self->ChangePlayerName(std::move(name));
      },
      [self] {
        if (self) self->isNameBoxShown = false;
      });
  // While this is set, BackgroundTapped sends taps to the box; the box's second callback clears
  // it.
  isNameBoxShown = true;
  nameBox->Show();
}

// The popup holds its alert until the alert is gone, so that a tap outside goes to the alert first.
Weak<CharacterAlertDialog> ArenaProfileVisuals::Say(const std::string& text) {
  const Weak<CharacterAlertDialog> dialog =
      CharacterAlertDialog::LoadDefaultDialog(CharacterAlertDialog::SERGEANT_ID, text);
  SetAlertDialog(dialog);
  // Returned so that a caller can add its own handler, as CheckName does; it may be null, so test
  // it first.
  return dialog;
}

void ArenaProfileVisuals::ChangePlayerName(std::string name) {
  // An empty name would cost the diamonds of a change that never happens.
  if (Rules::IsRefusedName(name)) {
    Say(Rules::NAME_REFUSED_TEXT);
    return;
  }
  // The answer comes from the backend, so the rest of the chain runs as a routine that can wait
  // for it.
  StartRoutine(CheckName(std::move(name)));
}

Task<> ArenaProfileVisuals::CheckName(std::string name) {
  const Weak<CharacterAlertDialog> waiting =
      CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                        .dialogText = "Checking if the name is available...",
                                        .okStringLeft = "Done"});
  if (waiting) waiting->SetWaiting(true);
  // There are three answers: no value is told as a refused name, true means taken, and false lets
  // the change go on.
  const std::optional<bool> isTaken = co_await backend->DoesNameExist(name);
  // The dialog may have gone during the wait, so it is tested again. It is dismissed before the
  // next dialog opens.
  if (waiting) {
    waiting->SetWaiting(false);
    waiting->Dismiss(false);
  }
  if (!isTaken) {
    Say(Rules::NAME_REFUSED_TEXT);
    co_return;
  }
  if (*isTaken) {
    const Weak<CharacterAlertDialog> taken = Say("I'm sorry, there is already another warlord with that name...");
    // Closing this notice opens the name box again for another try, whereas the refusal above ends
    // the chain.
    if (taken) taken->onDismiss.Add(this, [this] { ChangeNamePressed(); });
    co_return;
  }
  // The check reserves nothing: the name can still be taken before the player confirms, which is
  // why the change itself has a refusal callback too.
  AskToChangeName(name);
}

void ArenaProfileVisuals::AskToChangeName(const std::string& name) {
  const Ref<Player> player = arena ? arena->LocalPlayer() : nullptr;
  if (!player) return;
  // With nameChanges at 0 the player gets a plain confirmation; from 1 on, the dialog asks for
  // NAME_CHANGE_DIAMONDS.
  const bool isFirstChange = player->Data().nameChanges < 1;
  // The name stands among the dialog's tags as the player typed it.
  const std::string question = Rules::NameChangeQuestion(engine::LiteralRichText(name), isFirstChange);
  const Weak<CharacterAlertDialog> confirm =
      isFirstChange
          ? CharacterAlertDialog::LoadDialog({.characterID = CharacterAlertDialog::SERGEANT_ID,
                                              .dialogText = question,
                                              .okStringLeft = "Confirm",
                                              .cancelStringLeft = "Cancel"})
          : CharacterAlertDialog::LoadDiamondsSpendDialog(
                Rules::NAME_CHANGE_DIAMONDS, CharacterAlertDialog::SERGEANT_ID, question, Rules::NAME_CHANGE_USAGE);
  SetAlertDialog(confirm);
  // Captures a copy of the name as typed, not the text prepared for the question. A copy is needed
  // because the reference points into CheckName's routine, which has ended by the time the player
  // accepts.
  if (confirm) confirm->onAccept.Add(this, [this, name] { ChangeNameAccepted(name); });
}

void ArenaProfileVisuals::ChangeNameAccepted(const std::string& name) {
  if (arena) {
    const Weak<ArenaProfileVisuals> self = this;
    // The server's word: a name that it does not take is told, if the profile is still open.
    ArenaNameChange::Change(*arena, saveGameService.TryGet(), name, [self] {
      if (self) self->Say(Rules::NAME_REFUSED_TEXT);
    });
  } else if (saveGameService) {
    saveGameService->RequestSaveGame();
  }
  // Redraws without waiting for the server; a refusal may still come after this.
  UpdateLocalPlayerInfo();
}

// One tap closes one thing, the innermost first. With the name box and the sign-in options both
// open, the first tap closes the box, the next hides the options, and only then does a tap reach
// the popup's own handling.
void ArenaProfileVisuals::BackgroundTapped() {
  if (isNameBoxShown && nameBox) return nameBox->Close();
  if (signInOptions->Object().IsActiveSelf()) return signInOptions->Hide();
  ModalPopup::BackgroundTapped();
}

}  // namespace velmora
