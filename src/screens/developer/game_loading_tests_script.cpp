/*
 * Starts the game's loading from a button press and, when the loader reports the game ready, shows
 * the player's hero count in the same text. The ready event is heard from creation on, so it is in
 * place before the button can start anything.
 */
#include "screens/developer/game_loading_tests_script.h"

#include "core/text/number_text.h"
#include "game/backend/i_sign_in_backend.h"
#include "game/player/player.h"
#include "game/session/game_loader.h"

namespace velmora {

void GameLoadingTestsScript::Bind(Binder& b) {
  b("text", text);
  b("StartLoading", &GameLoadingTestsScript::StartLoading);
}

void GameLoadingTestsScript::OnCreated() {
  text->SetText("Waiting for you");
  gameLoader->onGameReadyToStart.Add(this, &GameLoadingTestsScript::GameReady);
}

void GameLoadingTestsScript::StartLoading() {
  text->SetText("Start loading");
  // Loading waits for a sign-in, which the start-up's New Game would otherwise have made.
  if (firebaseManager->Status() == FirebaseStates::WaitingForAuthChoice) firebaseManager->AuthenticateAnonymously();
  gameLoader->StartLoading();
}

void GameLoadingTestsScript::GameReady() {
  const Ref<Player> player = gameLoader->LocalPlayer();
  // With no player the count is 0; the cast gives the formatter its 64-bit number.
  const auto heroes = static_cast<int64_t>(player ? player->AllCharacters().size() : 0);
  text->SetText(ToGameString(heroes, GameStringShortenFormatCondition::From100K));
}

}  // namespace velmora
