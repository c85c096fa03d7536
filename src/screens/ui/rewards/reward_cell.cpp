/*
 * Draws rewards as cells, singly or laid out in a panel. The base cell remembers its reward, sets
 * picture, alignment and colour, and writes the amount at once or counts up to it over several
 * frames. The special cells run that base load and add or overwrite titles, stars, ranges and
 * badges around it, so the order of the steps matters. The panel picks a template for each reward,
 * creates the cells, keeps handles to them for refresh and removal, and passes presses on through
 * its own event. A press goes to a cell's listeners first, and only a cell without them shows
 * words of its own.
 */
#include "screens/ui/rewards/reward_cell.h"

#include "screens/ui/dialogs/treasury_full_view_model.h"
#include "screens/ui/sliders/hero_orbs_slider.h"

#include <cmath>

#include "core/async/frame_loop.h"
#include "core/collections/list_functions.h"
#include "core/collections/sort.h"
#include "core/di/container.h"
#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/scene/scene.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/consts/chest_consts.h"
#include "game/data/consts/reward_consts.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/data_loader.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/player.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/rewards/records/reward_with_range.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/save/shops/player_rewards_pack_data.h"
#include "game/services/audio/i_audio_manager.h"
#include "screens/ui/artifacts/artifact_cells.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/motion/animation_helper.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

void RewardCell::Bind(Binder& b) {
  b("icon", icon);
  b("reward", reward);
  b.Optional("collectedOverlay", collectedOverlay);
  b("isCompactCellUI", isCompactCellUI);
  b("allowQuickAlert", allowQuickAlert);
  b("RewardCellPressed", &RewardCell::RewardCellPressed);
}

// The amount comes apart from the reward so that a count-up can pass the values in between.
// Heroes, packs, structures and npcs show words and ignore it.
std::string RewardCell::AmountText(const PlayerReward& shown, int32_t amount) {
  switch (shown.rewardType) {
    case RewardType::chest:
      // One chest needs no number: 1 gives an empty text, 2 gives "2".
      return amount < 2 ? std::string() : ToGameString(amount);
    case RewardType::hero:
      return "Hero!";
    case RewardType::dailyPack: {
      const Ref<PlayerRewardsPackData> pack = shown.ConvertToRewardsPack();
      // A pack that cannot be converted reads "0 Days".
      return Format("{0} Days", pack ? pack->GetTiersCountWithoutInstant() : 0);
    }
    case RewardType::structure:
      return GameConsts::Rewards::QuickAlertTextForStructure(shown.StructureRewardType());
    case RewardType::npc:
      return GameConsts::Rewards::QuickAlertForNpc(shown.itemId);
    default:
      return ToGameString(amount, GameStringShortenFormatCondition::From10K);
  }
}

// The loaded reward must not be empty, as it is read without a test. The player is not used here;
// it is there for the cells that need one.
void RewardCell::LoadReward(Ref<Player> /*player*/, Ref<PlayerReward> loaded, bool animated) {
  if (Object().IsDestroyed()) {
    VortisanLogger::LogWarning("Call LoadReward on an invalid RewardCell");
    return;
  }
  isAnimating = false;
  myReward = loaded;
  if (icon) {
    icon->Object().SetActive(true);
    const std::string sprite = RewardUtils::RewardToSprite(*loaded);
    if (!sprite.empty()) icon->SetSprite(sprite);
  }
  if (reward) {
    // Taken once, on the first load, before a chest can change it. Read on a later load, it could
    // be a chest's bottom right corner instead of the template's own alignment.
    if (!templateAlign) templateAlign = {reward->Align(), reward->GetVerticalAlign()};
    const bool isChest = loaded->rewardType == RewardType::chest;
    // Both branches set the alignment, so a cell that showed a chest before goes back to its
    // template for another kind.
    reward->SetAlign(isChest ? TextAlign::Right : templateAlign->first);
    reward->SetVerticalAlign(isChest ? VerticalAlign::Bottom : templateAlign->second);
    reward->SetColor(isCompactCellUI ? Color(1, 1, 1, 1) : loaded->TextColor());
  }
  if (!animated) {
    SetAmount(loaded->amount);
  } else {
    // A new load counts up from zero, whereas RefreshValue goes on from where the last finished
    // count ended.
    startValue = 0;
    StartRoutine(AnimateToValue(loaded->amount));
  }
}

