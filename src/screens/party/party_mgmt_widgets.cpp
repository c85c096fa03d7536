/*
 * Turns a hero's state, or an empty place, into what a party place shows, and a battle rule into a
 * chip. Init gives a place its hero, limit and panel, then ends in Refresh, which recomputes the
 * buttons, timer, tooltip, platform and animation from the current state. Update compares the
 * running work with what was last drawn and redraws only on a difference. Taps on the place and
 * its buttons go out through onCellActionPressed, while the training level-up is handled here.
 * Several methods read the lock, highlight and timer back from the widgets' active flags, so those
 * widgets must be switched before the methods that depend on them run.
 */
#include "screens/party/party_mgmt_widgets.h"

#include <algorithm>
#include <cctype>

#include "core/log/vortisan_logger.h"
#include "core/text/enum.h"
#include "core/text/format.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene.h"
#include "game/data/consts/tile_consts.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/object_rarity.h"
#include "game/data/game_colors.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/progression_system.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/maps/expeditions/expedition.h"
#include "game/maps/expeditions/expedition_manager.h"
#include "game/party/training_grounds/i_training_grounds_controller.h"
#include "game/player/economy/gold_system.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/session/i_local_player_provider.h"
#include "platform/preferences.h"
#include "screens/figures/hero_animations.h"
#include "screens/party/party_upgrade_badges.h"
#include "screens/party/xp_slider_timer.h"
#include "screens/ui/avatars/hero_overlays.h"
#include "screens/ui/avatars/hero_stage.h"
#include "screens/ui/avatars/hero_widgets.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/theme/button_looks.h"
#include "screens/ui/timers/timer_visuals.h"
#include "screens/ui/tooltips/tooltip_handler.h"

