#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/controls/slider.h"
#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/progress/kingdom/kingdom_structure_type.h"
#include "game/save/quests/unlockable_progress_data.h"
#include "screens/kingdom/kingdom_structure_view_models.h"

namespace velmora {

class IKingdomStructureUpgradeManager;
class IUnlockablesManager;
class ILocalPlayerProvider;
class TextTimerVisuals;

// Greys a locked building and shows its padlock.
class KingdomStructureLockedIndication : public Component {
 public:
  void Bind(Binder& b) override;
  void SetLocked(bool isLocked);

 private:
  Weak<SceneObject> lockImage;
  std::vector<Weak<SceneObject>> structureImages;
  Color lockTint{0.55f, 0.55f, 0.6f, 1};
  Color defaultTint = Color::WHITE;
};

// The glow and sparkles of a building that the player has not visited yet. While they show, the animator plays the
// glow's own clip and keeps the one it had before, to go back to.
class KingdomStructureNewIndication : public Component {
 public:
  void Bind(Binder& b) override;
  // Does nothing unless every part is there.
  void ToggleNewIndication(bool isOn);

 protected:
  void OnCreated() override;

 private:
  bool IsPlayingNewGlow() const;

  Weak<SceneObject> newIndication;
  Weak<SceneObject> newIndicationSparkles;
  Weak<SceneObject> newIndicationGlow;
  Weak<Animator> newIndicationAnimator;
  std::string newIndicationAnimationControllerAddress;
  Ref<AnimatorController> newIndicationAnimationController;
  Ref<AnimatorController> previousController;
};

// The heroes who stand at a building: a head each, with a sign of what they are doing.
class KingdomStructureCharactersContainer : public Component {
 public:
  void Bind(Binder& b) override;
  // Makes the figures anew only when the heroes change.
  void RefreshParty(const KingdomStructureCharacters& list);
  const std::vector<Ref<Character>>& Party() const { return party; }
  const std::vector<Weak<SceneObject>>& Members() const { return members; }

 private:
  void SetAnimations(const KingdomStructureCharacters& list);

  Weak<SceneObject> overworldParty;
  TemplateRef memberPrefab;
  std::vector<Ref<Character>> party;
  std::vector<Weak<SceneObject>> members;  // a figure for each of the party
};

// One building of the kingdom. It asks its view model once a second what to show, and hands it the taps.
class KingdomStructure : public Component {
 public:
  void Bind(Binder& b) override;

  KingdomStructureType StructureType() const { return structureType; }
  const Ref<IKingdomStructureViewModel>& ViewModel() const { return viewModel; }
  // Runs the poll now; the scene runs it every second.
  void UpdateUI();
  void OnStructureClicked();
  void OnCollectClicked();

 protected:
  void OnInjected() override;
  void OnCreated() override;
  void OnStarted() override;
  void Update() override;
  void OnDestroyed() override;

  virtual Ref<IKingdomStructureViewModel> FindViewModel(IKingdomStructureViewModelProvider& provider);
  virtual void SetupUI();
  virtual void UpdatedSpecificUI() {}
  // What a tap on an open building does beyond its view model; mines and camps open their feature here.
  virtual void OnOpenBuildingTapped() {}
  void RefreshNewIndication();
  bool HasPlayer();

  KingdomStructureType structureType = KingdomStructureType::Treasury;
  Ref<IKingdomStructureViewModel> viewModel;

 private:
  void UpdateProgressBar();
  int64_t RefreshTimer();
  void TintFill(Color color);
  void KeepTooltipInSight();

  Weak<Text> title;
  Weak<SceneObject> titleContainer;
  Weak<Button> button;
  Weak<Button> collectButton;
  Weak<Image> collectButtonItem;
  Weak<SceneObject> notification;
  Weak<SceneObject> tooltip;
  Weak<Text> tooltipText;
  Weak<KingdomStructureCharactersContainer> charactersContainer;
  Weak<KingdomStructureLockedIndication> lockedIndication;
  Weak<KingdomStructureNewIndication> kingdomStructureNewIndication;
  Weak<Slider> progressBar;
  Weak<TextTimerVisuals> progressBarTimerVisuals;
  Weak<Text> progressBarTextTitle;
  Weak<SceneObject> progressBarFillImage;
  KingdomStructureCharacters displayedCharacters;
  float sincePoll = 0;
  float tooltipShownFor = -1;
  std::optional<Vector2> tooltipPlace;  // where the template puts the bubble
  std::optional<Vector2> tailPlace;     // and its tail
  bool started = false;
  Inject<IKingdomStructureViewModelProvider> viewModelProvider;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

// The diamond mine, whose crystals glint while a pack of daily diamonds pays: its animator's "IsActive" follows the
// pack, and changes only when the pack starts or ends.
class KingdomStructureDailyDiamonds : public KingdomStructure {
 public:
  void Bind(Binder& b) override;
  bool IsStructureAnimationActive() const { return isStructureAnimationActive; }

