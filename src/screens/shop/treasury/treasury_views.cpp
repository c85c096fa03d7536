/*
 * Draws the treasury's cells, their popup and the HUD button. A cell redraws when its view model
 * asks for it, and passes taps back to the model or to the chest preview. The popup joins its
 * cells to the view models once, then has the slots read again at each reload. The HUD button has
 * no view model: it works out its chest and state from the chest manager at each Update, and
 * offers the treasury's lessons from there.
 */
#include "screens/shop/treasury/treasury_views.h"

#include "core/text/format.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/chest_consts.h"
#include "game/shop/treasury/player_chest_manager.h"
#include "game/tutorials/i_tutorial_service.h"
#include "screens/ui/dialogs/chest_open_preview_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

constexpr char LEVEL_FORMAT[] = "Level {0}";
constexpr char BUTTON_GREEN[] = "ui/button_small@ui_green";
constexpr char BUTTON_BLUE[] = "ui/button_small@ui_blue";

SpriteRef ClosedChest(ObjectRarity rarity, ChestFaction faction) {
  return PrefabeStoreManager::Instance().chests.GetClosedSprite(rarity, faction);
}

// The chest that the treasury's lessons point at: the one that a lock holds shut (its time never runs, so it is the
// second lesson's), else the first of the slots.
Ref<UnlockableChest> LessonChest(const PlayerChestManager& chests) {
  Ref<UnlockableChest> first;
  for (int32_t index = 0; index < FortTreasuryViewModel::SLOTS; ++index) {
    const Ref<UnlockableChest> chest = chests.GetChest(index);
    // Empty slots are passed over and do not end the search, because a gap can stand before a
    // chest. With all the slots empty the result is an empty Ref.
    if (!chest) continue;
    if (!chest->IsAllowedForNotifications()) return chest;
    if (!first) first = chest;
  }
  return first;
}

}  // namespace

void TreasuryItemView::Bind(Binder& b) {
  b("chestLevelText", chestLevelText);
  b("chestImage", chestImage);
  b("chestShadow", chestShadow);
  b("timerVisuals", timerVisuals);
  b("actionButton", actionButton);
  b("actionButtonImage", actionButtonImage);
  b("actionButtonText", actionButtonText);
  b("cellButton", cellButton);
  b("availableChestState", availableChestState);
  b("emptyChestState", emptyChestState);
  // The one part a template may leave out; Refresh checks for it before use.
  b.Optional("lessonTags", lessonTags);
}

void TreasuryItemView::Init(Ref<TreasuryItemViewModel> model) {
  // Drops the handlers of the slot shown before. Without this, a second Init would make each
  // button act twice and leave the cell listening to its old model.
  heardOfSlot.End();
  viewModel = std::move(model);
  if (viewModel) heardOfSlot.Add(viewModel->OnRefreshRequired, &TreasuryItemView::Refresh);
  heardOfSlot.Add(actionButton->onClick, &TreasuryItemView::Pressed);
  heardOfSlot.Add(cellButton->onClick, &TreasuryItemView::CellPressed);
  // The model speaks up only on changes, so the first drawing has to be made here.
  Refresh();
}

void TreasuryItemView::Pressed() {
  if (viewModel) viewModel->OnActionButtonPressed();
}

void TreasuryItemView::CellPressed() {
  if (!viewModel) return;
  const Ref<UnlockableChest> chest = viewModel->Chest();
  // A ready chest opens and a free skip is taken as the button does; the rest is the preview's to offer.
  const Weak<ChestOpenPreviewDialog> preview =
      chest && !chest->IsReady() && !viewModel->CanFreeSkip()
          ? sceneManager->FindFirst<ChestOpenPreviewDialog>(Search::IncludeInactive)
          : Weak<ChestOpenPreviewDialog>{};
  // Reached with an empty slot, a ready chest, a free skip, or a scene without a preview dialog:
  // the tap then acts like the action button.
  if (!preview) {
    Pressed();
    return;
  }
  // The dialog keeps the callback beyond this call, so it holds the model weakly and does nothing
  // once the model is gone.
  const Weak<TreasuryItemViewModel> source(viewModel.Get());
  preview->ShowWithUnlockableChest(
      chest,
      [source](bool) {
        if (source) source->ChestChanged();
      },
      TreasuryItemViewModel::ORIGIN, false, TreasuryItemViewModel::ORIGIN);
}

