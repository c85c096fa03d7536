/*
 * Fills one popup for two situations, chosen by `allowRun`: a retreat that can be called off, and
 * a loss with a single way out. ShowPopup sets the texts, the speaker and the choice to report,
 * and keeps the callback; OnExitActionPressed later charges the heroes, closes the popup and
 * passes that choice on. The current battle is fetched from the orchestrator each time it is
 * needed and may be null.
 */
#include "screens/battle_view/scene/retreat_popup.h"

#include "core/random/random_picks.h"
#include "game/battle/battle_info.h"
#include "game/battle/flow/i_battle_orchestrator.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"

namespace velmora {

namespace {

// The speaker stands 1.7 units tall in the panel's units, a hundred to a unit.
constexpr float SPEAKER_SCALE = 1.7f * 100;

}  // namespace

void RetreatPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("titleLabel", title);
  b("exitActionButtonText", exitActionButtonText);
  b("cancelButton", cancelButton);
  b.Optional("closeButton", closeButton);
  b("commanderContainer", commanderContainer);
  b("infoContainer", infoContainer);
  b("infoIcon", infoIcon);
  b("infoText", infoText);
  b("runTitleText", runTitleText);
  b("OnExitActionPressed", &RetreatPopup::OnExitActionPressed);
  b("DismissRequested", &RetreatPopup::DismissRequested);
}

std::string RetreatPopup::GetRetreatText(BattleInfoResult battleInfoResult) {
  return battleInfoResult == BattleInfoResult::TimedOut ? "The battle has expired!" : "All heroes died";
}

void RetreatPopup::ShowPopup(bool allowRun, ExitCallback onExit, BattleInfoResult battleInfoResult) {
  Show();
  // The label's own text is saved on the first showing, because the warnings below overwrite it
  // and a later retreat that costs no hero has to show it again.
  if (authoredRunText.empty()) authoredRunText = runTitleText->GetText();
  isRetreatMode = allowRun;
  allowDismiss = allowRun;
  onExitCallback = std::move(onExit);
  cancelButton->SetActive(allowRun);
  // After a loss the only way is back to the map: a cross that did nothing would mislead.
  if (closeButton) closeButton->SetActive(allowRun);
  exitChoice = allowRun ? PlayerRetryChoices::Run : PlayerRetryChoices::Leave;
  exitActionButtonText->SetText(allowRun ? "RETREAT" : "BACK TO MAP");
  title->SetText(allowRun ? "Retreat?" : "We Lost");
  infoContainer->SetActive(!allowRun);
  runTitleText->Object().SetActive(allowRun);
  const Ref<BattleInfo> battle = CurrentBattle();
  if (allowRun) {
    runTitleText->SetText(authoredRunText);
    if (IsEffectingHealth()) {
      // With three heroes alive the text warns of losing one; with one alive, of losing the stage.
      // `battle` cannot be null here, as IsEffectingHealth has just checked it.
      const auto alive = Count(Player::Characters(battle->localPlayer->Party()), &Character::IsAlive);
      runTitleText->SetText(alive > 1
                                ? "My lord, should we retreat from this battle? One of our heroes will be lost."
                                : "My lord, if we retreat now, our last hero will die and we will lose this stage");
    }
    PresentSpeaker(ADVISOR_ID, false);
    return;
  }
  infoText->SetText(GetRetreatText(battleInfoResult));
  int32_t speaker = ADVISOR_ID;
  // When the loss came from one particular hero's death, that hero speaks as a ghost instead of
  // the advisor. If no data is found for the id, the general text set above stays.
  if (battle && battle->loseInfo && battle->loseInfo->reason == BattleLoseReason::SpecificHeroDied &&
      battle->loseInfo->heroId > 0) {
    speaker = battle->loseInfo->heroId;
    if (const auto data = DataLoader::GetCharactersBaseDataByID(speaker))
      infoText->SetText(data->displayName + " died");
  }
  PresentSpeaker(speaker, speaker != ADVISOR_ID);
}

void RetreatPopup::PresentSpeaker(int32_t baseId, bool isGhost) {
  infoIcon->SetActive(isGhost);
  // The figure is kept while the same hero speaks. If no data is found, `avatar` stays null and
  // `presentingHero` keeps its old value, so the next call tries again.
  if (!avatar || presentingHero != baseId) {
    if (avatar) avatar->Destroy();
    avatar = nullptr;
    if (const auto data = DataLoader::GetCharactersBaseDataByID(baseId)) {
      SceneObject& model = InstantiateFigure(data->charClass, commanderContainer)->Object();
      model.SetScale(SPEAKER_SCALE);
      // Drawn with the panel, over its frame.
      model.GetOrAdd<RenderChilderenColor>();
      avatar = &model;
      presentingHero = baseId;
    }
  }
  if (avatar) avatar->Get<RenderChilderenColor>()->ToggleGhost(isGhost);
}

Ref<BattleInfo> RetreatPopup::CurrentBattle() const { return battleOrchestrator->CurrBattleInfo(); }

bool RetreatPopup::IsEffectingHealth() const {
  const Ref<BattleInfo> battle = CurrentBattle();
  return battle && battle->isEffectingHeroHealth;
}

// The cost applies after a loss too, for instance one by timeout with heroes still standing; if
// none is alive, nobody is left to kill. The callback comes last, once the popup is closed, and
// nothing here is touched after it.
void RetreatPopup::OnExitActionPressed() {
  if (IsEffectingHealth()) KillRandomLocalCharacter();
  CloseIfShowing();
  if (onExitCallback) onExitCallback(exitChoice);
}

// After a loss this does nothing, so a tap on the background cannot bypass the exit button and its
// callback.
void RetreatPopup::DismissRequested() {
  if (isRetreatMode) CloseIfShowing();
}

void RetreatPopup::BackgroundTapped() { DismissRequested(); }

// Picks one living hero at random from those no rule requires to survive. With A and B alive and A
// required, B dies; if only required heroes are left, all of them die.
void RetreatPopup::KillRandomLocalCharacter() {
  const Ref<BattleInfo> battle = CurrentBattle();
  if (!battle) return;
  std::vector<int32_t> protectedIds;
  for (const BattleRule& rule : battle->GetActiveRulesForPlayer(*battle->localPlayer)) {
    // Both flags must be set for a rule to protect its hero. The ids are base ids, so every hero
    // in the party with that base id is guarded.
    if (rule.isRequirement && rule.heroMustSurvive) protectedIds.push_back(rule.characterId);
  }
  std::vector<Ref<Character>> unprotected;
  std::vector<Ref<Character>> guarded;
  for (const Ref<Character>& hero : Player::Characters(battle->localPlayer->Party())) {
    if (!hero->IsAlive()) continue;
    (Contains(protectedIds, hero->BaseId()) ? guarded : unprotected).push_back(hero);
  }
  if (!unprotected.empty()) {
    RandomElement(unprotected)->Kill();
    return;
  }
  for (const Ref<Character>& hero : guarded) hero->Kill();
}

}  // namespace velmora
