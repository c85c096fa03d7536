/*
 * Fills one reusable reward cell by hiding its parts and then switching on the ones that the new
 * content needs. An empty reward becomes the "+ More" cell, a hero reward with a known hero goes
 * on to the hero overload, and the rest go to SetupWithReward, which treats artifacts apart. Both
 * Init overloads clear the cell first, so MarkAsCollected and HideRarityAndTitle have to come
 * after them. The reward kept by Init is the one that a later tap hands to onRewardPressed.
 */
#include "screens/ui/rewards/offer_character.h"

#include "core/log/vortisan_logger.h"
#include "core/math/color.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/viewing_context_scope.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/items/consumable_item_data.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "screens/ui/artifacts/artifact_cells.h"
#include "screens/ui/avatars/character_stars.h"
#include "screens/ui/avatars/figure_loaders.h"
#include "screens/ui/sprites/sprite_widgets.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

namespace {

constexpr int32_t TRAINING_DUMMIES_ID = 806;

// The item type is read only once IsItem has held, and an artifact whose data is missing counts as
// no skin.
bool IsSkin(const PlayerReward& reward) {
  if (!reward.IsItem() || reward.ItemType() != PurchaseableItemTypes::Artifact) return false;
  const Ref<ArtifactData> artifact = reward.GetArtifactData();
  return artifact && artifact->IsSkin();
}

}  // namespace

// A name bound with Optional may be absent from a layout, so its field is tested before each use.
void OfferCharacter::Bind(Binder& b) {
  b("rewardDescription", rewardDescription);
  b.Optional("title", title);
  b.Optional("subtitle", subtitle);
  b("figureHolder", figureHolder);
  b("rewardSprite", rewardSprite);
  b.Optional("rewardIconBG", rewardIconBG);
  b("shadow", shadow);
  b.Optional("collectedCheckmark", collectedCheckmark);
  b.Optional("artifactStars", artifactStars);
  b.Optional("heroStars", heroStars);
  b("rarityLabel", rarityLabel);
  b.Optional("tooltipHandler", tooltipHandler);
  // These three replace the header's defaults; the first two are plain factors, while
  // characterScale is in hundredths.
  b("defaultScale", defaultScale);
  b("skinScale", skinScale);
  b("characterScale", characterScale);
  b("CellPressed", &OfferCharacter::CellPressed);
}

// Read back from the widget, not from the reward, so it gives "Collected" after MarkAsCollected.
const std::string& OfferCharacter::Description() const { return rewardDescription->GetText(); }

// Parts are hidden, not emptied: apart from the tooltip's words, they keep their last content
// until a branch writes it anew.
void OfferCharacter::PrepareForReuse() {
  // The figure belongs to the previous hero, and has to be destroyed while the handle still points
  // to it.
  if (charVisuals) charVisuals->Destroy();
  charVisuals.Reset();
  character.Reset();
  Object().SetActive(true);
  for (const Weak<Image>& image : {rewardSprite, rewardIconBG}) {
    if (image) image->Object().SetActive(false);
  }
  for (const Weak<Text>& text : {title, rewardDescription, subtitle}) {
    if (text) text->Object().SetActive(false);
  }
  rarityLabel->Object().SetActive(false);
  shadow->Object().SetActive(false);
  if (heroStars) heroStars->Object().SetActive(false);
  if (artifactStars) artifactStars->Object().SetActive(false);
  if (collectedCheckmark) collectedCheckmark->Object().SetActive(false);
  // The hero path sets no tooltip, so the words of an earlier reward would otherwise still answer
  // on a hero.
  if (tooltipHandler) {
    tooltipHandler->toolTipText.clear();
    tooltipHandler->SetEnabled(false);
  }
}

// Both flags matter only to the hero overload, and that one ignores setupMask; an artifact shows
// its stars whatever hideStars says.
void OfferCharacter::Init(Ref<PlayerReward> shown, bool setupMask, bool hideStars) {
  if (Object().IsDestroyed()) {
    VortisanLogger::LogError("Init (reward) was called on a destroyed object");
    return;
  }
  PrepareForReuse();
  reward = std::move(shown);
  if (!reward) {
    rewardSprite->Object().SetActive(true);
    rewardSprite->SetSprite(PrefabeStoreManager::Instance().diamondsGoldSprite);
    // An earlier skin may have left the sprite at skinScale.
    rewardSprite->Object().SetScale(defaultScale);
    rewardDescription->Object().SetActive(true);
    rewardDescription->SetColor(Color::WHITE);
    rewardDescription->SetText(MORE_TEXT);
    return;
  }
  if (reward->rewardType == RewardType::hero) {
    // Opened before the hero is looked up and held until the block ends, so the lookup and the
    // drawing happen in the same context.
    const ViewingContextScope context(viewingContexts.TryGet(), PlayerViewingContextSource::OfferCharacterInit);
    if (const Ref<Character> hero = reward->GetCharacter()) {
      // Held and written back so that the hero cell still has its reward: CellPressed ignores a
      // tap without one.
      const Ref<PlayerReward> keep = reward;
      Init(hero, setupMask, hideStars);
      reward = keep;
      return;
    }
  }
  // A hero reward whose hero was not found also ends here, and shows as an icon with an amount.
  SetupWithReward();
}

