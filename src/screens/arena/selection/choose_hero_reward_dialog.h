#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/async/task.h"
#include "core/di/inject.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArenaLeague;
class BackgroundsManager;
class HeroOrbsSlider;
class ILeaguesBackend;
class LiveEvent;
class TextTimerVisuals;

// A hero that a league's orbs may be of: the hero's orbs, name and the player's progress toward the next star.
class ChooseHeroRewardCell : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(int32_t charId, std::optional<int32_t> prevCharId);
  int32_t CharId() const { return charId; }
  bool IsSelectable() const { return isSelectable; }
  // Whenever the cell is chosen.
  std::function<void()> onCellSelected;
  Weak<Toggle> toggle;

 private:
  void CellValueChanged(bool isSelected);
  void DisabledPressed();

  Weak<Text> title;
  Weak<Image> orbsImage;
  Weak<SceneObject> locked;
  Weak<HeroOrbsSlider> orbsSlider;
  int32_t charId = 0;
  bool isSelectable = false;
  // The option before this one, whose gold star this one would wait for.
  std::optional<int32_t> prevCharId;
};

// The hero whose orbs a league or a live event rewards, chosen once among its options; with one option it only
// announces the reward.
class ChooseHeroRewardDialog : public ModalPopup {
 public:
  std::string AnalyticsName() const override { return "ChooseHeroRewardDialog"; }
  void Bind(Binder& b) override;
  void Init(const Ref<ArenaLeague>& league);
  void Init(const Ref<LiveEvent>& liveEvent);
  // The list starts at its left end.
  void Show() override;
  // A card for each option, in a row that scrolls; with checkPrevHero, an arrow between each option and the next.
  void UpdateContent(const std::vector<int32_t>& options, bool checkPrevHero);
  void DonePressed();
  // The cards and arrows are made the first time they are needed, and kept.
  ChooseHeroRewardCell& CellByIndex(size_t index);
  SceneObject& ArrowByIndex(size_t index);
  std::function<void()> onHeroSelected;

 private:
  void SetSending(bool sending);
  void Succeeded();
  // Closes the dialog once the server took the choice, or says that it did not, while the dialog is there.
  static Task<> ShowChoice(Task<bool> choosing, Weak<ChooseHeroRewardDialog> self);

  Weak<Text> title, description, timerText, doneButtonText;
  Weak<Image> titleIcon;
  Weak<BackgroundsManager> backgrounds;
  TemplateRef cellPrefab, arrowPrefab;
  Weak<ToggleGroup> cellsGroup;
  Weak<ScrollView> cellsScroll;
  Weak<TextTimerVisuals> timer;
  Weak<Button> doneButton;
  Weak<SceneObject> loadingSpinner;
  std::vector<Weak<ChooseHeroRewardCell>> cells;
  std::vector<Weak<SceneObject>> arrows;
  // Exactly one of the two owns the options.
  Ref<ArenaLeague> league;
  Ref<LiveEvent> liveEvent;
  std::vector<int32_t> options;
  bool shouldUpdateServer = false;
  Inject<ILeaguesBackend> backend;
};

}  // namespace velmora