// Does nothing until a load has stored the template's alignment.
void RewardCell::RestoreTemplateAlignment() {
  if (!reward || !templateAlign) return;
  reward->SetAlign(templateAlign->first);
  reward->SetVerticalAlign(templateAlign->second);
}

void RewardCell::SetAmount(int32_t amount) {
  if (reward && myReward) reward->SetText(AmountText(*myReward, amount));
}

// While the flag is up, RefreshValue starts no second count that would write to the same text.
Task<> RewardCell::AnimateToValue(int32_t endValue) {
  isAnimating = true;
  co_await AnimationHelper::SmoothCount(startValue, endValue, [this](int32_t value) { SetAmount(value); });
  // The flag stays up until the frame that shows the final value is over.
  co_await WaitForEndOfFrame();
  isAnimating = false;
  // The next animated refresh starts here: after a count to 10, a reward raised to 25 runs from 10
  // to 25, not from 0.
  startValue = endValue;
}

// Reads the amount from the shared reward again, so a change made to it since the load shows up.
// An animated refresh that comes during a count is dropped, not queued.
void RewardCell::RefreshValue(bool animated) {
  if (!myReward) return;
  if (!animated) {
    SetAmount(myReward->amount);
  } else if (!isAnimating) {
    StartRoutine(AnimateToValue(myReward->amount));
  }
}

void RewardCell::RewardCellPressed() {
  if (onRewardPressed.HasHandlers()) {
    onRewardPressed(*this);
    return;
  }
  // A cell that nobody listens to says what its reward is.
  if (reward && allowQuickAlert && myReward) {
    QuickAlertDialog::LoadQuickAlert(myReward->DisplayName(), reward->GetColor(), Weak<SceneObject>(&Object()));
  }
}

// The overlay is optional in the layout, but a caller that marks a cell as collected is expected
// to use one that has it.
void RewardCell::SetCollected(bool didCollect) {
  if (!collectedOverlay) {
    VortisanLogger::LogError("Trying to set collected on a cell without a collected overlay");
    return;
  }
  collectedOverlay->SetActive(didCollect);
}

// ---- QuickRewardCell ----

void QuickRewardCell::Bind(Binder& b) { RewardCell::Bind(b); }

void QuickRewardCell::LoadReward(Ref<Player> player, Ref<PlayerReward> loaded, bool animated) {
  RewardCell::LoadReward(player, loaded, animated);
  // Its words run wider than its picture, under it: a chest's count stays under the chest.
  RestoreTemplateAlignment();
  // The flag is known only now, after the base load has written the amount, so the amount is
  // written once more to match this reward's flag and not the previous one's.
  isBonus = loaded->isBonus;
  SetAmount(loaded->amount);
  if (!reward) return;
  // Set for both cases, so a cell that showed xp gets its black outline back.
  reward->SetOutlineColor(loaded->rewardType == RewardType::xp ? Color(1, 1, 1, 1) : Color(0, 0, 0, 1));
  // A loss is red, and has to be coloured after the base load, which sets the reward's own colour.
  if (loaded->amount < 0) reward->SetColor(Color(1, 0, 0, 1));
}

// The base call writes the whole text afresh before the sign goes in front, so the steps of a
// count do not pile up signs: 5 and then 6 read "+5" and "+6".
void QuickRewardCell::SetAmount(int32_t amount) {
  RewardCell::SetAmount(amount);
  if (isBonus && reward) reward->SetText("+" + reward->GetText());
}

// Shows free words without touching the stored reward. With no sprite the picture is switched off
// and the words stand alone.
void QuickRewardCell::ShowSpriteAndText(const std::string& sprite, Color color, const std::string& text,
                                        Color outlineColor) {
  if (reward) {
    reward->SetColor(color);
    reward->SetText(text);
    reward->SetOutlineColor(outlineColor);
  }
  if (icon) {
    if (!sprite.empty()) icon->SetSprite(sprite);
    icon->SetEnabled(!sprite.empty());
  }
}

// With destroyOnComplete false the cell stays until the caller or the parent removes it.
Weak<QuickRewardCell> QuickRewardCell::LoadQuickReward(Ref<PlayerReward> shown, SceneObject& parent,
                                                       Vector2 worldPosition, bool destroyOnComplete, bool isAnimated) {
  const Weak<SceneObject> made = parent.GetScene().Instantiate(std::string(PREFAB), &parent);
  const Weak<QuickRewardCell> cell = made->Get<QuickRewardCell>();
  cell->Object().SetWorldPosition(worldPosition);
  cell->LoadReward({}, std::move(shown), isAnimated);
  // The time runs from the creation of the cell, not from the end of its count.
  if (destroyOnComplete) cell->Object().DestroyAfter(DESTROY_TIME);
  return cell;
}

