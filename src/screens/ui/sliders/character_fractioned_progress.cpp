/*
 * Decides whether a hero kind can be recruited for orbs, and shows the matching part of the panel.
 * The view model computes one state from the hero's price, the player's heroes and the orb
 * balance, and sends it to the view, which switches its containers to match. A press on the
 * recruit button opens a question, and accepting it checks the state again before the orbs are
 * spent. The view must subscribe before the model gets its hero, or it would miss the first state.
 */
#include "screens/ui/sliders/character_fractioned_progress.h"

#include <algorithm>

#include "engine/controls/button.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/fractioned_recruit.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "screens/ui/stack/stack_collaborators.h"

namespace velmora {

namespace {

// Compares the kind and not the hero object, so one hero of the kind is enough, whichever it is.
bool OwnsKind(const Player& player, int32_t baseId) {
  return std::ranges::any_of(player.AllCharacters(),
                             [baseId](const Ref<Character>& hero) { return hero->BaseId() == baseId; });
}

}  // namespace

// The orb balance plays no part here: a kind counts as recruitable even while the player is short
// of orbs. An id without base data gives false.
bool IsRecruitableForOrbs(const Player& player, int32_t baseId) {
  const Ref<CharacterBaseData> kind = DataLoader::GetCharactersBaseDataByID(baseId);
  return kind && kind->FractionCost() >= 1 && !OwnsKind(player, baseId);
}

// ---- The rules ----

Ref<Player> CharacterFractionedProgressViewModel::LocalPlayer() const { return localPlayerProvider.LocalPlayer(); }

void CharacterFractionedProgressViewModel::InitWithCharacter(Ref<Character> hero) {
  character = std::move(hero);
  RefreshViewState();
}

// The order of the checks matters: ownership comes before the balance, so a kind already owned
// does not offer a recruit however many orbs are left. With a price of 50, a balance of 49 gives
// Slider and 50 gives Recruit. A price below 1 marks a kind that does not join for orbs.
FractionedViewState CharacterFractionedProgressViewModel::ComputeState() const {
  const Ref<Player> player = LocalPlayer();
  if (!character || !player) return FractionedViewState::None;
  const int32_t cost = character->BaseData().FractionCost();
  if (cost < 1) return FractionedViewState::None;
  if (OwnsKind(*player, character->BaseId())) return FractionedViewState::Owned;
  return player->GetEvoItemBalance(character->BaseId()) < cost ? FractionedViewState::Slider
                                                               : FractionedViewState::Recruit;
}

// The event goes out even when the state is the same, which lets the view redraw the orbs after
// the balance alone has changed.
void CharacterFractionedProgressViewModel::RefreshViewState() {
  viewState = ComputeState();
  OnViewStateUpdated(viewState);
}

Weak<IAlertDialog> CharacterFractionedProgressViewModel::OnRecruitButtonClicked() {
  if (!character) return {};
  const int32_t cost = character->BaseData().FractionCost();
  return alerts.LoadQuestion(
      character->BaseId(), GameConsts::Characters::EvolutionValues::Fractioned::FractionedCharacterRecruitPrompt(cost),
      "Use", "Cancel", [self = Weak(this)] {
        // The question can outlast this view model, since the view may take another one meanwhile;
        // the weak pointer turns a late answer into nothing.
        if (self) self->OnRecruitDialogAccepted();
      });
}

bool CharacterFractionedProgressViewModel::OnRecruitDialogAccepted() {
  const Ref<Player> player = LocalPlayer();
  // The orbs may have gone, or the hero joined, while the question was open.
  if (!player || ComputeState() != FractionedViewState::Recruit) return false;
  // A refused recruit leaves the stored state as it was and raises no event.
  if (!FractionedRecruit::Recruit(*player, character, analyticsManager)) return false;
  // Set directly, without OnViewStateUpdated: listeners learn of the change through
  // OnCharacterRecruited.
  viewState = FractionedViewState::Owned;
  OnCharacterRecruited();
  return true;
}

void CharacterFractionedProgressViewModel::OnGetMoreOrbsButtonClicked() {
  if (!character) return;
  if (const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance()) {
    screens->ShowGetMoreEvoItems(character->BaseId());
  }
}

// ---- The view ----

void CharacterFractionedProgressView::Bind(Binder& b) {
  b("sliderStateContainer", sliderStateContainer);
  b("orbsSlider", orbsSlider);
  b.Optional("getMoreOrbsButton", getMoreOrbsButton);
  b("recruitStateContainer", recruitStateContainer);
  b("recruitButton", recruitButton);
  b.Optional("ownedStateContainer", ownedStateContainer);
}

void CharacterFractionedProgressView::InitWithCharacter(Ref<Character> hero,
                                                        Ref<CharacterFractionedProgressViewModel> model) {
  // The old model and the buttons are dropped first, so that a press is not heard twice and the
  // former hero no longer changes the view. Subscribing comes before the model's InitWithCharacter
  // because that call raises the first state, which ShowState has to hear.
  heardOfViewModel.End();
  viewModel = std::move(model);
  Subscribe();
  viewModel->InitWithCharacter(std::move(hero));
}

void CharacterFractionedProgressView::Subscribe() {
  heardOfViewModel.Add(recruitButton->onClick, &CharacterFractionedProgressView::RecruitPressed);
  if (getMoreOrbsButton)
    heardOfViewModel.Add(getMoreOrbsButton->onClick, &CharacterFractionedProgressView::GetMoreOrbsPressed);
  if (!viewModel) return;
  heardOfViewModel.Add(viewModel->OnViewStateUpdated, &CharacterFractionedProgressView::ShowState);
  heardOfViewModel.Add(viewModel->OnCharacterRecruited, &CharacterFractionedProgressView::Recruited);
}

// None matches no container, so all of them are hidden. The slider is filled only in its own
// state, where ComputeState has already found both a player and a hero.
void CharacterFractionedProgressView::ShowState(FractionedViewState state) {
  sliderStateContainer->SetActive(state == FractionedViewState::Slider);
  recruitStateContainer->SetActive(state == FractionedViewState::Recruit);
  if (ownedStateContainer) ownedStateContainer->SetActive(state == FractionedViewState::Owned);
  if (state == FractionedViewState::Slider) orbsSlider->Init(viewModel->LocalPlayer(), viewModel->GetCharacter());
}

// Leaves sliderStateContainer as it stands, for the owner to decide. With the model dropped,
// CurrentViewState answers None.
void CharacterFractionedProgressView::Hide() {
  heardOfViewModel.End();
  viewModel = {};
  recruitStateContainer->SetActive(false);
  if (ownedStateContainer) ownedStateContainer->SetActive(false);
}

void CharacterFractionedProgressView::RecruitPressed() {
  if (viewModel) alertDialog = viewModel->OnRecruitButtonClicked();
}

void CharacterFractionedProgressView::GetMoreOrbsPressed() {
  if (viewModel) viewModel->OnGetMoreOrbsButtonClicked();
}

// Switches the containers before telling the owner, so a listener finds the view already in its
// owned look.
void CharacterFractionedProgressView::Recruited() {
  ShowState(FractionedViewState::Owned);
  OnHeroRecruited();
}

}  // namespace velmora
