#pragma once

#include "core/di/inject.h"
#include "engine/view.h"

namespace velmora {

class Ability;
class AddressableSpriteHolder;
class Character;
class IGameProgressManager;
class IHeroTrainingPointsUnlockCondition;
class Player;
struct ArtifactData;

VELMORA_ENUM(SummarizedAbilityTypes, Hero = 0, Ability = 1);

// One row of a hero's summary on the hero card: the hero's power under its head, or one ability's value and text
// under its icon. A badge says an upgrade is to be had; while an artifact is being chosen, arrows say whether it
// would raise or lower what the row stands for.
class SummarizedAbility : public Component {
 public:
  using Types = SummarizedAbilityTypes;

  // What a row stands for: the hero's power, or one ability of the hero as shown beside that ability as it is, and
  // whether the badge of an upgrade may show.
  struct Content {
    Types type = Types::Hero;
    Ref<Player> player;
    Ref<Character> hero;
    Ref<velmora::Ability> ability;
    Ref<velmora::Ability> originalAbility;
    bool showUpgrades = false;
  };

  void Bind(Binder& b) override;

  void Load(Content content);
  // Redraws the row for the artifact being previewed, or for none.
  virtual void Refresh(Ref<ArtifactData> selectedArtifact);
  void ShowUpgradesNotificationIfNeeded();
  void ShowArtifactEffectsIfNeeded();

 private:
  Weak<Text> valueText;
  Weak<Text> descriptionText;
  Weak<Image> iconImage;
  Weak<SceneObject> upgradesAvailableImage;
  Types type = Types::Hero;
  Ref<velmora::Ability> ability;
  Ref<velmora::Ability> originalAbility;
  Ref<ArtifactData> artifact;
  Ref<Character> character;
  Ref<Player> localPlayer;
  Weak<SceneObject> artifactModifers;
  Weak<SceneObject> artifactModifersUp;
  Weak<SceneObject> artifactModifersDown;
  Weak<AddressableSpriteHolder> spriteHolder;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<IHeroTrainingPointsUnlockCondition> heroTrainingPointsUnlockCondition;
  bool shouldShowUpgrades = false;
};

}  // namespace velmora
