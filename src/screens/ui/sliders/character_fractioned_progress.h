#pragma once

#include "core/ownership/event.h"
#include "core/ownership/ref.h"
#include "core/ownership/tracked.h"
#include "core/ownership/weak.h"
#include "engine/view.h"

namespace velmora {

namespace engine {
class Button;
}

class Character;
class HeroOrbsSlider;
class IAlertDialog;
class IAlertDialogs;
class IAnalyticsManager;
class ILocalPlayerProvider;
class Player;

VELMORA_ENUM(FractionedViewState, None = 0, Slider = 1, Recruit = 2, Owned = 3);

// A kind that joins for its orbs, of which the player has no hero yet.
bool IsRecruitableForOrbs(const Player& player, int32_t baseId);

// How far a hero kind that joins for its orbs is from joining: nothing for a kind that does not, its orbs against the
// price while they are short, a recruit once they are enough, and owned once a hero of the kind serves the player.
class CharacterFractionedProgressViewModel : public Tracked {
 public:
  CharacterFractionedProgressViewModel(ILocalPlayerProvider& localPlayerProvider, IAnalyticsManager& analyticsManager,
                                       IAlertDialogs& alerts)
      : localPlayerProvider(localPlayerProvider), analyticsManager(analyticsManager), alerts(alerts) {}

  // A hero of the kind shown, owned or not: an unowned one is the very hero who joins.
  void InitWithCharacter(Ref<Character> hero);
  void RefreshViewState();
  // The hero asks whether to spend the orbs. The dialog it opened, or none.
  Weak<IAlertDialog> OnRecruitButtonClicked();
  // Pays the orbs and the hero joins the reserves; nothing is paid when the orbs are short or the hero cannot join.
  bool OnRecruitDialogAccepted();
  void OnGetMoreOrbsButtonClicked();

  FractionedViewState CurrentViewState() const { return viewState; }
  const Ref<Character>& GetCharacter() const { return character; }
  Ref<Player> LocalPlayer() const;

  Event<FractionedViewState> OnViewStateUpdated;
  Event<> OnCharacterRecruited;

 private:
  FractionedViewState ComputeState() const;

  ILocalPlayerProvider& localPlayerProvider;
  IAnalyticsManager& analyticsManager;
  IAlertDialogs& alerts;
  Ref<Character> character;
  FractionedViewState viewState = FractionedViewState::None;
};

// The recruit progress of a hero kind: its orbs slider with a way to get more, a recruit button, or an owned mark.
class CharacterFractionedProgressView : public Component {
 public:
  void Bind(Binder& b) override;
  void InitWithCharacter(Ref<Character> hero, Ref<CharacterFractionedProgressViewModel> model);
  FractionedViewState CurrentViewState() const {
    return viewModel ? viewModel->CurrentViewState() : FractionedViewState::None;
  }
  const Ref<CharacterFractionedProgressViewModel>& ViewModel() const { return viewModel; }
  // For a kind that does not join for its orbs: only the slider, as the owner shows it.
  void Hide();

  Event<> OnHeroRecruited;

 private:
  void Subscribe();
  void ShowState(FractionedViewState state);
  void RecruitPressed();
  void GetMoreOrbsPressed();
  void Recruited();

  Weak<SceneObject> sliderStateContainer;
  Weak<HeroOrbsSlider> orbsSlider;
  Weak<engine::Button> getMoreOrbsButton;
  Weak<SceneObject> recruitStateContainer;
  Weak<engine::Button> recruitButton;
  Weak<SceneObject> ownedStateContainer;
  Ref<CharacterFractionedProgressViewModel> viewModel;
  // The view model and the two buttons, heard until the view follows another hero or is hidden or destroyed.
  Subscriptions heardOfViewModel{*this, Subscriptions::Until::Destroyed};
  Weak<IAlertDialog> alertDialog;
};

}  // namespace velmora
