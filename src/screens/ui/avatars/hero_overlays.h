#pragma once

#include <functional>
#include <vector>

#include "core/ownership/tracked.h"
#include "engine/view.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

class Character;
class CharacterStars;
class IProjectContextSignalBus;
class LoadCharacterAvatar;

// The points that a level brings, over a hero overlay: "+{0}" hero points and "+{0}" health.
class LevelUpInfo : public Component {
 public:
  void Bind(Binder& b) override;
  // Zeroes both values.
  void SetCharacter(Ref<Character> hero);
  // Adds the hero points of the hero's current level and shows both values.
  void UpdateValues();
  void SetValues(int32_t top, int32_t bottom);

 private:
  Weak<Text> nextHP;
  Weak<Text> upgradePoints;
  Ref<Character> character;
  int32_t topValue = 0;
  int32_t bottomValue = 0;
};

// What the hero overlays share: a background that turns every fourth frame, a wait that a tap cuts short, and the
// hero's model. It lives and dies with its overlay, and so do its waits.
class HeroOverlayStage : public Tracked {
 public:
  void Bind(Binder& b);
  void Cycle();
  Task<> WaitForSecondsOrCancel(float duration) const;
  Weak<SceneObject> LoadModel(const Ref<Character>& hero) const;
  void PlaySound(engine::Audio& audio) const;

  bool skip = false;
  Weak<LoadCharacterAvatar> avatarContainer;
  Weak<SceneObject> contentCanvas;
  Weak<Image> backgroundImage;
  // The level-up and stars overlays have these.
  Weak<Animator> animator;
  Weak<LevelUpInfo> levelUpInfo;

 private:
  std::vector<SpriteRef> backgroundSprites;
  std::string sound;
  int32_t currentBackground = 0;
};

// A hero joins the player: its model and name, then it flies to where the player will find it, if anywhere.
class CharacterJoined : public ModalPopup, public ICharacterJoinedView {
 public:
  std::string AnalyticsName() const override { return "CharacterJoined"; }
  void Bind(Binder& b) override;
  void Init(Weak<SceneObject> camera) override;
  Task<> ShowCharacterJoined(Ref<Character> hero, std::function<void()> finished,
                             Weak<SceneObject> finalPosition) override;
  void Skip();
  Task<> WaitForSecondsOrCancel(float duration) { return stage.WaitForSecondsOrCancel(duration); }

 protected:
  void FixedUpdate() override { stage.Cycle(); }

 private:
  Task<> JoinAnimation(Ref<Character> hero);
  Task<> ExitFlight();

  HeroOverlayStage stage;
  Weak<Text> characterName;
  Weak<SceneObject> exitTarget;
};

// A hero gains a level that brings hero points.
class CharacterLeveledUp : public PresentableScreen {
 public:
  void Bind(Binder& b) override;
  void Init(Weak<SceneObject> camera);
  Task<> ShowCharacterLevelUp(Ref<Character> hero, std::function<void()> finished);
  void Skip() { stage.skip = true; }
  Task<> WaitForSecondsOrCancel(float duration) { return stage.WaitForSecondsOrCancel(duration); }

 protected:
  void FixedUpdate() override { stage.Cycle(); }

 private:
  Task<> LevelUpAnimation(Ref<Character> hero);

  HeroOverlayStage stage;
};

// A hero's stars grow: the stars before, then the stars after. Its presenter destroys it.
class HeroStarsOverlay : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Weak<SceneObject> camera);
  void Skip() { stage.skip = true; }
  Task<> WaitForSecondsOrCancel(float duration) { return stage.WaitForSecondsOrCancel(duration); }

 protected:
  void FixedUpdate() override { stage.Cycle(); }
  // Shows `before`'s stars, and `after`'s once the model has cheered.
  Task<> StarsAnimation(Ref<Character> model, Ref<Character> before, Ref<Character> after);

  HeroOverlayStage stage;

 private:
  Weak<CharacterStars> stars;
  Weak<Image> addedStarSprite;
};

// A hero gains a rank.
class CharacterRankUp : public HeroStarsOverlay {
 public:
  // With `finished`, also announces the end on the project's bus.
  Task<> ShowCharacterRankUp(Ref<Character> hero, std::function<void()> finished);

 private:
  Inject<IProjectContextSignalBus> signalBus;
};

// A hero gains an ascension level; `hero` is as it is after it.
class CharacterAscendAnimationHandler : public HeroStarsOverlay {
 public:
  Task<> ShowCharacterAscend(Ref<Character> hero, std::function<void()> finished);
};

}  // namespace velmora