// An empty hero leaves the cell active but with its parts hidden.
void OfferCharacter::Init(Ref<Character> hero, bool /*setupMask*/, bool hideStars) {
  PrepareForReuse();
  character = std::move(hero);
  if (!character) return;
  if (title) title->Object().SetActive(false);
  rarityLabel->Object().SetActive(true);
  rarityLabel->Refresh(character->Rarity());
  if (heroStars) {
    heroStars->Object().SetActive(!hideStars);
    if (!hideStars) heroStars->Init(character);
  }
  shadow->Object().SetActive(true);
  // The figure stands still and is drawn by the panel, inside its mask when it has one.
  const Weak<QuestCharLoader> loader = figureHolder->Get<QuestCharLoader>();
  loader->Init("", 1);
  // The holder is drawn at 100 to a unit, so a scale of 100 is a figure of its own size.
  loader->Init(character->CharClass(), static_cast<float>(characterScale) / 100);
  // Kept so that SetCharacterScale can resize the figure and the next load can destroy it.
  charVisuals = loader->Hero();
}

void OfferCharacter::SetCharacterScale(int32_t scale) {
  characterScale = scale;
  // 125 gives 1.25; without the cast the whole-number division would give 1.
  if (charVisuals) charVisuals->SetScale(static_cast<float>(scale) / 100);
}

// Needs a reward to be set, as it is read without a test.
void OfferCharacter::SetupWithReward() {
  rewardSprite->Object().SetScale(IsSkin(*reward) ? skinScale : defaultScale);
  rewardSprite->Object().SetLocalPosition({0, ICON_Y});
  const std::string sprite = RewardUtils::RewardToSprite(*reward);
  if (!sprite.empty()) rewardSprite->SetSprite(sprite);
  rewardSprite->Object().SetActive(true);
  rewardDescription->Object().SetActive(true);
  rewardDescription->SetColor(Color::WHITE);
  const std::string amount = ToGameString(reward->amount, GameStringShortenFormatCondition::From100K);
  // Three chests read "x3", three of another kind "3"; SetupArtifact then replaces the number with
  // the artifact's type.
  rewardDescription->SetText(reward->IsChest() ? "x" + amount : amount);
  if (reward->rewardType == RewardType::evoItem) {
    if (subtitle) subtitle->Object().SetActive(false);
    if (title) title->Object().SetActive(false);
    DisplayTooltip(TooltipText(*reward));
  } else if (reward->IsItem() && reward->ItemType() == PurchaseableItemTypes::Artifact) {
    // An artifact gets no tooltip, so the handler stays disabled from PrepareForReuse.
    SetupArtifact();
  } else {
    DisplayTooltip(TooltipText(*reward));
  }
}

void OfferCharacter::SetupArtifact() {
  const Ref<ArtifactData> artifact = reward->GetArtifactData();
  // Without its data the artifact keeps the amount as its description, with no background or
  // stars.
  if (!artifact) return;
  rewardDescription->SetText(std::string(ToString(artifact->artifactType)));
  if (rewardIconBG && !artifact->IsSkin()) {
    rewardIconBG->Object().SetActive(true);
    rewardIconBG->SetSprite(
        PrefabeStoreManager::Instance().artifactsGeneralSprites.BackgroundForArtifactRarity(artifact->rarity));
  }
  if (artifactStars) {
    artifactStars->Object().SetActive(true);
    artifactStars->LoadArtifact(*artifact);
  }
}

// The name starts as the word for the reward type, and each later step that applies replaces it
// with a closer one.
std::string OfferCharacter::TooltipText(const PlayerReward& shown) {
  std::string name(ToString(shown.rewardType));
  if (shown.IsItem()) {
    if (const Ref<ConsumableItemData> item = shown.ItemData()) name = item->itemName;
  } else if (shown.rewardType == RewardType::evoItem) {
    const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(shown.itemId);
    name = (hero ? hero->displayName : std::string()) + " Orb";
  }
  // This name is plural already, so it skips the suffix, as gold does.
  if (shown.itemId == TRAINING_DUMMIES_ID) {
    name = "Training Dummies";
  } else if (shown.rewardType != RewardType::gold) {
    if (shown.IsChest()) {
      // The faction is unpacked from the reward itself, and the name built with it wins over an
      // item name found above.
      const ChestLevelAndFaction chest = PlayerChestProvider::SplitChestRewardVar1Data(shown);
      name = PlayerChestProvider::CreateChestName(shown.ChestRarity(), chest.faction);
    }
    name += AddSIfNeeded(shown.amount);
  }
  return Format("<color=yellow>{0}</color> {1}", ToGameString(shown.amount), name);
}

void OfferCharacter::DisplayTooltip(const std::string& text) {
  if (!tooltipHandler) return;
  // Empty words switch the handler off, so the old ones left in it do not show.
  tooltipHandler->SetEnabled(!text.empty());
  if (!text.empty()) tooltipHandler->toolTipText = text;
}

void OfferCharacter::MarkAsCollected() {
  if (collectedCheckmark) collectedCheckmark->Object().SetActive(true);
  if (title) title->Object().SetActive(false);
  if (subtitle) subtitle->Object().SetActive(false);
  // A hero cell has its description hidden, so it is switched on here.
  rewardDescription->Object().SetActive(true);
  rewardDescription->SetColor(Color::WHITE);
  rewardDescription->SetText(COLLECTED_TEXT);
}

void OfferCharacter::HideRarityAndTitle() {
  rarityLabel->Object().SetActive(false);
  if (title) title->Object().SetActive(false);
}

// The "+ More" cell has no reward, so a tap on it does nothing. The context lasts until the
// handler returns.
void OfferCharacter::CellPressed() {
  if (!reward || !onRewardPressed) return;
  const ViewingContextScope context(viewingContexts.TryGet(), PlayerViewingContextSource::OfferCharacterCellPressed);
  onRewardPressed(reward);
}

}  // namespace velmora
