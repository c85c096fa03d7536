/*
 * Runs the artifact page of a hero's card: slot buttons, the row that holds them and the list of
 * artifacts for one slot. A slot's toggle raises an event to the row, which reads its toggles
 * again and reports the chosen slot. The list is set up separately with a player, a hero and a
 * position, gathers its entries, sorts them and fills a pool of cells. A choice there is only
 * reported through an event; nothing here puts the artifact on the hero.
 */
#include "screens/heroes/artifacts/character_card_artifacts.h"

#include "core/collections/sort.h"
#include "core/text/text_order.h"
#include "engine/controls/toggle.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/character_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/session/i_local_player_provider.h"
#include "game/tutorials/i_tutorial_service.h"
#include "game/tutorials/tutorial_type.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/sprites/addressable_sprite_holder.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tags/tutorial_tags.h"

namespace velmora {

namespace {

// Strength of the badge on a slot that is locked or has nothing to offer; the two badges that
// invite an action are drawn at 1.
constexpr float LOCKED_ALPHA = 0.7f;
constexpr float SELECTED_SCALE = 1.2f;

// The values are indices into statusSprites, so the bound list has to follow this order. The
// field's initial 1 is NOTHING.
enum StatusSprite { LOCKED = 0, NOTHING = 1, CAN_EQUIP = 2, CAN_BUY = 3 };

}  // namespace

void CharacterCardArtifactButton::Bind(Binder& b) {
  b("position", position);
  b("container", container);
  b("artifactTypeImage", artifactTypeImage);
  b("artifactTypeStatus", artifactTypeStatus);
  b("currentArtifactFrame", currentArtifactFrame);
  b("currentArtifactIcon", currentArtifactIcon);
  b("stars", stars);
  b("toggle", toggle);
  b("lockedButton", lockedButton);
  b("statusSprites", statusSprites);
  b("spriteHolder", currentArtifactIconSpriteHolder);
  b("popupPoint", popupPoint);
  b("OnValueChanged", &CharacterCardArtifactButton::OnValueChanged);
  b("OnLockedPressed", &CharacterCardArtifactButton::OnLockedPressed);
}

// Null without a provider as well as without a player, so callers need just one test.
Ref<Player> CharacterCardArtifactButton::LocalPlayer() const {
  return localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
}

Ref<ArtifactData> CharacterCardArtifactButton::SelectedArtifact() const {
  return character ? character->GetArtifactForPosition(position) : nullptr;
}

bool CharacterCardArtifactButton::DidUnlockPosition() const {
  return character && PlayerArtifactsManager::DidHeroUnlockArtifactPosition(*character, position).unlocked;
}

// Reads the result of the last Refresh and does not look into the bag again. After the bag
// changes, the answer is stale until Refresh runs.
bool CharacterCardArtifactButton::CanEquipFromBag() const { return statusIndex == CAN_EQUIP; }

void CharacterCardArtifactButton::Init(Ref<Character> hero, bool allowSelection) {
  character = std::move(hero);
  shouldAllowSelection = allowSelection;
  // With no hero the type falls back to None, whose sprite is still looked up and set. Refresh
  // then returns at once and leaves the other images as they were.
  possibleType = character ? character->GetArtifactTypeForPosition(position) : ArtifactTypes::None;
  artifactTypeImage->SetSprite(
      PrefabeStoreManager::Instance().artifactsGeneralSprites.artifactTypesSliced.At(possibleType));
  Refresh();
}

void CharacterCardArtifactButton::Refresh() {
  if (!character) return;
  const Ref<ArtifactData> worn = SelectedArtifact();
  // The type image and the worn artifact's frame take turns: exactly one of them is active after a
  // refresh.
  artifactTypeImage->SetActive(!worn);
  currentArtifactFrame->SetActive(static_cast<bool>(worn));
  const bool unlocked = DidUnlockPosition();
  if (worn) {
    const auto& store = PrefabeStoreManager::Instance();
    currentArtifactFrame->SetSprite(store.artifactsGeneralSprites.BackgroundForArtifactRarity(worn->rarity));
    // The callback holds its own weak copy of the icon and tests it, so a sprite delivered after
    // the image is gone is dropped.
    store.inventorySprites.SpriteForItem(
        *worn, *currentArtifactIconSpriteHolder,
        [icon = currentArtifactIcon](const SpriteRef& sprite) {
          if (icon) icon->SetSprite(sprite);
        },
        "currentArtifactIcon");
    stars->LoadArtifact(*worn);
    artifactTypeStatus->SetActive(false);
    statusIndex = NOTHING;
  } else {
    float alpha = LOCKED_ALPHA;
    const Ref<Player> player = LocalPlayer();
    // The order of these tests decides the badge. A card that allows no selection shows NOTHING
    // even on a locked slot, a locked slot is never offered anything, and wearing something from
    // the bag comes before buying. A slot with both a fitting artifact in the bag and one for sale
    // thus gets CAN_EQUIP.
    if (!shouldAllowSelection) {
      statusIndex = NOTHING;
    } else if (!unlocked) {
      statusIndex = LOCKED;
    } else if (player && position != ArtifactPositions::Skin &&
               player->ArtifactsManager().HasArtifactsToEquip(*character, possibleType)) {
      statusIndex = CAN_EQUIP;
      // The skin slot skips the branch above, so it never shows CAN_EQUIP, but it can still reach
      // CAN_BUY. That badge also waits until the artifact tutorial has been played.
      alpha = 1;
    } else if (player && tutorialService && tutorialService->TutorialWasPlayed(TutorialType::Artifact) &&
               player->ArtifactsManager().HasArtifactsToPurchase(*character, possibleType)) {
      statusIndex = CAN_BUY;
      alpha = 1;
    } else {
      statusIndex = NOTHING;
    }
    artifactTypeStatus->SetActive(true);
    // Guards against a short list: with three sprites bound, CAN_BUY (3) would be out of range,
    // and the badge keeps the sprite it had.
    if (static_cast<size_t>(statusIndex) < statusSprites.size())
      artifactTypeStatus->SetSprite(statusSprites[static_cast<size_t>(statusIndex)]);
    artifactTypeStatus->SetColor({1, 1, 1, alpha});
  }
  // Applied to worn and empty slots alike. The toggle and the locked button are opposites, so a
  // press on a shut slot goes to OnLockedPressed and not to the selection.
  toggle->SetInteractable(unlocked);
  lockedButton->SetActive(!unlocked);
  artifactTypeImage->SetColor({1, 1, 1, unlocked ? 0.7f : 0.2f});
}

// The scale follows the toggle's notification, so a toggle changed without notifying keeps its old
// size until ResetScale is called.
void CharacterCardArtifactButton::OnValueChanged(bool isSelected) {
  container->SetScale(isSelected ? SELECTED_SCALE : 1.0f);
  onValueChanged(*this, isSelected);
}

void CharacterCardArtifactButton::ResetScale() { container->SetScale(1.0f); }

void CharacterCardArtifactButton::OnLockedPressed() {
  if (!character) return;
  const PlayerArtifactsManager::PositionUnlock unlock =
      PlayerArtifactsManager::DidHeroUnlockArtifactPosition(*character, position);
  // A needed rank of 0 means that there is no rank to name, so the hero's dialog says the slot
  // can't be used. Otherwise a short alert names it: a rankNeeded of 5 reads "Rank 5" at
  // popupPoint.
  if (unlock.rankNeeded == 0) {
    CharacterAlertDialog::LoadDefaultDialog(character->BaseId(),
                                            GameConsts::Characters::CharacterCard::ArtifactLockedCantEquip());
  } else {
    QuickAlertDialog::LoadQuickAlert("Rank " + std::to_string(unlock.rankNeeded), Color::WHITE, popupPoint);
  }
}

void CharacterCardArtifactsContainer::Bind(Binder& b) {
  b("buttons", buttons);
  b("skinButton", skinButton);
}

void CharacterCardArtifactsContainer::OnCreated() {
  for (const auto& button : buttons)
    button->onValueChanged.Add(this, &CharacterCardArtifactsContainer::SelectionChanged);
}

void CharacterCardArtifactsContainer::Init(Ref<Character> hero, bool allowSelection) {
  // The slots and the skin button are set up only for a hero other than the last one; the same
  // hero again costs just a refresh.
  if (hero != character) {
    character = hero;
    for (const auto& button : buttons) button->Init(hero, allowSelection);
    bool skinAllowed = false;
    if (hero) {
      // One skin that this hero may wear is enough to show the skin slot; without a hero it stays
      // hidden.
      for (const Ref<ArtifactData>& skin : DataLoader::GetSkinsData()) skinAllowed |= skin->IsCharacterAllowed(*hero);
    }
    skinButton->SetActive(allowSelection && skinAllowed);
  }
  Refresh();
}

void CharacterCardArtifactsContainer::Refresh() {
  for (const auto& button : buttons) button->Refresh();
}

// The first button in list order whose toggle is on, or an empty Weak if none is.
Weak<CharacterCardArtifactButton> CharacterCardArtifactsContainer::SelectedButton() const {
  for (const auto& button : buttons) {
    if (button->GetToggle()->IsOn()) return button;
  }
  return {};
}

// Ignores which slot raised the event and asks the toggles afresh. Turning off the last chosen
// slot therefore reports an empty Weak, which listeners must expect.
void CharacterCardArtifactsContainer::SelectionChanged(CharacterCardArtifactButton& /*button*/, bool /*isSelected*/) {
  onSelectionChanged(SelectedButton());
}

// With notify, each toggle that changes goes through OnValueChanged, which resets the scale and
// raises the events. Without it that path is skipped, so the scale has to be put back by hand.
void CharacterCardArtifactsContainer::ClearSelection(bool notify) {
  for (const auto& button : buttons) {
    if (notify) {
      button->GetToggle()->SetOn(false);
    } else {
      button->GetToggle()->SetOnWithoutNotify(false);
      button->ResetScale();
    }
  }
}

Ref<ArtifactData> CharacterCardArtifactsContainer::SelectedArtifact() const {
  const auto selected = SelectedButton();
  return selected ? selected->SelectedArtifact() : nullptr;
}

void CharacterCardArtifactSelection::Bind(Binder& b) {
  b("cellTemplate", cellTemplate);
  b("cellsContainer", cellsContainer);
  b("toggleGroup", toggleGroup);
  b("defaultIcons", defaultIcons);
  b("shopCell", shopCell);
  b("noneCell", noneCell);
  b("showEquippedButton", showEquippedButton);
  b.Optional("firstChoiceTag", firstChoiceTag);
  b("ShowEquippedPressed", &CharacterCardArtifactSelection::ShowEquippedPressed);
  b("ShopPressed", &CharacterCardArtifactSelection::ShopPressed);
}

void CharacterCardArtifactSelection::OnCreated() {
  // Only the none cell is wired here. The artifact cells don't exist yet and get their handlers
  // when Refresh makes them.
  noneCell->onValueChanged.Add(this, &CharacterCardArtifactSelection::SelectionChanged);
}

void CharacterCardArtifactSelection::Init(Ref<Player> owner, Ref<Character> hero, ArtifactPositions position) {
  if (owner != player || hero != character || position != artifactPosition) {
    player = std::move(owner);
    character = std::move(hero);
    artifactPosition = position;
    artifactType = character ? character->GetArtifactTypeForPosition(position) : ArtifactTypes::None;
    // Another player, hero or slot folds the list back to the bag. The same three again keep the
    // artifacts of other heroes on show.
    showEquipped = false;
    const SpriteRef sprite =
        PrefabeStoreManager::Instance().artifactsGeneralSprites.artifactTypesSliced.At(artifactType);
    for (const auto& icon : defaultIcons) icon->SetSprite(sprite);
  }
  Refresh();
}

// Rebuilds the entries from scratch and lays them over the pooled cells. The order matters:
// gather, drop what this hero may not wear, add the worn artifact, sort, and only then mark its
// owner.
void CharacterCardArtifactSelection::Refresh() {
  if (!player || !character) return;
  PlayerArtifactsManager& artifacts = player->ArtifactsManager();
  entries.clear();
  for (const auto& stored : artifacts.GetInventoryArtifacts(artifactType, false))
    entries.push_back({stored.item, stored.artifact, {}, ArtifactPositions::Head});
  if (showEquipped) {
    for (const auto& worn : artifacts.GetEquippedArtifacts(artifactType)) {
      // The slot being edited is left out because its artifact is added below. Another slot of the
      // same hero stays in.
      if (worn.hero->SerialId() == character->SerialId() && worn.position == artifactPosition) continue;
      entries.push_back({worn.item, worn.artifact, worn.hero, worn.position});
    }
  }
  std::erase_if(entries,
                [this](const ArtifactEntry& entry) { return !entry.artifact->IsCharacterAllowed(*character); });
  const Ref<ArtifactData> wornHere = character->GetArtifactForPosition(artifactPosition);
  if (wornHere) {
    // Entries with the worn artifact's id go first, so that the id appears once in the list and
    // the marking loop below finds a single match.
    std::erase_if(entries, [&](const ArtifactEntry& entry) { return entry.artifact->itemID == wornHere->itemID; });
    // Added without an owner for now, so that it sorts among the bag's artifacts and not behind
    // them with those worn elsewhere.
    entries.push_back({MakeRef<PlayerConsumableItem>(PurchaseableItemTypes::Artifact, wornHere->itemID, 1),
                       wornHere,
                       {},
                       ArtifactPositions::Head});
  }
  // Artifacts without an owner come first, then rarity, stars and name decide. Of two from the bag
  // with equal rarity, the one with 3 stars precedes the one with 2, and both precede anything
  // another hero wears. Full ties keep the order in which they were gathered.
  StableSort(entries, [](const ArtifactEntry& a, const ArtifactEntry& b) {
    if (static_cast<bool>(a.owner) != static_cast<bool>(b.owner)) return !a.owner;
    if (const int32_t rarity = CompareToRarity(a.artifact->rarity, b.artifact->rarity); rarity != 0) return rarity > 0;
    if (a.artifact->Stars() != b.artifact->Stars()) return a.artifact->Stars() > b.artifact->Stars();
    return ReadsBefore(a.artifact->itemName, b.artifact->itemName);
  });
  if (wornHere) {
    // The sort has moved the worn artifact, so it is found again by id and now gets its owner and
    // slot, which the cell's Init compares below.
    for (ArtifactEntry& entry : entries) {
      if (entry.artifact->itemID != wornHere->itemID) continue;
      entry.owner = character;
      entry.position = artifactPosition;
      break;
    }
  }
  // The toggles are cleared without notifying, so that a refresh doesn't report a choice the
  // player never made. The none cell is set afterwards, or this loop could clear it again.
  for (const auto& toggle : toggleGroup->Toggles()) toggle->SetOnWithoutNotify(false);
  noneCell->SetOnWithoutNotify(!wornHere);

  for (size_t i = 0; i < entries.size(); ++i) {
    // Cells are made only when the pool is too small and then kept. Handlers are added at that
    // moment alone, so a reused cell does not report twice.
    if (i >= cells.size()) {
      const Weak<CharacterCardArtifactCell> made = Instantiate<CharacterCardArtifactCell>(cellTemplate, cellsContainer);
      made->CellToggle()->SetGroup(toggleGroup);
      made->CellToggle()->onValueChanged.Add(this, &CharacterCardArtifactSelection::SelectionChanged);
      made->onUpgradePressed.Add(this, &CharacterCardArtifactSelection::CellUpgradePressed);
      cells.push_back(made);
    }
    const ArtifactEntry& entry = entries[i];
    cells[i]->SetActive(true);
    cells[i]->Init(entry.item, entry.artifact, entry.owner, entry.position,
                   entry.owner == character && entry.position == artifactPosition);
  }
  // Limits SelectionChanged to the cells in use. After 8 entries and then 5, cells 5 to 7 stay in
  // the pool, are switched off and hidden, and are not searched.
  presentedOptions = static_cast<int32_t>(entries.size());
  for (size_t i = entries.size(); i < cells.size(); ++i) {
    cells[i]->CellToggle()->SetOnWithoutNotify(false);
    cells[i]->SetActive(false);
  }
  // Offered until it is pressed, and moved to the end each time because the loop above may have
  // added cells after it.
  showEquippedButton->SetActive(!showEquipped && artifacts.CanEquipArtifactsFromOthers(*character, artifactType));
  showEquippedButton->SetAsLastSibling();
  // The shop is a last resort: a worn artifact is itself an entry, so a filled slot never shows
  // this cell.
  shopCell->SetActive(entries.empty() && artifacts.HasArtifactsToPurchase(*character, artifactType));
  PointTagAtFirstChoice();
}

void CharacterCardArtifactSelection::PointTagAtFirstChoice() {
  if (!firstChoiceTag) return;
  // The artifacts' lesson points at the first artifact from the bag; one that a hero wears is no choice to teach.
  const bool fromBag = !entries.empty() && !entries.front().owner && !cells.empty() && cells.front()->CellToggle();
  // The tag is off while its target changes. If the hero's own worn artifact sorts first, its
  // owner is already set, so the tag stays off even when artifacts from the bag follow.
  firstChoiceTag->Object().SetActive(false);
  firstChoiceTag->SetTaggedObject(fromBag ? &cells.front()->CellToggle()->Object() : Weak<SceneObject>());
  firstChoiceTag->Object().SetActive(fromBag);
}

void CharacterCardArtifactSelection::ShowEquippedPressed() {
  showEquipped = true;
  Refresh();
}

void CharacterCardArtifactSelection::SelectionChanged(bool isSelected) {
  // Toggles being switched off are ignored; the one switched on makes the report.
  if (!isSelected || !onSelectionChanged.HasHandlers()) return;
  for (size_t i = 0; i < cells.size() && i < static_cast<size_t>(presentedOptions); ++i) {
    if (cells[i]->CellToggle()->IsOn()) {
      return onSelectionChanged(artifactPosition, cells[i]->Artifact(), cells[i]->Owner());
    }
  }
  // Two nulls stand for the choice of wearing nothing. This is reached only when no cell in use is
  // on.
  if (noneCell->IsOn()) onSelectionChanged(artifactPosition, nullptr, nullptr);
}

}  // namespace velmora
