#pragma once

#include <vector>

#include "core/di/inject.h"
#include "engine/view.h"
#include "game/data/enums/artifact_types.h"

namespace velmora {

namespace engine {
class Toggle;
}  // namespace engine
class AddressableSpriteHolder;
class Character;
struct ArtifactData;
struct PlayerConsumableItem;

// One row of every artifact list: the inventory record, the artifact, who wears it (none for the inventory) and
// where (`Head` for the inventory).
struct ArtifactEntry {
  Ref<PlayerConsumableItem> item;
  Ref<ArtifactData> artifact;
  Ref<Character> owner;
  ArtifactPositions position = ArtifactPositions::Head;
};

// The star row of an artifact; skins have none.
class ArtifactStars : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadArtifact(const ArtifactData& artifact);

 private:
  std::vector<Weak<Image>> starObjects;
  SpriteRef activeStar, inactiveStar;
  bool showInactive = true;
};

// One artifact in a list: its frame in its rarity's colour, its picture, its count and stars, and the badge of the
// hero who wears it.
class BaseArtifactCell : public Component {
 public:
  void Bind(Binder& b) override;
  virtual void Init(Ref<PlayerConsumableItem> item, Ref<ArtifactData> artifact, Ref<Character> owner,
                    ArtifactPositions position, bool selectedStatus);
  virtual void Refresh();

  const Ref<PlayerConsumableItem>& Item() const { return item; }
  const Ref<ArtifactData>& Artifact() const { return artifact; }
  const Ref<Character>& Owner() const { return owner; }
  ArtifactPositions Position() const { return position; }
  const Weak<Text>& AmountText() const { return amountText; }

 protected:
  Weak<Image> frameImage;
  Weak<Image> itemIcon;
  Weak<Text> amountText;
  Weak<Image> ownerCorner;
  Weak<Image> ownerIcon;
  Weak<ArtifactStars> artifactStars;
  Weak<AddressableSpriteHolder> spriteHolder;

 private:
  Ref<PlayerConsumableItem> item;
  Ref<ArtifactData> artifact;
  Ref<Character> owner;
  ArtifactPositions position = ArtifactPositions::Head;
};

// A choice in the card's artifact list: the artifact's name, and a button that asks for its upgrade.
class CharacterCardArtifactCell : public BaseArtifactCell {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<PlayerConsumableItem> item, Ref<ArtifactData> artifact, Ref<Character> owner,
            ArtifactPositions position, bool selectedStatus) override;
  const Weak<Toggle>& CellToggle() const { return cellToggle; }
  void UpgradePressed() { onUpgradePressed(*this); }

  Event<CharacterCardArtifactCell&> onUpgradePressed;

 private:
  Weak<Toggle> cellToggle;
  Weak<Text> nameText;
};

// A cell of the salvage grid and of the backpack: pressed to pick, with a cross to put a pick back.
class SelectionGridArtifactCell : public BaseArtifactCell {
 public:
  void Bind(Binder& b) override;
  void Init(Ref<PlayerConsumableItem> item, Ref<ArtifactData> artifact, Ref<Character> owner,
            ArtifactPositions position, bool selectedStatus) override;
  void CellButtonPressed() { onCellPressed(*this); }
  void CellDeselectButtonPressed() { onDeselectPressed(*this); }

  Event<SelectionGridArtifactCell&> onCellPressed;
  Event<SelectionGridArtifactCell&> onDeselectPressed;

 private:
  Weak<SceneObject> deselectButton;
};

}  // namespace velmora