Weak<QuickRewardCell> QuickRewardCell::LoadQuickRewardForHeroes(Ref<PlayerReward> shown, SceneObject& parent,
                                                                Vector2 localPosition, bool destroyOnComplete) {
  // The world position passed here is only a filler; the local one replaces it on the next line.
  const Weak<QuickRewardCell> cell = LoadQuickReward(std::move(shown), parent, {}, destroyOnComplete, true);
  cell->Object().SetLocalPosition(localPosition);
  return cell;
}

// The lists are taken by value because the coroutine goes on after the caller has returned, and
// the parent is weak because it may be gone by then.
Task<> QuickRewardCell::LoadQuickRewardsWithDelay(std::vector<Ref<PlayerReward>> shown, std::vector<Vector2> positions,
                                                  Weak<SceneObject> parent, float delay) {
  // Spare positions are fine, missing ones are not: three rewards with two positions show nothing
  // at all.
  if (shown.empty() || positions.size() < shown.size()) {
    VortisanLogger::LogWarning("Rewards array is empty or/and there's a missing reward position!");
    co_return;
  }
  if (!parent) co_return;
  IAudioManager* audio = parent->GetScene().GetContainer().TryResolve<IAudioManager>();
  for (size_t i = 0; i < shown.size(); ++i) {
    // Tested on each round, as the parent can be destroyed during the wait.
    if (!parent) co_return;
    LoadQuickReward(shown[i], *parent, positions[i], true, false);
    if (audio) audio->PlayEffectForRewardType(shown[i]->rewardType);
    // The wait follows the last reward too, so three rewards with a delay of 0.5 finish after
    // about 1.5 seconds.
    co_await WaitSeconds(delay);
  }
}

// ---- RewardItemCell and RewardEvoItemCell ----

void TitledRewardCell::Bind(Binder& b) {
  RewardCell::Bind(b);
  b.Optional("itemTitle", itemTitle);
}

// Always a plain number with a sign, whatever the kind and without shortening: 12000 reads
// "+12000".
void TitledRewardCell::SetAmount(int32_t amount) {
  if (reward) reward->SetText(Format("+{0}", amount));
}

void RewardItemCell::Bind(Binder& b) {
  TitledRewardCell::Bind(b);
  b.Optional("itemBackgroundImage", itemBackgroundImage);
  b.Optional("itemEffectAmount", itemEffectAmount);
  b.Optional("artifactStars", artifactStars);
}

void RewardItemCell::LoadReward(Ref<Player> /*player*/, Ref<PlayerReward> loaded, bool animated) {
  RewardCell::LoadReward({}, loaded, animated);
  const Ref<ConsumableItemData> item = loaded->ItemData();
  // A compact cell has no room for words, and an item that was not found has none to give.
  if (!isCompactCellUI && item) {
    if (itemTitle) itemTitle->SetText(item->PurchaseDisplayName());
    if (itemEffectAmount) itemEffectAmount->SetText(item->ItemEffect());
  }
  const bool isArtifact = item && item->ItemType() == PurchaseableItemTypes::Artifact;
  if (itemBackgroundImage) {
    // Switched both ways, so a cell reused for a plain item loses the rarity colour of an earlier
    // artifact.
    itemBackgroundImage->SetEnabled(isArtifact);
    if (isArtifact) itemBackgroundImage->SetColor(GameColors::CommonColorPalette::ColorForRarity(item->rarity));
  }
  // An item can be marked as an artifact and still lack artifact data; the stars are hidden then.
  const Ref<ArtifactData> artifact = isArtifact ? loaded->GetArtifactData() : nullptr;
  if (artifactStars) {
    artifactStars->Object().SetActive(static_cast<bool>(artifact));
    if (artifact) artifactStars->LoadArtifact(*artifact);
  }
  // An item without an effect line has its icon in the middle.
  if (!isArtifact && icon && itemEffectAmount && itemEffectAmount->GetText().empty())
    icon->Object().SetLocalPosition({});
}

void RewardEvoItemCell::Bind(Binder& b) {
  TitledRewardCell::Bind(b);
  b.Optional("orbsSlider", orbsSlider);
}