void TreasuryItemView::Refresh() {
  if (!viewModel) return;
  TreasuryItemViewModel& model = *viewModel;
  const bool hasChest = model.ShouldDisplayChest();
  // An empty slot still draws a chest, a fixed one tinted with EmptyColor; its rarity and faction
  // cannot be read from the model, which has no chest to ask.
  chestImage->SetColor(hasChest ? Color::WHITE : EmptyColor);
  chestImage->SetSprite(hasChest ? ClosedChest(model.ChestRarity(), model.ChestFaction())
                                 : ClosedChest(ObjectRarity::Uncommon, ChestFaction::All));
  chestShadow->Object().SetActive(hasChest);
  chestLevelText->Object().SetActive(hasChest);
  actionButton->Object().SetActive(hasChest);
  if (hasChest) chestLevelText->SetText(Format(LEVEL_FORMAT, model.ChestLevel()));

  if (model.ShouldDisplayTimer()) {
    const Weak<TreasuryItemViewModel> source(viewModel.Get());
    // The countdown reads the model through a weak pointer each time, and counts as finished at 0
    // if the model has gone.
    timerVisuals->SetRefreshMethod([source] { return source ? source->TimerRefreshMethod() : 0; }, true,
                                   [source] {
                                     if (source) source->TimerFinishedMethod();
                                   });
    timerVisuals->Object().SetActive(true);
  } else {
    // The old method is removed as well as the timer hidden, so the countdown keeps no link to a
    // chest that no longer needs it.
    timerVisuals->SetRefreshMethod({}, false);
    timerVisuals->Object().SetActive(false);
  }

  const bool empty = model.CellState() == TreasuryCellState::Init;
  emptyChestState->SetActive(empty);
  availableChestState->SetActive(!empty);
  actionButtonText->SetText(model.ActionButtonText().value_or(""));
  actionButtonImage->SetSprite(model.ActionButtonColor() == TreasuryButtonColor::Green ? BUTTON_GREEN : BUTTON_BLUE);
  // Compared by the chest itself, not by slot number, so the tags follow the lesson's chest when
  // Rearrange moves it to another cell.
  if (lessonTags) lessonTags->SetActive(hasChest && model.Chest() == LessonChest(*chestManager));
}

void TreasuryScreenView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  std::vector<Weak<TreasuryItemView>> found;
  b("cells", found);
  // Cells take the order in which the template lists them. Extra ones are ignored, and missing
  // ones stay empty, which WireCells skips.
  for (size_t i = 0; i < found.size() && i < cells.size(); ++i) cells[i] = found[i];
}

void TreasuryScreenView::OnCreated() {
  ModalPopup::OnCreated();
  WireCells();
}

void TreasuryScreenView::WireCells() {
  // Both OnCreated and ReloadScreenData come here, so whichever is first does the work. A second
  // pass would add ShowGetMoreChests again and open that screen twice for one tap.
  if (wired) return;
  wired = true;
  for (int32_t i = 0; i < FortTreasuryViewModel::SLOTS; ++i) {
    const Ref<TreasuryItemViewModel> model = treasury->GetViewModelForItem(i);
    if (!cells[i] || !model) continue;
    model->OnEmptyItemClicked.Add(this, &TreasuryScreenView::ShowGetMoreChests);
    cells[i]->Init(model);
  }
}

void TreasuryScreenView::ReloadScreenData() {
  // The cells must be listening before Rearrange refreshes their models, or the first showing
  // would miss that redraw.
  WireCells();
  treasury->Rearrange();
}

void TreasuryScreenView::ShowGetMoreChests() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowGetMoreChests();
}

void TreasuryButton::Bind(Binder& b) {
  b("StatusContainer", statusContainer);
  b("StatusText", statusText);
  b("timerContainer", timerContainer);
  b("timerVisuals", timerVisuals);
  b("notificationVisuals", notificationVisuals);
  b("button", button);
  b("ChestImage", chestImage);
  b("ChestShadow", chestShadow);
  b("ChestLevel", chestLevel);
  b("CellImage", cellImage);
  b("CellSprites", cellSprites);
}