 protected:
  void UpdatedSpecificUI() override;

 private:
  Weak<Animator> structureAnimator;
  bool isStructureAnimationActive = false;
};

// The root of a building's picture that is made from a template: the picture itself and the clouds around it, which
// the castle's screens show and the kingdom hides.
class UpgradeableKingdomStructurePrefab : public Component {
 public:
  void Bind(Binder& b) override;
  const Weak<Image>& StructureImage() const { return structureImage; }
  void ToggleClouds(bool shouldShow);
  // As a castle's screens show it: at `scale`, standing on the middle of its parent's foot.
  void StandOnParentsFoot(float scale);

 private:
  Weak<Image> structureImage;
  std::vector<Weak<SceneObject>> clouds;
};

// Whether a building's level is drawn from a sprite or from a template of its picture.
VELMORA_ENUM(UpgradeableStructureObjectType, Sprite = 0, Prefab = 1);

// A building whose picture grows with its saved level.
class UpgradeableKingdomStructure : public KingdomStructure {
 public:
  using ObjectType = UpgradeableStructureObjectType;

  void Bind(Binder& b) override;

 protected:
  void OnStarted() override;
  void SetupUI() override;

 private:
  void RefreshUI(KingdomStructureType type, int32_t level);
  // The template's picture takes the place of the building's own, without its clouds.
  void SetupPrefab(IKingdomStructureUpgradeManager& manager);

  Weak<Image> structureImage;
  ObjectType objectType = ObjectType::Sprite;
  Inject<IKingdomStructureUpgradeManager> kingdomStructureUpgradeManager;
};

// A mine or an expedition of the kingdom, which wears the emblem of the faction that lives there.
class KingdomStructureOfFaction : public KingdomStructure {
 public:
  void Bind(Binder& b) override;

 protected:
  void SetupUI() override;
  // Like the unlockable that stands for it on the episode map: the mine is entered, the camp's party is formed.
  void OnOpenBuildingTapped() override;
  // The faction's name in the emblems' folder.
  virtual std::string Faction() const = 0;
  virtual UnlockableType UnlockableKind() const = 0;
  // The unlockable's id: its place as "row,col:map".
  virtual std::string UnlockableId() const = 0;

 private:
  Weak<Image> factionIcon;
  Inject<IUnlockablesManager> unlockablesManager;
};

// One of the kingdom's gold mines.
class KingdomStructureMine : public KingdomStructureOfFaction {
 public:
  void Bind(Binder& b) override;

 protected:
  Ref<IKingdomStructureViewModel> FindViewModel(IKingdomStructureViewModelProvider& provider) override;
  std::string Faction() const override { return faction; }
  UnlockableType UnlockableKind() const override { return UnlockableType::Mine; }
  std::string UnlockableId() const override { return location; }

 private:
  std::string location;  // as "row,col:map"
  KingdomStructureMineType mineType = KingdomStructureMineType::None;
  std::string faction;
};

// One of the kingdom's expeditions.
class KingdomStructureExpedition : public KingdomStructureOfFaction {
 public:
  void Bind(Binder& b) override;

 protected:
  Ref<IKingdomStructureViewModel> FindViewModel(IKingdomStructureViewModelProvider& provider) override;
  std::string Faction() const override;
  UnlockableType UnlockableKind() const override { return UnlockableType::Expedition; }
  std::string UnlockableId() const override { return OverworldLocation(mapId).ToString(); }

 private:
  int32_t mapId = 0;
  KingdomStructureExpeditionType expeditionType = KingdomStructureExpeditionType::None;
};

}  // namespace velmora
