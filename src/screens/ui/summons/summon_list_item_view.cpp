/*
 * Draws one summon entry from its view model and passes button presses back to it. Init takes the
 * model, sets what stays fixed for it and calls Refresh, which fills the texts, timer and avatars
 * and then lets ShowPanelState choose the regular, featured or highlighted look. The timers call
 * Refresh again when they run out, so the entry changes its look without a new Init. Bind has to
 * come first, as the code uses the bound fields without testing them.
 */
#include "screens/ui/summons/summon_list_item_view.h"

#include "core/log/vortisan_logger.h"
#include "game/data/game_colors.h"
#include "game/heroes/character.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/summons/summon_list_item_view_model.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

void SummonListItemView::Bind(Binder& b) {
  b("titleText", titleText);
  b("descriptionText", descriptionText);
  b("iconImage", iconImage);
  b("notificationMark", notificationMark);
  b("timerContainer", timerContainer);
  b("timer", timer);
  b("avatars", avatars);
  b("mainButton", mainButton);
  b("panelBackground", panelBackground);
  b("outlineImage", outlineImage);
  b("timerImage", timerImage);
  // The one field that a layout may lack, which is why Init tests it before use.
  b.Optional("tutorialTag", tutorialTag);
  b("highlightedAvatar", highlightedAvatar);
  b("featuredAvatar", featuredAvatar);
  b("featuredTimer", featuredTimer);
  b("featuredNameText", featuredNameText);
  b("featuredOfferText", featuredOfferText);
  b("regularObjects", regularObjects);
  b("featuredObjects", featuredObjects);
  b("highlightedObjects", highlightedObjects);
}

// May be called again with another model on the same view.
void SummonListItemView::Init(Ref<SummonListItemViewModel> model) {
  viewModel = std::move(model);
  panelBackground->ShowBackground(viewModel->background, PropTypes::Empty, true, 0, false);
  outlineImage->SetColor(viewModel->outlineShadowAndTimerTint);
  timerImage->SetColor(viewModel->outlineShadowAndTimerTint);
  // Drops the handler of an earlier Init; otherwise one press would be handled once for each Init.
  heardOfButton.End();
  // Reads the member at the time of the press, so the press goes to the model then on show.
  heardOfButton.Add(mainButton->onClick, [this] {
    if (viewModel) viewModel->MainButtonClicked();
  });
  Refresh();
  if (tutorialTag) tutorialTag->SetActive(viewModel->ShouldEnableSummonTutorialTag());
}

void SummonListItemView::Refresh() {
  if (!viewModel) return;
  titleText->SetText(viewModel->title);
  descriptionText->SetText(viewModel->description);
  notificationMark->SetActive(viewModel->ShouldShowNotification());
  timerContainer->SetActive(viewModel->ShouldShowTimer());
  // An empty path leaves the picture that is already there.
  if (!viewModel->iconSprite.empty()) iconImage->SetSprite(viewModel->iconSprite);
  if (viewModel->ShouldShowTimer()) {
    // The timer keeps this function, so it holds the model weakly and does not prolong its life; a
    // model that is gone counts as 0 seconds.
    const Weak<SummonListItemViewModel> model = viewModel;
    timer->SetRefreshMethod([model] { return model ? model->TimerRefreshMethod() : 0; }, true,
                            [this] {
                              // Listeners to the expiry may give this view another model, so this
                              // reference keeps the old one alive until its own method has
                              // returned.
                              const Ref<SummonListItemViewModel> keep = viewModel;
                              keep->TimerExpiredMethod();
                              // Skipped when the expiry brought in another model, since Init has
                              // then refreshed the view already.
                              if (viewModel == keep) Refresh();
                            },
                            viewModel->timerLeftText + " {time}");
  }
  for (size_t i = 0; i < avatars.size(); ++i) {
    // Slots beyond the model's heroes get null and are hidden: with three avatars and two heroes
    // the third goes dark. The first avatar faces the other way from the rest.
    LoadAvatar(avatars[i], i < viewModel->charactersToDisplay.size() ? viewModel->charactersToDisplay[i] : nullptr,
               i != 0);
  }
  ShowPanelState();
}

void SummonListItemView::LoadAvatar(const Weak<LoadCharacterAvatar>& loader, const Ref<Character>& hero,
                                    bool lookRight) {
  // Set on both paths, so a slot hidden earlier for want of a hero comes back once it has one.
  loader->Object().SetActive(static_cast<bool>(hero));
  if (!hero) return;
  loader->LoadAvatar(
      hero, {.avatarScale = 1, .showHero = true, .shouldLookRight = lookRight, .cardState = CardStates::ViewAndManage});
  // The avatar is only a picture here; presses are meant for the entry's main button.
  loader->allowPressing = false;
}

void SummonListItemView::ShowPanelState() {
  const SummonPanelState state = viewModel->GetPanelState();
  // All three groups are set each time, so the group of the previous state is switched off when
  // the state changes.
  for (const auto& object : regularObjects) object->SetActive(state == SummonPanelState::Regular);
  for (const auto& object : featuredObjects) object->SetActive(state == SummonPanelState::FeaturedHero);
  for (const auto& object : highlightedObjects) object->SetActive(state == SummonPanelState::HighlightedHero);
  if (state == SummonPanelState::FeaturedHero) {
    const Ref<Character>& hero = viewModel->featuredHeroCharacter;
    if (!hero) {
      // Without a hero the name, offer and timer below keep what they had.
      VortisanLogger::LogReportedError("Expecting featured hero but got null");
      return;
    }
    LoadAvatar(featuredAvatar, hero, false);
    featuredNameText->SetText(hero->DisplayName());
    featuredNameText->SetColor(GameColors::CommonColorPalette::ColorForRarity(hero->Rarity()));
    featuredOfferText->SetText(viewModel->FeaturedHeroOfferText());
    const Weak<SummonListItemViewModel> model = viewModel;
    // When the event runs out, Refresh asks for the panel state again and the entry can leave the
    // featured look.
    featuredTimer->SetRefreshMethod([model] { return model ? model->FeaturedHeroTimerRefreshMethod() : 0; }, true,
                                    [this] { Refresh(); });
  } else if (state == SummonPanelState::HighlightedHero) {
    // This look shows one hero, the first display slot; if that slot is empty, LoadAvatar hides
    // the avatar.
    LoadAvatar(highlightedAvatar, viewModel->charactersToDisplay[0], false);
  }
}

// Takes back the functions given to both timers, whose expiry callbacks hold a bare pointer to
// this view. A later Refresh sets them again where a timer is due.
void SummonListItemView::OnDisabled() {
  timer->SetRefreshMethod(nullptr, false);
  featuredTimer->SetRefreshMethod(nullptr, false);
}

}  // namespace velmora