void TreasuryButton::OnCreated() {
  Component::OnCreated();
  // Drawn while the treasury has no chest to show, so selectedChest and chest always have
  // something behind them after an Update. It never enters the treasury.
  defaultChest = MakeRef<UnlockableChest>(MakeRef<PlayerChest>(ObjectRarity::Epic, 1, ChestFaction::All));
  notificationVisuals->SetActive(false);
  const Weak<TreasuryButton> self(this);
  timerVisuals->SetRefreshMethod([self]() -> int64_t {
    // Reads selectedChest at each call, so the countdown follows whatever chest Update last
    // picked.
    if (!self || !self->selectedChest) return 0;
    return self->selectedChest->GetRemainingTimeToUnlockMs() / 1000;
  });
}

void TreasuryButton::OnEnabled() {
  Component::OnEnabled();
  lessonAsked = false;
  UntilDisabled().Add(button->onClick, &TreasuryButton::Clicked);
}

void TreasuryButton::Clicked() {
  if (const auto screens = MapScreensManager::Instance()) screens->ShowTreasury();
}

void TreasuryButton::DrawChest() {
  chestImage->SetSprite(ClosedChest(chest->rarity, chest->type));
  chestShadow->Object().SetActive(true);
  // Update draws repeatedly, so the text is formatted only when the level differs from the last
  // one written. The -1 it starts from makes the first draw write it.
  if (chest->level != lastChestLevel) {
    lastChestLevel = chest->level;
    chestLevel->SetText(Format(LEVEL_FORMAT, chest->level));
  }
  statusText->Object().SetActive(true);
}

// Starts from the plain look, with the status shown and the timer hidden, and lets the branches
// change it, so nothing is left over from the previous state.
void TreasuryButton::Update() {
  const Ref<UnlockableChest> best = chestManager->GetBestChest();
  selectedChest = best ? best : defaultChest;
  chest = selectedChest->Chest();
  DrawChest();
  statusContainer->SetActive(true);
  timerContainer->SetActive(false);
  chestImage->SetColor(Color::WHITE);

  const bool tutorialReady = tutorials->CurrentlyPlayingTutorial() == TutorialType::Treasury2;
  bool badge = false;
  // Comes first so that the Treasury2 lesson shows a ready button whatever the best chest is
  // doing, even if there is none.
  if ((best && best->IsReady()) || tutorialReady) {
    statusText->SetText("Ready!");
    state = TreasuryCellState::Ready;
    badge = true;
  } else if (!best) {
    statusText->SetText("Treasury");
    state = TreasuryCellState::Init;
  } else if (best->IsUnlocking()) {
    statusContainer->SetActive(false);
    timerContainer->SetActive(true);
    state = TreasuryCellState::InProgress;
  } else {
    statusText->SetText("Unlock");
    state = TreasuryCellState::Start;
  }
  // The state's number picks the picture: Init is 0, Start 1, InProgress 2 and Ready 3, so
  // cellSprites has to be listed in that order. With a shorter list the previous picture stays.
  const auto index = static_cast<size_t>(state);
  if (index < cellSprites.size()) cellImage->SetSprite(cellSprites[index]);
  notificationVisuals->SetActive(badge);
  OfferLesson();
}

void TreasuryButton::OfferLesson() {
  if (lessonAsked || tutorials->IsTutorialPlaying()) return;
  const Ref<UnlockableChest> lessonChest = LessonChest(*chestManager);
  if (!lessonChest) return;
  TutorialType lesson = TutorialType::Treasury1;
  // The first lesson goes before the second. Once it has been played, the second is offered only
  // if it is still unplayed and the chest found is one that may not notify.
  if (tutorials->TutorialWasPlayed(TutorialType::Treasury1)) {
    if (tutorials->TutorialWasPlayed(TutorialType::Treasury2) || lessonChest->IsAllowedForNotifications()) return;
    lesson = TutorialType::Treasury2;
  }
  // Raised before the lesson is asked for: should the request end at once, the flag it lowers must
  // not be raised again afterwards.
  lessonAsked = true;
  const Weak<TreasuryButton> self(this);
  // The values are passed as parameters because a coroutine keeps its parameters, while a lambda's
  // captures would go with the temporary lambda at the end of this statement.
  [](Weak<TreasuryButton> button, ITutorialService& service, TutorialType type) -> Task<> {
    const bool played = co_await service.TryPlayTutorial(type);
    // A lesson that was not played leaves the flag up, so Update does not ask for it again at each
    // call; OnEnabled lowers it for the next showing.
    if (played && button) button->lessonAsked = false;
  }(self, *tutorials, lesson);
}

}  // namespace velmora