namespace velmora {

namespace {

constexpr Color OK_TEXT = Color::WHITE;
// Packed as red, green, blue, alpha, one byte each: 0xff6b5eff is red 255, green 107, blue 94,
// fully opaque.
constexpr Color ISSUE_TEXT = Color::FromRgba(0xff6b5eff);
constexpr Color XP_TEXT = Color::FromRgba(0x6fc3ffff);
// The figure against the hero rows' size, so that it stands whole in its place.
constexpr float FIGURE_SCALE = 0.62f;
// The player's choice to see the guards of a gold mine at work.
constexpr char MINING_ANIMATION_KEY[] = "miningAnim";

}  // namespace

// Widgets bound with Optional may be absent from a layout, and the code checks them before use.
// The others are used without a check, so a layout must have them, and moving one to Optional
// means adding checks where it is used.
void PartyMgmtCell::Bind(Binder& b) {
  b("avatar", avatar);
  b.Optional("sleepingOverlay", sleepingOverlay);
  b("emptyMark", emptyMark);
  b("highlight", highlight);
  b("lockMark", lockMark);
  b("levelText", levelText);
  b("limitIcon", limitIcon);
  b("infoText", infoText);
  b("statusBadge", statusBadge);
  b("statusIcon", statusIcon);
  b("xpSlider", xpSlider);
  b.Optional("statusTimer", statusTimer);
  b.Optional("levelUpTemplate", levelUpTemplate);
  b.Optional("hpBar", hpBar);
  b.Optional("tooltip", tooltip);
  b.Optional("xpBar", xpBar);
  b("upgradeNotification", upgradeNotification);
  b.Optional("heroStage", heroStage);
  b.Optional("selectedMark", selectedMark);
  b.Optional("dismissButton", dismissButton);
  b.Optional("upgradeButton", upgradeButton);
  b.Optional("skipButton", skipButton);
  b("SkipButtonPressed", &PartyMgmtCell::SkipButtonPressed);
  b("DismissButtonPressed", &PartyMgmtCell::DismissButtonPressed);
  b("UpgradeButtonPresssed", &PartyMgmtCell::UpgradeButtonPresssed);
  b("Pressed", &PartyMgmtCell::Pressed);
}

// An empty place hides both bars whatever the arguments say.
void PartyMgmtCell::SetBars(bool showHealth, bool showExperience) {
  if (hpBar) {
    hpBar->Object().SetActive(character && showHealth);
    if (character && showHealth) {
      // The maximum is kept at 1 or more, so a hero with a maximum health of 0 still gives the
      // slider a range from 0 to 1 and not an empty one.
      hpBar->SetMaxValue(static_cast<float>(std::max(character->MaxHealth(), 1)));
      hpBar->SetValue(static_cast<float>(character->CurrHealth()));
      if (const auto fill = hpBar->Get<HeroBattleHPBar>()) fill->Refresh();
    }
  }
  if (xpBar) {
    xpBar->Object().SetActive(character && showExperience);
    if (const auto experience = xpBar->Get<ExperienceSlider>()) {
      experience->Init(character && showExperience ? Weak<ExperienceHolder>(character.Get()) : nullptr);
    }
  }
}

void PartyMgmtCell::SetIsHigher(bool value) {
  // The shift below is relative to where the children stand, so a repeated call with the same
  // value must do nothing or the row would drift. From the initial true, false moves each child by
  // -20 and a later true by +20, back to where it began.
  if (value == isHigher) return;
  isHigher = value;
  const Vector2 step{0, value ? ROW_STEP : -ROW_STEP};
  for (const Weak<SceneObject>& child : Object().Children())
    child->SetAnchoredPosition(child->AnchoredPosition() + step);
}

// Can be called again to give the place another hero. It clears the lock, the info text and the
// selection, but keeps the highlight and the inventory selection. A place that is to be locked
// needs SetLocked after this call.
void PartyMgmtCell::Init(int32_t slotPosition, Ref<Character> hero, CellLimit cellLimit,
                         std::optional<CharacterWorldStatus> status) {
  position = slotPosition;
  panelStatus = status;
  character = std::move(hero);
  limit = cellLimit;
  // Comes before ShowLimit and Refresh, since both ask IsLocked, which reads this mark. A lock
  // left from the previous use would hide the empty mark and the emblem.
  lockMark->SetActive(false);
  SetInfo({}, Color::WHITE);
  // The place's own button takes the taps on the hero.
  avatar->LoadAvatar(character, {.avatarScale = FIGURE_SCALE, .cardState = CardStates::ReadOnly});
  upgradeNotification->SetCharacter(character);
  const bool trainingHere = character && character->Status() == CharacterWorldStatus::TrainingGrounds &&
                            panelStatus == CharacterWorldStatus::TrainingGrounds;
  // The old subscription ends first, so that a place initialised twice with a trainee does not
  // take two levels from one press.
  heardOfTraining.End();
  if (trainingHere) heardOfTraining.Add(xpSlider->onButtonPressed, &PartyMgmtCell::LevelUpPressed);
  xpSlider->SetCharacter(trainingHere ? character : Ref<Character>{});
  ShowLimit();
  // On a page of the reserves, a hero at work shows where it is.
  const bool atWork = character && panelStatus == CharacterWorldStatus::Reserves &&
                      character->Status() != CharacterWorldStatus::Reserves &&
                      character->Status() != CharacterWorldStatus::Init;
  // Init counts like Reserves here: a hero in either status has no work to point to, and the badge
  // stays hidden.
  statusBadge->SetActive(atWork);
  if (atWork) {
    statusIcon->SetSprite(PrefabeStoreManager::Instance().SpriteForWorldStatus(
        character->Status(), character->UniqueAssignmentLocation().mapID));
  }
  if (statusTimer) {
    // The callback holds the hero itself and not the place, so it does not follow later changes of
    // `character`; each Init must set it anew. Time already past reads as 0, for example -3
    // seconds becomes 0.
    statusTimer->SetRefreshMethod(character ? TimerVisuals::TimerGetSeconds([hero = character] {
      return std::max<int64_t>(hero->StatusSecondsLeft(), 0);
    })
                                            : TimerVisuals::TimerGetSeconds{});
  }
  // Set directly and not through SetState, which would run Refresh once more before the one below.
  state = States::Default;
  if (heroStage) heroStage->SetDefaultColorForCharacter(character.Get());
  Refresh();
  // For an empty place the old text stays, but Refresh has just hidden the image that holds it.
  if (character) levelText->SetText(Format("{0}", character->DisplayLevel()));
}

// At most one of the emblem and the empty mark is shown: the emblem if the limit yields a sprite,
// otherwise the plain mark. A place with a hero or a lock shows neither.
void PartyMgmtCell::ShowLimit() {
  const bool open = !character && !IsLocked();
  SpriteRef emblem;
  if (open && limit.type) {
    const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
    switch (*limit.type) {
      case BattleRuleType::Faction:
        // The cast to an unsigned index lets one comparison reject both ends: a negative value
        // wraps to a huge number and fails the check just as one past the end does. The emblem
        // then stays empty and the plain mark is shown.
        if (const auto index = static_cast<size_t>(limit.value); index < store.characterFactions.size()) {
          emblem = store.characterFactions[index].sprite;
        }
        break;
      case BattleRuleType::Class:
        emblem = store.characterClasses.At(limit.value);
        break;
      default:
        VortisanLogger::LogError(
            Format("Unsupported limit type in party mgmt cell {0}", static_cast<int32_t>(*limit.type)));
        break;
    }
  }
  limitIcon->Object().SetActive(static_cast<bool>(emblem));
  if (emblem) limitIcon->SetSprite(emblem);
  // The emblem says what the place takes, in place of the plain mark of an empty place.
  emptyMark->SetActive(open && !emblem);
}

// The call in the condition also takes the level, so it must run once per press. Everything after
// it reads the hero at its new level, including the choice between words and overlay.
void PartyMgmtCell::LevelUpPressed() {
  if (!character || !character->TrainingLevelUpIfApplicable()) return;
  // A level that brings hero points is celebrated with what it brings; any other only rises over the place.
  if (ProgressionSystem::HeroPointsPerLevel(character->Level()) < 1) {
    SayOver("Level Up!", XP_TEXT);
  } else {
    CelebrateLevelUp();
  }
  levelText->SetText(Format("{0}", character->DisplayLevel()));
  xpSlider->SetCharacter(character);
  upgradeNotification->SetCharacter(character);
  RefreshCharacterAnimation();
}

void PartyMgmtCell::CelebrateLevelUp() {
  // One overlay at a time: until the running one is removed, another level still counts but gets
  // no second celebration. The same holds for a layout without the template.
  if (levelUp || !levelUpTemplate) return;
  // Over the whole screen, out of the scrolling panels.
  const Weak<SceneObject> made = GetScene().Instantiate(levelUpTemplate);
  levelUp = made ? made->GetInChildren<CharacterLeveledUp>() : Weak<CharacterLeveledUp>();
  if (!levelUp) return;
  levelUp->Init({});
  // The lambda captures nothing and takes its state as parameters, because the lambda object is
  // gone after this statement while the coroutine runs on; parameters live in the coroutine's own
  // frame. The overlay gets a separate Character built from the hero, so it does not depend on the
  // hero in the place staying the same.
  StartRoutine([](Weak<PartyMgmtCell> self, Weak<CharacterLeveledUp> overlay, Ref<Character> copy) -> Task<> {
    co_await overlay->ShowCharacterLevelUp(std::move(copy), nullptr);
    // The place may have been destroyed during the wait, so the weak pointer is checked again
    // before use. The delayed callback checks both pointers once more for the same reason.
    if (!self) co_return;
    co_await self->After(0.25f, [self, overlay] {
      if (overlay) overlay->Object().Destroy();
      // Clearing the pointer lets CelebrateLevelUp show the next overlay.
      if (self) self->levelUp = {};
    });
  }(Weak(this), levelUp, MakeRef<Character>(*character, character->GetPlayer())));
}

void PartyMgmtCell::SetInfo(const std::string& text, Color color) {
  // Switches the image around the text, so that the backdrop disappears with the words. The text
  // must therefore sit somewhere under an Image.
  infoText->Object().GetInParents<Image>()->Object().SetActive(!text.empty());
  infoText->SetText(text);
  infoText->SetColor(color);
}

void PartyMgmtCell::SayOver(const std::string& words, Color color) {
  // Outside the scrolling panels that would cut the words, and out of the flow of what holds them.
  const auto scroll = Object().GetInParents<ScrollView>();
  // Without a scroll view, or with one that has no parent, the words are attached to the place
  // itself.
  const Weak<SceneObject> container =
      scroll && scroll->Object().Parent() ? scroll->Object().Parent() : Weak<SceneObject>(&Object());
  const auto alert = QuickAlertDialog::LoadQuickAlert(words, color, container);
  if (!alert) return;
  // The rules are changed in a local copy, so they must be handed back with SetRules to take
  // effect.
  LayoutRules rules = alert->Object().Rules();
  rules.floating = true;
  alert->Object().SetRules(rules);
  // Over the place's row, in the middle of the panels so that the words fit.
  const Vector2 at = Object().WorldPosition();
  // For example, with the scroll view at x 400 and the place at (120, 300), the words appear at
  // (400, 300).
  alert->Object().SetWorldPosition(scroll ? Vector2{scroll->Object().WorldPosition().x, at.y} : at);
}

void PartyMgmtCell::SetHighlighted(bool value) {
  // A locked place refuses the highlight. UpdateStage reads this mark's active flag, so it has to
  // come after.
  highlight->SetActive(value && !IsLocked());
  UpdateStage();
}

void PartyMgmtCell::SetState(States value) {
  state = value;
  Refresh();
}

// Recomputes everything from the current state, so it can be called at any time after Init. The
// countdown is worked out first because the upgrade button, and through it the level and training
// bar, give way to it.
void PartyMgmtCell::Refresh() {
  // An empty place can be in the Selected state without showing the mark, since a hero is needed
  // too.
  const bool selected = character && state == States::Selected;
  if (selectedMark) selectedMark->SetActive(selected);
  // Without a callback from the screen the button stays hidden; the upgrade button follows the
  // same rule.
  if (dismissButton) dismissButton->SetActive(character && allowDismissHero && allowDismissHero(*this));
  const bool countdown = ShowsCountdown();
  if (statusTimer) {
    statusTimer->Object().SetActive(countdown);
    statusTimer->SetIsPaused(false);
    // Drawn at once, not a tick later.
    if (countdown) statusTimer->SecondPassed();
  }
  UpdateSkipButton();
  // A picked hero with 30 seconds left shows the timer and neither level nor upgrade button. Once
  // the time reaches 0, the button appears if the screen allows it, otherwise the level returns.
  const bool upgrade = selected && !countdown && allowUpgradeHeroButton && allowUpgradeHeroButton(*this);
  if (upgradeButton) upgradeButton->SetActive(upgrade);
  // The time left and the upgrade button stand where the level is written.
  levelText->Object().GetInParents<Image>()->Object().SetActive(character && !upgrade && !countdown);
  // A trainee's bar of the training grounds gives way to the upgrade button that stands in its place.
  const bool trainingHere = character && character->Status() == CharacterWorldStatus::TrainingGrounds &&
                            panelStatus == CharacterWorldStatus::TrainingGrounds;
  if (upgrade) {
    xpSlider->Object().SetActive(false);
  } else if (!xpSlider->Object().IsActiveSelf()) {
    // Reached only when the slider is hidden, so a bar already on show is not set up again by each
    // Refresh.
    xpSlider->SetCharacter(trainingHere ? character : Ref<Character>{});
  }
  UpdateTooltip();
  UpdateStage();
  RefreshCharacterAnimation();
}

void PartyMgmtCell::RefreshCharacterAnimation() {
  if (!character) return ShowSleeping(false);
  const Weak<HeroAnimations> animations = avatar->Animations();
  // The avatar may still carry another hero's figure, or the place may be hidden. Nothing is
  // changed then, so this has to be called again once the right figure stands there.
  if (!animations || avatar->GetCharacter() != character || !Object().IsActive()) return;
  // All three records are cleared, and the branch below fills only the one for the current work.
  // Update therefore does not compare against a mine, area or training state that the hero has
  // left.
  animatedMine = nullptr;
  animatedExpedition = nullptr;
  animatedTraining.reset();
  // What it did for another work stops; the mining gear is only for the mines.
  animations->MiningAnimation(false);
  animations->WalkingAnimation(false);
  animations->CelebratingAnimation(false);
  animations->SleepingAnimation(false);
  animations->HeroTrainingAnimation(false);
  switch (character->Status()) {
    case CharacterWorldStatus::Mining:
      return AnimateMining(*animations);
    case CharacterWorldStatus::Exploring:
      animations->ToggleDefaultEquipment(true);
      return AnimateExploring(*animations);
    case CharacterWorldStatus::TrainingGrounds:
      animations->ToggleDefaultEquipment(true);
      return AnimateTraining(*animations);
    default:
      animations->ToggleDefaultEquipment(true);
      return ShowSleeping(false);
  }
}

void PartyMgmtCell::AnimateMining(HeroAnimations& animations) {
  const Ref<Player> player = FindLocalPlayer();
  // No mine at the hero's assignment counts as no work to show. This return comes before the
  // viewing context is pushed, so there is nothing to pop.
  const Ref<Mine> mine = player ? player->TryGetMine(character->UniqueAssignmentLocation()) : nullptr;
  if (!mine) return ShowSleeping(false);
  // The guards' strength is counted under the mine's own rules.
  playerViewingContextManager->PushContext(
      PlayerViewingContext::Create(mine->Location(), ContextHealthBehaviour::InheritParentContext),
      PlayerViewingContextSource::PartyMgmtCell);
  const bool goldMine = GameConsts::Tiles::Mines::IsGoldMine(mine->MineType());
  animatedMine = mine;
  animatedMining = mine->IsMining();
  // The stored choice defaults to 1, so the mining animation plays until the preference is set to
  // something else.
  if (goldMine && Preferences::GetInt(MINING_ANIMATION_KEY, 1) == 1) {
    animations.MiningAnimation(animatedMining);
    animations.ToggleMiningEquipment(true);
  } else {
    animations.ToggleDefaultEquipment(true);
  }
  // Has to stay between the push and the pop, as the party's validity is judged in the mine's
  // context.
  ShowSleeping(!mine->IsPartyValid());
  // Balances the push above. A return added between the two would leave the mine's context in
  // force for whatever is computed next.
  playerViewingContextManager->PopContext(PlayerViewingContextSource::PartyMgmtCell);
}

void PartyMgmtCell::AnimateExploring(HeroAnimations& animations) {
  const Ref<Player> player = FindLocalPlayer();
  if (!player) return;
  const int32_t mapId = character->UniqueAssignmentLocation().mapID;
  const auto& expeditions = player->GetExpeditionManager().Expeditions();
  const auto found =
      std::ranges::find_if(expeditions, [&](const Ref<Expedition>& each) { return each->Id() == mapId; });
  if (found == expeditions.end()) {
    VortisanLogger::LogReportedError(
        Format("Exploring Character should be in {0}, but it doesn't exist in areas list, moving to reserves", mapId));
    // Drawing changes the hero's real status here, not just its look. The call that follows relies
    // on the status no longer being Exploring; otherwise it would come back to this branch again
    // and again.
    character->SetInReservesStatus();
    return RefreshCharacterAnimation();
  }
  const Expedition& expedition = **found;
  animatedExpedition = *found;
  animatedExplored = expedition.DidCompleteExplore();
  // Completion is tested before the party's strength, so heroes of a finished area cheer even if
  // their party is no longer valid.
  if (animatedExplored) {
    animations.CelebratingAnimation(true);
    return ShowSleeping(false);
  }
  const bool walking = expedition.IsPartyValid();
  animations.WalkingAnimation(walking);
  animations.SleepingAnimation(!walking);
  ShowSleeping(!walking);
}

void PartyMgmtCell::AnimateTraining(HeroAnimations& animations) {
  // Recorded so that Update can tell when training moves on, for example from InProgress to Ready,
  // and switch the figure from training to cheering.
  animatedTraining = character->CurrentTrainingGroundsState();
  switch (*animatedTraining) {
    case Character::TrainingState::Ready:
      animations.CelebratingAnimation(true);
      return ShowSleeping(false);
    case Character::TrainingState::InProgress:
      animations.HeroTrainingAnimation(true);
      return ShowSleeping(false);
    default:
      animations.SleepingAnimation(true);
      return ShowSleeping(true);
  }
}

void PartyMgmtCell::Update() {
  if (!character) return;
  // The work's time is up: the place shows what the hero does next.
  if (ShowsCountdown() != (statusTimer && statusTimer->Object().IsActiveSelf())) return Refresh();
  // Watches progress within one kind of work only. A move to other work, such as from a mine to
  // the reserves, is not noticed by these tests and needs Init or Refresh.
  const bool changed = (animatedMine && animatedMine->IsMining() != animatedMining) ||
                       (animatedExpedition && animatedExpedition->DidCompleteExplore() != animatedExplored) ||
                       (animatedTraining && character->CurrentTrainingGroundsState() != *animatedTraining);
  if (changed) RefreshCharacterAnimation();
}

void PartyMgmtCell::ShowSleeping(bool value) {
  if (sleepingOverlay) sleepingOverlay->SetActive(value);
}

// A hero with 90 seconds of training left shows the countdown on its training panel or in a party
// being chosen, but not on a page of the reserves.
bool PartyMgmtCell::ShowsCountdown() const {
  if (!statusTimer || !character) return false;
  // A page of the reserves shows where a hero at work is, not for how long.
  if (panelStatus == CharacterWorldStatus::Reserves && character->Status() != CharacterWorldStatus::Reserves) {
    return false;
  }
  return character->StatusSecondsLeft() > 0;
}

bool PartyMgmtCell::ShowsSkip() const {
  // ShowsCountdown is false for an empty place, so the status after it is read only when there is
  // a hero; keep this order. Training is a different status from TrainingGrounds, whose heroes get
  // no skip button.
  return skipButton && state == States::Selected && ShowsCountdown() &&
         character->Status() == CharacterWorldStatus::Training;
}

void PartyMgmtCell::UpdateSkipButton() {
  if (!skipButton) return;
  const bool shown = ShowsSkip();
  skipButton->Object().SetActive(shown);
  if (!shown) return;
  // Dereferences the hero without a check of its own, relying on the return above: ShowsSkip is
  // true only with a hero present.
  const bool free = GoldSystem::AllowFreeSkipTrainigForHero(*character);
  SetSmallButtonState(*skipButton, free ? PurchaseCurrency::Gold : PurchaseCurrency::Diamonds);
  if (const auto label = skipButton->Object().GetInChildren<Text>()) label->SetText(free ? "Free Skip" : "Skip");
}

void PartyMgmtCell::CharacterActionPressed(CellAction action) {
  if (onCellActionPressed) onCellActionPressed(*this, action);
}

std::string PartyMgmtCell::LockedCellText(CharacterWorldStatus status) const {
  if (status != CharacterWorldStatus::TrainingGrounds) return "Locked...";
  // Positions count from 0 but the player reads from 1: position 4 is written as "Slot 5", while
  // the required level is asked for with 4.
  return Format("<color=#{0}>Slot {1}</color><br>Upgrade to level {2} to unlock",
                GameColors::CommonColorPalette::GOLD.ToHexRgba(), position + 1,
                trainingGrounds->GetLevelRequiredForPositionUnlock(position));
}

void PartyMgmtCell::HandleLocked(CharacterWorldStatus status) {
  if (status == CharacterWorldStatus::TrainingGrounds && tooltip) {
    // On the training grounds a disabled tooltip means no words at all. The floating words serve
    // other panels and layouts without a tooltip.
    if (tooltip->IsEnabled()) tooltip->ShowTooltip(LockedCellText(status));
  } else {
    SayOver(LockedCellText(status), Color::WHITE);
  }
}

void PartyMgmtCell::SetInventorySelection(CellInventorySelection value) {
  inventorySelection = std::move(value);
  UpdateStage();
}

bool PartyMgmtCell::SuitsInventorySelection() const {
  // Until its figure stands on it, the platform says nothing of the hero.
  if (!character || avatar->GetCharacter() != character) return false;
  const Ref<Player> player = FindLocalPlayer();
  if (!player) return false;
  // A chosen item decides alone, even if a category is set too. With neither, no hero suits, and
  // UpdateStage leaves the platforms unlit.
  if (inventorySelection.item) {
    return ConsumableItemSystem::CanUseItemDataWithCharacter(*player, *character, inventorySelection.item);
  }
  return inventorySelection.category &&
         ConsumableItemSystem::CanUseCategoryWithCharacter(*player, *character, *inventorySelection.category);
}

// The platform is lit under the place chosen and grey under a place not open yet; while something of the inventory
// is chosen, it stands lit under the heroes that it suits and under no other.
void PartyMgmtCell::UpdateStage() {
  if (!heroStage) return;
  using Look = HeroStage::PlatformSelectionType;
  // Comes before the lock and highlight are looked at, so during an inventory choice even a locked
  // or highlighted place shows only whether the item suits.
  if (inventorySelection.chosen) {
    heroStage->SetStageColor(SuitsInventorySelection() ? Look::Selected : Look::None);
    return;
  }
  const bool lit = highlight->IsActiveSelf() || IsSelected();
  // A lock outranks the highlight and the selection, either of which is enough to light the
  // platform.
  heroStage->SetStageColor(IsLocked() ? Look::Disabled : lit ? Look::Selected : Look::Default);
}

bool PartyMgmtCell::IsTooltipEnabled() const { return tooltip && tooltip->IsEnabled(); }

// Only a place of the training grounds not open yet has words to show in a bubble: the level that opens it.
void PartyMgmtCell::UpdateTooltip() {
  if (!tooltip) return;
  const bool lockedTrainingPlace = !character && IsLocked() && panelStatus == CharacterWorldStatus::TrainingGrounds;
  tooltip->SetEnabled(lockedTrainingPlace);
  // Reading panelStatus is valid here because lockedTrainingPlace is true only when it holds
  // TrainingGrounds.
  tooltip->toolTipText = lockedTrainingPlace ? LockedCellText(*panelStatus) : std::string{};
}

void PartyMgmtCell::SetLocked(bool value) {
  // Goes first, as both updates below learn of the lock from this mark.
  lockMark->SetActive(value);
  UpdateTooltip();
  UpdateStage();
  // Only locking touches the empty mark and emblem. Unlocking does not bring them back; Init does,
  // through ShowLimit.
  if (value) {
    emptyMark->SetActive(false);
    limitIcon->Object().SetActive(false);
  }
}

void BattleRuleVisuals::Bind(Binder& b) {
  b("toggle", toggle);
  b("ruleIcon", ruleIcon);
  b("anyHeroIcon", anyHeroIcon);
  b("statusIcon", statusIcon);
  b("starIcon", starIcon);
  b("ruleText", ruleText);
  b("additionalText", additionalText);
}

// The status, colours and level line are set for every type of rule; the switch then adds the
// words and icon of the particular type.
void BattleRuleVisuals::Init(const BattleRule& shownRule, RequirementStatus status) {
  rule = shownRule;
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  const bool anyHero = rule.type == BattleRuleType::Hero && rule.characterId == 0;
  anyHeroIcon->Object().SetActive(anyHero);
  ruleIcon->Object().SetActive(!anyHero);
  const bool ok = status == RequirementStatus::OK;
  statusIcon->SetSprite(ok ? store.resultOK : store.resultIssue);
  ruleText->SetColor(ok ? OK_TEXT : ISSUE_TEXT);
  starIcon->Object().SetActive(rule.type == BattleRuleType::Hero && rule.characterId != 0);
  // Only one demand is written, and level goes before rank: a minimum level of 10 with a minimum
  // rank of 3 reads "Level 10". A minimum of 0 or 1 is treated as no demand.
  if (rule.minCharacterLevel >= 2) {
    additionalText->SetText(Format("Level {0}", rule.minCharacterLevel));
  } else if (rule.minCharacterRank >= 2) {
    additionalText->SetText(Format("Rank {0}", rule.minCharacterRank));
  } else {
    additionalText->SetText("Any Level");
  }
  switch (rule.type) {
    case BattleRuleType::Hero:
    case BattleRuleType::ExcludeHero: {
      if (rule.characterId < 1) {
        if (rule.type == BattleRuleType::Hero) ruleText->SetText("Any Hero");
        return;
      }
      // Built only to read the name and class that belong to the id; it is not taken from the
      // player's heroes.
      const Ref<Character> shown = Character::CreateWithBaseInitials(rule.characterId);
      const std::string prefix = rule.type == BattleRuleType::ExcludeHero ? "Not " : "";
      ruleText->SetText(prefix + shown->DisplayName());
      ruleIcon->SetSprite("heads/" + shown->CharClass());
      starIcon->SetSprite(store.starSprites.StarsByRank(CharacterStarRanks::Gold).first);
      return;
    }
    case BattleRuleType::Faction: {
      const auto index = static_cast<size_t>(rule.faction);
      // A faction without an entry in the store is named by its enum value, and the icon keeps the
      // sprite it had.
      const bool known = index < store.characterFactions.size();
      ruleText->SetText(
          Format("{0} only", known ? store.characterFactions[index].name : std::string(EnumName(rule.faction))));
      if (known) ruleIcon->SetSprite(store.characterFactions[index].sprite);
      return;
    }
    default:
      VortisanLogger::LogWarning(
          Format("BattleRuleVisuals: Unhandled battle rule type {0}", static_cast<int32_t>(rule.type)));
      return;
  }
}

}  // namespace velmora
