#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class ArenaLeague;
class BackgroundsManager;
class HeroOrbsSlider;
class IFirebaseManager;
class LiveEvent;
class TextTimerVisuals;

// A hero that a league's orbs may be of: the hero's orbs, name and the player's progress toward the next star.
class ChooseHeroRewardCell : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(int32_t heroId, std::optional<int32_t> previousHeroId);
  int32_t HeroId() const { return heroId; }
  Weak<Toggle> toggle;

 private:
  void DisabledPressed();

  Weak<Text> title;
  Weak<Image> orbsImage;
  Weak<SceneObject> locked;
  Weak<HeroOrbsSlider> orbsSlider;
  int32_t heroId = 0;
  std::optional<int32_t> previousHeroId;
};

// The hero whose orbs a league or a live event rewards, chosen once among its options; with one option it only
// announces the reward.
class ChooseHeroRewardDialog : public ModalPopup {
 public:
  void Bind(Binder& b) override;
  void Init(const Ref<ArenaLeague>& league);
  void Init(const Ref<LiveEvent>& liveEvent);
  // More options than cells are logged and left out.
  void UpdateContent(const std::vector<int32_t>& options, bool checkPrevHero);
  void DonePressed();
  std::function<void()> onHeroSelected;

 private:
  void SetSending(bool sending);
  void Succeeded();

  Weak<Text> title, description, timerText, doneButtonText;
  Weak<Image> titleIcon;
  Weak<BackgroundsManager> backgrounds;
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
  Inject<IFirebaseManager> backend;
};

}  // namespace velmora
