#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/async/task.h"
#include "game/data/stages/stage_state.h"

namespace velmora {

// One line of a story dialog.
struct StoryDialogState {
  int32_t charId = 0;
  std::string text;
  ShowDirectionType direction = ShowDirectionType::Left;
  std::string characterName;  // empty: the hero's own name
  float offset = 0;
};

class ICharacterStoryDialog {
 public:
  virtual ~ICharacterStoryDialog() = default;

  // Shows the lines in turn; done when the last one is dismissed.
  virtual Task<> ShowStoryDialog(std::vector<StoryDialogState> states) = 0;
  // Has the line that will open it, its speaker, name and words, made while the screen that it will show over is
  // still covered, so that the frame that first shows it does not wait for them. Nothing is shown.
  virtual void ForeseeStoryDialog(const StoryDialogState& first) = 0;
  // Stops the dialog from turning its pages by itself.
  virtual void CancelAutoContinue() = 0;
};

}  // namespace velmora