void RewardEvoItemCell::LoadReward(Ref<Player> player, Ref<PlayerReward> loaded, bool animated) {
  if (itemTitle) {
    const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(loaded->itemId);
    itemTitle->SetText(hero ? hero->displayName : std::string());
  }
  localPlayer = std::move(player);
  if (orbsSlider) {
    // Without a player there is no balance to show, so the slider is hidden.
    orbsSlider->Object().SetActive(static_cast<bool>(localPlayer));
    if (localPlayer) {
      // The slider is tied to this hero's orbs before its values are set. With a balance of 30 and
      // a reward of 10 it then stands at 40.
      orbsSlider->Init(localPlayer, loaded->itemId);
      // The balance with the orbs shown, as they will be once taken.
      orbsSlider->UpdateSliderValues(localPlayer->GetEvoItemBalance(loaded->itemId) + loaded->amount, false);
    }
  }
  // Comes last because the move empties loaded, which the title and the slider still read above.
  RewardCell::LoadReward({}, std::move(loaded), animated);
}

// ---- RewardCellWithRange and RewardPreviewCell ----

std::string RewardCellWithRange::GetRangeText(int32_t min, int32_t max) {
  // One of a kind says no number; nor does an amount set only when the reward is given (by the player's level).
  if ((min == 1 && max == 1) || max <= 0) return {};
  // Equal ends give one number, so 3 and 3 read "3", while 5 and 12 read "5-12".
  if (min == max) return ToGameString(min);
  return ToGameString(min, GameStringShortenFormatCondition::From1K) + "-" +
         ToGameString(max, GameStringShortenFormatCondition::From1K);
}

void RewardCellWithRange::Bind(Binder& b) {
  RewardCell::Bind(b);
  b.Optional("tooltipHandler", tooltipHandler);
}

void RewardCellWithRange::RewardCellPressed() {
  if (onRewardPressed.HasHandlers()) {
    onRewardPressed(*this);
    return;
  }
  // The name goes without a quantity, since the cell stands for a range and not for one amount.
  if (myReward && allowQuickAlert && tooltipHandler) tooltipHandler->ShowTooltip(myReward->NameWithoutQuantity());
}

void RewardCellWithRange::LoadReward(const RewardWithRange& range, Ref<Player> player, bool animated) {
  // The base load writes the reward's own amount, which the range then replaces. The panel passes
  // animated as false; a count would write over the range in later frames.
  RewardCell::LoadReward(player, range.reward, animated);
  if (reward) reward->SetText(GetRangeText(range.min, range.max));
}

void RewardPreviewCell::Bind(Binder& b) {
  RewardCell::Bind(b);
  b.Optional("badge", badge);
  b.Optional("badgeText", badgeText);
  b.Optional("tooltipHandler", tooltipHandler);
  b.Optional("treasuryFullButton", treasuryFullButton);
  b("OnClickTreasuryFull", &RewardPreviewCell::OnClickTreasuryFull);
}

void RewardPreviewCell::Init(TreasuryFullViewModel* treasuryFull) {
  // The old subscription ends before the pointer changes, so a second Init neither hears the
  // former model nor hears one twice. The model is not owned, and has to outlive its use here.
  heardOfTreasury.End();
  treasuryFullViewModel = treasuryFull;
  if (treasuryFullViewModel)
    heardOfTreasury.Add(treasuryFullViewModel->OnDataChanged, &RewardPreviewCell::OnTreasuryChanged);
}

// A warning on show follows the treasury; one hidden stays so until the next load.
void RewardPreviewCell::OnTreasuryChanged() {
  // The model needs no test, as this handler is subscribed only when Init was given one.
  if (treasuryFullButton && treasuryFullButton->IsActiveSelf())
    treasuryFullButton->SetActive(treasuryFullViewModel->ShouldShowTreasuryFull());
}

void RewardPreviewCell::OnClickTreasuryFull() {
  // The button can be pressed on a cell that was given no model.
  if (treasuryFullViewModel) {
    treasuryFullViewModel->ShowTreasuryFullAlertDialog(GameConsts::Treasury::Analytics::GAME_SOURCE_STORY,
                                                       "Tap Reward");
  }
}

