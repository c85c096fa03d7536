#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/di/inject.h"
#include "engine/controls/toggle.h"
#include "engine/view.h"
#include "game/data/enums/artifact_types.h"
#include "screens/ui/artifacts/artifact_cells.h"

namespace velmora {

class Character;
class ILocalPlayerProvider;
class ITutorialService;
class Player;
class TutorialTag;

// One slot of the card's artifact page: what the hero wears there, or a badge that says whether something could be
// worn or bought; a slot that the rank still keeps shut says which rank opens it.
class CharacterCardArtifactButton : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<Character> hero, bool allowSelection);
  void Refresh();
  void OnValueChanged(bool isSelected);
  void OnLockedPressed();
  void ResetScale();

  Weak<Toggle> GetToggle() const { return toggle; }
  ArtifactPositions Position() const { return position; }
  ArtifactTypes PossibleType() const { return possibleType; }
  Ref<ArtifactData> SelectedArtifact() const;
  bool DidUnlockPosition() const;
  // The slot is empty, and the bag holds an artifact that fits it and this hero.
  bool CanEquipFromBag() const;

  Event<CharacterCardArtifactButton&, bool> onValueChanged;

 private:
  Ref<Player> LocalPlayer() const;

  ArtifactPositions position = ArtifactPositions::Head;
  Weak<SceneObject> container;
  Weak<Image> artifactTypeImage;
  Weak<Image> artifactTypeStatus;
  Weak<Image> currentArtifactFrame;
  Weak<Image> currentArtifactIcon;
  Weak<ArtifactStars> stars;
  Weak<Toggle> toggle;
  Weak<SceneObject> lockedButton;
  std::vector<SpriteRef> statusSprites;
  Weak<AddressableSpriteHolder> currentArtifactIconSpriteHolder;
  Weak<SceneObject> popupPoint;
  Ref<Character> character;
  ArtifactTypes possibleType = ArtifactTypes::None;
  bool shouldAllowSelection = false;
  // Which of the four badges an empty slot shows, and how strongly.
  int32_t statusIndex = 1;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<ITutorialService> tutorialService;
};

// The row of slots. It raises the slot chosen, or none.
class CharacterCardArtifactsContainer : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<Character> hero, bool allowSelection);
  void Refresh();
  void ClearSelection(bool notify);
  Ref<ArtifactData> SelectedArtifact() const;
  const std::vector<Weak<CharacterCardArtifactButton>>& Buttons() const { return buttons; }

  Event<Weak<CharacterCardArtifactButton>> onSelectionChanged;

 protected:
  void OnCreated() override;

 private:
  void SelectionChanged(CharacterCardArtifactButton& button, bool isSelected);
  Weak<CharacterCardArtifactButton> SelectedButton() const;

  std::vector<Weak<CharacterCardArtifactButton>> buttons;
  Weak<CharacterCardArtifactButton> skinButton;
  Ref<Character> character;
};

// The artifacts that fit one slot of one hero: those in the inventory and, on request, those that other heroes wear,
// with a choice of none and a way to the shop.
class CharacterCardArtifactSelection : public Component {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<Player> owner, Ref<Character> hero, ArtifactPositions position);
  void Refresh();
  void ShowEquippedPressed();
  void ShopPressed() { onShopRequested(); }
  const std::vector<Weak<CharacterCardArtifactCell>>& Cells() const { return cells; }

  Event<ArtifactPositions, Ref<ArtifactData>, Ref<Character>> onSelectionChanged;
  Event<CharacterCardArtifactCell&> onUpgradeRequested;
  Event<> onShopRequested;

 protected:
  void OnCreated() override;

 private:
  void SelectionChanged(bool isSelected);
  void CellUpgradePressed(CharacterCardArtifactCell& cell) { onUpgradeRequested(cell); }
  void PointTagAtFirstChoice();

  TemplateRef cellTemplate;
  Weak<SceneObject> cellsContainer;
  Weak<ToggleGroup> toggleGroup;
  std::vector<Weak<Image>> defaultIcons;
  Weak<SceneObject> shopCell;
  Weak<Toggle> noneCell;
  Weak<SceneObject> showEquippedButton;
  Weak<TutorialTag> firstChoiceTag;
  std::vector<Weak<CharacterCardArtifactCell>> cells;
  Ref<Player> player;
  Ref<Character> character;
  ArtifactPositions artifactPosition = ArtifactPositions::Head;
  ArtifactTypes artifactType = ArtifactTypes::None;
  bool showEquipped = false;
  int32_t presentedOptions = 0;
  std::vector<ArtifactEntry> entries;
};

}  // namespace velmora
