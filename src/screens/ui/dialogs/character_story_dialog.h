#pragma once

#include <optional>

#include "engine/view.h"
#include "game/data/stages/stage_state.h"
#include "screens/ui/dialogs/i_character_story_dialog.h"
#include "screens/ui/stack/i_screens_stack_manager.h"

namespace velmora {

class IAutoExploreManager;

// A scripted conversation over explore mode and battles: each line is a hero on one side saying something. The player
// taps on, or skips the rest; during auto explore the lines turn by themselves after their reading time.
class CharacterStoryDialogViewModel : public Tracked, public ICharacterStoryDialog {
 public:
  static constexpr int32_t SECONDS_TO_AUTO_SKIP_MIN = 3;
  static constexpr int32_t WORDS_PER_SECOND = 3;

  struct StoryState {
    ShowDirectionType showDirection = ShowDirectionType::Left;
    std::string characterName;
    std::string characterSaying;
    int32_t characterId = 0;
    float dialogOffset = 0;
  };

  // The seconds that a line stays up by itself.
  static int32_t ReadingSeconds(const std::string& line);

  void Init(std::vector<StoryState> states);
  void LoadState(int32_t stateIndex);
  void OnContinueClicked();
  void OnSkipClicked();
  void FinishStory();

  Task<> ShowStoryDialog(std::vector<StoryDialogState> states) override;
  void ForeseeStoryDialog(const StoryDialogState& first) override;
  void CancelAutoContinue() override;

  const StoryState& CurrentState() const { return storyStates.at(static_cast<size_t>(currentStateIndex)); }
  const std::string& CharacterName() const { return characterName; }
  // The figure of the current speaker.
  const std::string& CharacterClass() const { return characterClass; }
  // The line to be made ahead while the dialog is hidden, with its speaker's name and figure, as it will open.
  struct Foreseen {
    StoryState state;
    std::string characterName;
    std::string characterClass;
  };
  const std::optional<Foreseen>& ForeseenLine() const { return foreseen; }
  bool ShouldDisplay() const { return shouldDisplay; }
  bool IsAutoContinuePending() const { return autoContinue.IsRunning(); }

  Event<> onStateChanged;
  Event<> onFinished;
  Event<> onForeseen;

 private:
  Task<> AutoContinue(int32_t seconds);

  Inject<IAutoExploreManager> autoExploreManager;
  std::vector<StoryState> storyStates;
  int32_t currentStateIndex = 0;
  std::string characterName;
  std::string characterClass;
  std::optional<Foreseen> foreseen;
  bool shouldDisplay = false;
  Task<> autoContinue;
};

// Shows the story view model: the speaker stands on its side with its name, above the line.
class CharacterStoryDialogView : public Component, public IEmptyStackBackHandler {
 public:
  void Bind(Binder& b) override;
  void Refresh();
  // Back goes on to the next line, as a tap does.
  bool HandleBackOnEmptyStack() override;
  void OnContinueClickedHandler() { viewModel->OnContinueClicked(); }
  void OnSkipClickedHandler() { viewModel->OnSkipClicked(); }
  bool IsInitialized() const { return isInitialized; }

 protected:
  void OnCreated() override;
  void OnDestroyed() override;

 private:
  void Update() override;
  void ForeseeLine();
  void RefreshDirection(ShowDirectionType direction);
  void RefreshCharacterIfNeeded(const std::string& wanted);
  bool IsRight() const { return currentShowDirection == ShowDirectionType::Right; }

  Inject<CharacterStoryDialogViewModel> viewModel;
  Inject<IScreensStackManager> screensStackManager;
  std::vector<Weak<SceneObject>> leftOnlyObjects;
  std::vector<Weak<SceneObject>> rightOnlyObjects;
  Weak<SceneObject> leftCharacterContainer;
  Weak<SceneObject> rightCharacterContainer;
  Weak<Text> leftNameText;
  Weak<Text> rightNameText;
  Weak<Text> sayingText;
  float characterScale = 170;
  std::optional<ShowDirectionType> currentShowDirection;
  Weak<SceneObject> leftCharacterInstance;
  Weak<SceneObject> rightCharacterInstance;
  bool isInitialized = false;
};

}  // namespace velmora