std::string RewardPreviewCell::TitleForRewardType(StageRewardType type) {
  switch (type) {
    case StageRewardType::Guaranteed:
      return "Explore";
    case StageRewardType::Today:
      return "Today";
    case StageRewardType::NewHero:
      return "New Hero";
    case StageRewardType::Completion:
      return "Completion";
    case StageRewardType::ThreeStarCompletion:
      return "3 Stars";
    default:
      // A type without a title gives an empty one, which hides the badge.
      return {};
  }
}

void RewardPreviewCell::LoadReward(Ref<PlayerReward> shown, const std::string& badgeTitle, bool canShowTreasuryFull,
                                   const std::string& toolTipText) {
  if (badge && badgeText) {
    badgeText->SetText(badgeTitle);
    badge->SetActive(!badgeTitle.empty());
  }
  // The caller's words win; without them the reward's name is used. They are stored now and shown
  // on a press.
  tooltipText = !toolTipText.empty() ? toolTipText : shown ? shown->NameWithoutQuantity() : std::string();
  if (treasuryFullButton) {
    // A chest comes in two forms, as a reward type of its own or as an item of the chest kind.
    const bool isChest =
        shown && (shown->rewardType == RewardType::chest ||
                  (shown->rewardType == RewardType::item && shown->ItemType() == PurchaseableItemTypes::Chest));
    treasuryFullButton->SetActive(isChest && canShowTreasuryFull && treasuryFullViewModel &&
                                  treasuryFullViewModel->ShouldShowTreasuryFull());
  }
  // The move leaves shown empty, so the lines after it read myReward.
  RewardCell::LoadReward({}, std::move(shown), false);
  // A treasure whose amount comes from the level table when it is found has no amount to promise yet; kinds that show
  // a word instead of a number keep it.
  if (reward && myReward && myReward->amount < 1 && reward->GetText() == ToGameString(myReward->amount))
    reward->SetText({});
}

void RewardPreviewCell::RewardCellPressed() {
  if (onRewardPressed.HasHandlers()) {
    onRewardPressed(*this);
    return;
  }
  // Unlike the other cells, this one does not ask allowQuickAlert; empty words are enough to keep
  // it silent.
  if (tooltipHandler && !tooltipText.empty()) tooltipHandler->ShowTooltip(tooltipText);
}

// Call it after a load, as each load writes the text again.
void RewardPreviewCell::HideAmount() {
  if (reward) reward->SetText({});
}

void RewardPreviewCell::LoadReward(Ref<PlayerReward> shown, StageRewardType rewardType, bool shouldShowBadge) {
  // Without a badge the empty title hides it, and the treasury warning is allowed whichever stage
  // type is given.
  LoadReward(std::move(shown), shouldShowBadge ? TitleForRewardType(rewardType) : std::string(), true);
}

// ---- RewardsPanel ----

void RewardsPanel::Bind(Binder& b) {
  b("rewardPrefab", rewardPrefab);
  b("rewardWithBadgePrefab", rewardWithBadgePrefab);
  b("rewardWithRangePrefab", rewardWithRangePrefab);
  b.Optional("itemRewardPrefab", itemRewardPrefab);
  b.Optional("itemRewardArtifactPrefab", itemRewardArtifactPrefab);
  b.Optional("evoItemRewardPrefab", evoItemRewardPrefab);
  b.Optional("grid", grid);
  b("useArenaBG", useArenaBG);
  b.Optional("arenaBG", arenaBG);
  b.Optional("arenaRewardBG", arenaRewardBG);
}

// Falls back step by step: an artifact takes the artifact template, else the item one, and a kind
// whose template is not set takes the general one.
const TemplateRef& RewardsPanel::PrefabFor(const PlayerReward& shown) const {
  if (shown.rewardType == RewardType::item && itemRewardPrefab) {
    const bool isArtifact = shown.ItemType() == PurchaseableItemTypes::Artifact;
    return isArtifact && itemRewardArtifactPrefab ? itemRewardArtifactPrefab : itemRewardPrefab;
  }
  if (shown.rewardType == RewardType::evoItem && evoItemRewardPrefab) return evoItemRewardPrefab;
  return rewardPrefab;
}

void RewardsPanel::DressForArena(SceneObject& cell) const {
  if (!useArenaBG || !arenaRewardBG) return;
  if (const Weak<Image> image = cell.Get<Image>()) image->SetSprite(arenaRewardBG);
}

void RewardsPanel::RemoveRewards() {
  for (const auto& cell : rewardCells) {
    // A cell may have been destroyed elsewhere already, which leaves an empty handle in the list.
    if (cell) cell->Destroy();
  }
  rewardCells.clear();
  availableRewards.clear();
}

