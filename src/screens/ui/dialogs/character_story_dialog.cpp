/*
 * Plays a scripted conversation line by line, split between a view model that holds the story and
 * a view that draws it. Showing a story loads its first line; each continue, by tap, back key or
 * timer, loads the next, and the last one finishes the story. The view model raises an event at
 * each change, and the view answers by reading the current line back from it. The caller's task
 * ends when the finish event comes. A first line can also be prepared on the hidden view before
 * its story starts.
 */
#include "screens/ui/dialogs/character_story_dialog.h"

#include "engine/engine.h"
#include "engine/render/foresight.h"
#include "game/data/data_loader.h"
#include "game/data/heroes/character_base_data.h"
#include "game/maps/explore/i_auto_explore_manager.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/figures/figure_looks.h"

namespace velmora {

int32_t CharacterStoryDialogViewModel::ReadingSeconds(const std::string& line) {
  int32_t words = 0;
  bool inWord = false;
  for (const char c : line) {
    const bool isSpace = c == ' ' || c == '\t' || c == '\n' || c == '\r';
    if (!isSpace && !inWord) ++words;
    inWord = !isSpace;
  }
  // The division drops the remainder: 14 words give 4 seconds, while 8 words give 2 and are raised
  // to the minimum of 3.
  return std::max(words / WORDS_PER_SECOND, SECONDS_TO_AUTO_SKIP_MIN);
}

void CharacterStoryDialogViewModel::Init(std::vector<StoryState> states) {
  storyStates = std::move(states);
  currentStateIndex = 0;
  // An empty class marks that no speaker is loaded yet, so the first line takes its class from the
  // data even if its id matches the last story's speaker.
  characterClass.clear();
  // An empty story finishes at once, so that whoever waits for it still goes on.
  if (storyStates.empty()) return FinishStory();
  LoadState(0);
}

void CharacterStoryDialogViewModel::LoadState(int32_t stateIndex) {
  // Read before the index moves, while CurrentState is still the line being left.
  const std::optional<int32_t> previousId =
      characterClass.empty() ? std::nullopt : std::optional(CurrentState().characterId);
  shouldDisplay = true;
  currentStateIndex = stateIndex;
  const StoryState& state = CurrentState();
  const auto data = DataLoader::GetCharactersBaseDataByID(state.characterId);
  if (!previousId || *previousId != state.characterId) characterClass = data ? data->charClass : "";
  characterName = !state.characterName.empty() ? state.characterName : data ? data->displayName : "";
  onStateChanged();
  if (autoExploreManager && autoExploreManager->IsAutoExploreOn()) {
    // A tap can turn the line before its timer does; the old timer is stopped so that it cannot
    // cut the new line short.
    autoContinue.Stop();
    autoContinue = AutoContinue(ReadingSeconds(state.characterSaying));
  }
}

Task<> CharacterStoryDialogViewModel::AutoContinue(int32_t seconds) {
  co_await WaitSeconds(seconds);
  // The handle is let go before going on, because LoadState and FinishStory both stop
  // autoContinue, which would otherwise be the very task that is calling them.
  autoContinue = {};
  OnContinueClicked();
}

void CharacterStoryDialogViewModel::OnContinueClicked() {
  if (!shouldDisplay) return;
  // With three lines, index 1 goes on to 2, and at index 2 the story finishes.
  if (currentStateIndex + 1 < static_cast<int32_t>(storyStates.size())) return LoadState(currentStateIndex + 1);
  FinishStory();
}

void CharacterStoryDialogViewModel::OnSkipClicked() { FinishStory(); }

void CharacterStoryDialogViewModel::CancelAutoContinue() { autoContinue.Stop(); }

void CharacterStoryDialogViewModel::FinishStory() {
  // A tap on the last line finishes the story, so the turn that was still to come must not finish it again.
  CancelAutoContinue();
  // A story already finished is not reported twice. An empty one passes, since it was never
  // displayed and its finish is still due.
  if (!shouldDisplay && !storyStates.empty()) return;
  shouldDisplay = false;
  // The view hears of the change and hides before the finish is reported.
  onStateChanged();
  onFinished();
}

void CharacterStoryDialogViewModel::ForeseeStoryDialog(const StoryDialogState& first) {
  // A story on show keeps the view to itself, so the request is dropped.
  if (shouldDisplay) return;
  const auto data = DataLoader::GetCharactersBaseDataByID(first.charId);
  foreseen = Foreseen{.state = {.showDirection = first.direction,
                                .characterName = first.characterName,
                                .characterSaying = first.text,
                                .characterId = first.charId,
                                .dialogOffset = first.offset},
                      .characterName = !first.characterName.empty() ? first.characterName
                                       : data                       ? data->displayName
                                                                    : "",
                      .characterClass = data ? data->charClass : ""};
  // The line exists just for the length of this event; a listener has to use it before returning.
  onForeseen();
  foreseen.reset();
}

Task<> CharacterStoryDialogViewModel::ShowStoryDialog(std::vector<StoryDialogState> states) {
  std::vector<StoryState> story;
  for (const auto& state : states) {
    story.push_back({.showDirection = state.direction,
                     .characterName = state.characterName,
                     .characterSaying = state.text,
                     .characterId = state.charId,
                     .dialogOffset = state.offset});
  }
  const TaskCompletionSource<> finished;
  // Added before Init, because an empty story finishes inside Init and the wait below would then
  // never end.
  onFinished.Add(this, [finished] { finished.SetResult(); });
  Init(std::move(story));
  co_await finished.GetTask();
  // Without this the next story's finish would also reach this call's completed source.
  onFinished.RemoveAll(this);
}

void CharacterStoryDialogView::Bind(Binder& b) {
  b.Optional("leftOnlyObjects", leftOnlyObjects);
  b.Optional("rightOnlyObjects", rightOnlyObjects);
  b("leftCharacterContainer", leftCharacterContainer);
  b("rightCharacterContainer", rightCharacterContainer);
  b("leftNameText", leftNameText);
  b("rightNameText", rightNameText);
  b("sayingText", sayingText);
  b("characterScale", characterScale);
  b("OnContinueClickedHandler", &CharacterStoryDialogView::OnContinueClickedHandler);
  b("OnSkipClickedHandler", &CharacterStoryDialogView::OnSkipClickedHandler);
}

void CharacterStoryDialogView::OnCreated() {
  Component::OnCreated();
  if (viewModel) UntilDestroyed().Add(viewModel->onStateChanged, &CharacterStoryDialogView::Refresh);
  if (viewModel) UntilDestroyed().Add(viewModel->onForeseen, &CharacterStoryDialogView::ForeseeLine);
  // Starts hidden when no story is running. The handlers added above bring it back, since Refresh
  // sets the object active again.
  if (viewModel && !viewModel->ShouldDisplay()) Object().SetActive(false);
  if (const auto stack = screensStackManager.TryGet()) stack->RegisterBackHandler(*this);
}

void CharacterStoryDialogView::OnDestroyed() {
  if (const auto stack = screensStackManager.TryGet()) stack->UnregisterBackHandler(*this);
  Component::OnDestroyed();
}

bool CharacterStoryDialogView::HandleBackOnEmptyStack() {
  // A hidden dialog leaves the back key unhandled.
  if (!viewModel || !viewModel->ShouldDisplay()) return false;
  viewModel->OnContinueClicked();
  return true;
}

void CharacterStoryDialogView::Update() {
  // The first update draws once by itself, which picks up a line that was loaded before the view
  // listened.
  if (isInitialized) return;
  isInitialized = true;
  Refresh();
}

void CharacterStoryDialogView::Refresh() {
  if (!viewModel) return;
  if (viewModel->ShouldDisplay() != Object().IsActiveSelf()) {
    Object().SetActive(viewModel->ShouldDisplay());
    if (!viewModel->ShouldDisplay()) return;
  }
  if (!viewModel->ShouldDisplay()) return;
  const auto& state = viewModel->CurrentState();
  // The direction comes first, as IsRight then picks the name text and the figure's side. No
  // direction is set before the first line, so that one is always applied.
  if (!currentShowDirection || state.showDirection != *currentShowDirection) RefreshDirection(state.showDirection);
  (IsRight() ? rightNameText : leftNameText)->SetText(viewModel->CharacterName());
  sayingText->SetText(state.characterSaying);
  RefreshCharacterIfNeeded(viewModel->CharacterClass());
}

// The line is set on the hidden dialog as it will open, its speaker's figure made and kept for it, and what it shows
// is made: its words at once, its pictures on other cores, before the screen that covers it lifts.
void CharacterStoryDialogView::ForeseeLine() {
  engine::Foresight& foresight = GetEngine().GetForesight();
  const auto& line = viewModel->ForeseenLine();
  if (!foresight.IsDrawn() || !line || Object().IsActiveSelf()) return;
  if (!currentShowDirection || line->state.showDirection != *currentShowDirection)
    RefreshDirection(line->state.showDirection);
  (IsRight() ? rightNameText : leftNameText)->SetText(line->characterName);
  sayingText->SetText(line->state.characterSaying);
  RefreshCharacterIfNeeded(line->characterClass);
  // Comes last, when side, name, words and figure are all in place. If the story opens with the
  // same speaker and side, Refresh finds both set and keeps the figure.
  foresight.Foresee(Object(), engine::Foresight::Detail::Everything);
}

void CharacterStoryDialogView::RefreshDirection(ShowDirectionType direction) {
  currentShowDirection = direction;
  for (const auto& shown : leftOnlyObjects) shown->SetActive(!IsRight());
  for (const auto& shown : rightOnlyObjects) shown->SetActive(IsRight());
}

void CharacterStoryDialogView::RefreshCharacterIfNeeded(const std::string& wanted) {
  // Each side keeps its own figure, so speakers who alternate between left and right are not
  // rebuilt at every line. The reference lets the code below replace the right member.
  Weak<SceneObject>& instance = IsRight() ? rightCharacterInstance : leftCharacterInstance;
  if (instance && instance->Name() == wanted) return;
  if (instance) instance->Destroy();
  instance.Reset();
  const auto& container = IsRight() ? rightCharacterContainer : leftCharacterContainer;
  // An unknown speaker has an empty class: the old figure is gone by now and the side stays empty.
  if (wanted.empty() || !container) return;
  const auto figure = InstantiateFigure(wanted, container);
  if (!figure) return;
  instance = &figure->Object();
  // The name is what the check at the top compares, so it must be the wanted class for the figure
  // to be reused.
  instance->SetName(wanted);
  // A negative width mirrors the figure on the right: 170 becomes -170 by 170.
  instance->SetScale(IsRight() ? Vector2{-characterScale, characterScale} : Vector2{characterScale, characterScale});
  instance->Add<RenderChilderenColor>();
}

}  // namespace velmora