void RewardsPanel::ShowRewards(Ref<Player> player, const std::vector<Ref<PlayerReward>>& rewards, bool animated) {
  if (useArenaBG && arenaBG) {
    if (const Weak<Image> image = Object().Get<Image>()) image->SetSprite(arenaBG);
  }
  RemoveRewards();
  for (const auto& shown : rewards) {
    // Bonus rewards are left out of the list, and so get no cell here.
    if (!shown->isBonus) availableRewards.push_back(shown);
  }
  // The cells are created in list order, so this sort decides their places in the grid.
  SortBy(availableRewards, [](const Ref<PlayerReward>& r) { return GameConsts::Rewards::RewardSortOrder(*r); });
  int32_t counted = 0;
  for (const auto& shown : availableRewards) {
    // A reward with an amount below 1 stays in availableRewards but gets no cell, which is why
    // cells are counted apart from the list.
    if (shown->amount < 1) continue;
    ++counted;
    const bool withBadge = shown->rewardType == RewardType::hero || shown->rewardType == RewardType::structure ||
                           shown->rewardType == RewardType::npc;
    SceneObject& parent = grid ? grid->Object() : Object();
    if (withBadge) {
      std::string title = "Hero!";
      if (shown->rewardType == RewardType::structure) {
        title = GameConsts::Rewards::BadgeForStructure(shown->StructureRewardType());
      } else if (shown->rewardType == RewardType::npc) {
        // The badge names who was met; the cell's own text says they were found.
        title = Contains(GameConsts::NPCs::blacksmiths, shown->itemId)
                    ? "Blacksmith"
                    : DataLoader::GetCharactersBaseDataByID(shown->itemId)->displayName;
      }
      // A badge cell gets no listener from the panel, so a press on it shows its own tooltip
      // instead of reaching onRewardPressed.
      const Weak<RewardPreviewCell> cell = Instantiate<RewardPreviewCell>(rewardWithBadgePrefab, parent);
      cell->LoadReward(shown, title);
      rewardCells.push_back(&cell->Object());
      continue;
    }
    const Weak<RewardCell> cell = Instantiate<RewardCell>(PrefabFor(*shown), parent);
    DressForArena(cell->Object());
    cell->LoadReward(player, shown, animated);
    cell->onRewardPressed.Add(this, &RewardsPanel::CellPressed);
    rewardCells.push_back(&cell->Object());
  }
  // Two cells make two columns, five make three columns over two rows.
  if (grid) grid->SetColumns(std::min(counted, 3));
}

void RewardsPanel::ShowRangedRewards(const std::vector<Ref<RewardWithRange>>& rewards, Ref<Player> player) {
  if (useArenaBG && arenaBG) {
    if (const Weak<Image> image = Object().Get<Image>()) image->SetSprite(arenaBG);
  }
  RemoveRewards();
  SceneObject& parent = grid ? grid->Object() : Object();
  // Unlike ShowRewards, this neither sorts nor filters: each range gets a cell, in the order
  // given.
  for (const auto& range : rewards) {
    availableRewards.push_back(range->reward);
    const Weak<RewardCellWithRange> cell = Instantiate<RewardCellWithRange>(rewardWithRangePrefab, parent);
    DressForArena(cell->Object());
    cell->LoadReward(*range, player, false);
    cell->onRewardPressed.Add(this, &RewardsPanel::CellPressed);
    rewardCells.push_back(&cell->Object());
  }
  if (grid) grid->SetColumns(std::min<int32_t>(static_cast<int32_t>(rewards.size()), 3));
}

// Listeners of the panel get the reward, not the cell that was pressed.
void RewardsPanel::CellPressed(RewardCell& cell) { onRewardPressed(cell.MyReward()); }

void RewardsPanel::RefreshRewards(bool animated) {
  // An inactive panel skips the refresh, so its cells keep their old amounts until a later call.
  if (!Object().IsActive()) return;
  for (const auto& cell : Cells()) cell->RefreshValue(animated);
}

// Cells destroyed in the meantime are skipped, so a place in this list need not match the one in
// rewardCells.
std::vector<Weak<RewardCell>> RewardsPanel::Cells() const {
  std::vector<Weak<RewardCell>> cells;
  for (const auto& object : rewardCells) {
    if (object) cells.push_back(object->Get<RewardCell>());
  }
  return cells;
}

}  // namespace velmora
