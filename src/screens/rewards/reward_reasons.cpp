/*
 * Shows what a reward was won for: a chest, a sack, a quest, a structure, a battle or a league
 * rank. Load turns the presentation's data into sprites, texts and heroes in their waiting state,
 * and RewardAccepted or SwitchState later plays the change. Battle reasons share one base, which
 * places the heroes in slots, keeps the gains by serial id and walks the living ones; its
 * subclasses add score, buttons or popups. The bars under heroes animate experience on a Character
 * object of their own.
 */
#include "screens/rewards/reward_reasons.h"

#include <algorithm>

#include "engine/layout/layout_groups.h"
#include "engine/render/sorting.h"
#include "engine/render/sprite_graphics.h"
#include "engine/scene/scene.h"
#include "game/arena/arena_league.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/heroes/training/tome_currency_bar_helper.h"
#include "screens/ui/rewards/tier_views.h"

#include "core/di/project_services_locator.h"
#include "core/math/mathf.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "engine/audio/audio.h"
#include "engine/controls/slider.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/game_colors.h"
#include "game/heroes/character.h"
#include "game/maps/pictures/all_tile_types.h"
#include "game/player/chests/player_chest_provider.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_data.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "screens/figures/hero_animations.h"
#include "screens/rewards/victory_animation_manager.h"
#include "screens/ui/avatars/figure_loaders.h"
#include "screens/ui/avatars/heroes_canvas_container.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/tables/small_sprite_tables.h"
#include "screens/ui/top_bar/top_panel.h"

namespace velmora {

void ReasonPicture::Bind(Binder& b) {
  ReasonBase::Bind(b);
  b("closedImage", closedImage);
  b("openImage", openImage);
  b.Optional("animator", animator);
}

// The animator runs only while the picture is closed. The closed image is switched as a component,
// the open one as a whole object.
void ReasonPicture::SwitchState(bool isOpen) {
  closedImage->SetEnabled(!isOpen);
  openImage->Object().SetActive(isOpen);
  if (animator) animator->SetEnabled(!isOpen);
}

// Chests and sacks name their sprites in different ways, so the type is left open. The picture
// ends up closed, even if it was open for an earlier reward.
template <class Sprite>
void ReasonPicture::SetSprites(const Sprite& closed, const Sprite& open) {
  closedImage->SetSprite(closed);
  openImage->SetSprite(open);
  SwitchState(false);
}

void ReasonChest::Load(const VictoryPresentation::Reason& reason) {
  SetRewardLevel(reason.rarity, reason.faction, reason.level);
}

// The sprites depend on rarity and faction; the level is only stored.
void ReasonChest::SetRewardLevel(ObjectRarity chestRarity, ChestFaction chestFaction, int32_t chestLevel) {
  rarity = chestRarity;
  faction = chestFaction;
  level = chestLevel;
  const ChestSprites chests;
  SetSprites(chests.GetClosedSprite(rarity, faction), chests.GetOpenSprite(rarity, faction));
}

void ReasonOrbSack::Load(const VictoryPresentation::Reason& reason) { SetRewardLevel(reason.faction, reason.level); }

void ReasonOrbSack::SetRewardLevel(ChestFaction sackFaction, int32_t sackLevel) {
  faction = sackFaction;
  level = sackLevel;
  // The provider is asked for level 1 at least, so a sack of level 0 still gets a picture, while
  // the stored level stays 0.
  const std::string sack =
      RewardUtils::RewardToSprite(*PlayerOrbSackProvider::CreateAsPlayerReward(std::max(level, 1), faction));
  // One sprite serves both states, so opening a sack does not change its picture.
  SetSprites(sack, sack);
}

void ReasonChanceReward::Load(const VictoryPresentation::Reason& reason) { SetReward(reason.chanceReward); }

void ReasonChanceReward::SetReward(const Ref<ChanceReward>& reward) {
  std::string closed = "icons/items/chance_box";
  std::string open = closed;
  // The default box stands in when there is no reward or its closed sprite is empty. A reward with
  // a closed sprite but no opened one shows the closed one in both states, never a mix with the
  // default.
  if (reward && !reward->ClosedSprite().sprite.empty()) {
    closed = reward->ClosedSprite().sprite;
    open = reward->OpenedSprite().sprite.empty() ? closed : reward->OpenedSprite().sprite;
  }
  SetSprites(closed, open);
}

void ReasonForge::SetRewardLevel(ObjectRarity rarity) {
  Object().Get<Image>()->SetSprite("icons/items/anvil@" + ToLower(ToString(rarity)));
  // The anvil moves from here until the reward is accepted, the reverse of a quest, whose animator
  // starts on acceptance. An anvil without an animator stays still.
  if (const auto animator = Object().Get<Animator>()) animator->SetEnabled(true);
}

void ReasonForge::RewardAccepted() {
  if (const auto animator = Object().Get<Animator>()) animator->SetEnabled(false);
}

void ReasonQuest::Bind(Binder& b) {
  ReasonBase::Bind(b);
  b("Done", Done);
  b("QuestGraphicContaner", QuestGraphicContaner);
  b("questImage", questImage);
  b.Optional("questHero", questHero);
}

void ReasonQuest::Load(const VictoryPresentation::Reason& reason) {
  SetQuestGraphic(reason.questGraphic, reason.questClass, reason.quest);
}

void ReasonQuest::SetQuestGraphic(const std::string& questGraphic, const std::string& className,
                                  const Ref<QuestData>& quest) {
  // The graphic passed in wins over the quest's own, and a medal fills in when both are empty.
  std::string shown = questGraphic;
  if (shown.empty() && quest) shown = quest->questGraphic;
  questImage->SetSprite(shown.empty() ? "icons/items/medal" : shown);
  // The figure at its own size, a unit to the hundred pixels of the canvas.
  if (questHero) {
    // The class follows the same order: the given name, then the quest's, then an empty string
    // when there is no quest.
    questHero->Init(!className.empty() ? className : quest ? quest->CharacterClassToDisplay() : "", PIXELS_PER_UNIT);
  }
  QuestGraphicContaner->SetActive(true);
  SwitchState(false);
}

// Until acceptance the done mark is hidden and the animator is off.
void ReasonQuest::SwitchState(bool didAccept) {
  Done->SetActive(didAccept);
  if (const auto animator = Object().Get<Animator>()) animator->SetEnabled(didAccept);
}

void ReasonStructureFound::Bind(Binder& b) {
  ReasonBase::Bind(b);
  b("structureImage", structureImage);
}

void ReasonStructureFound::Load(const VictoryPresentation::Reason& reason) {
  // The outlined tile picture is preferred. When the table has none, the structure is wrapped as a
  // reward of one, with its type as the id, to get the general reward sprite.
  std::string shown = ProjectServicesLocator::Locate<AllTileTypes>().GetOutlinedSprite(reason.structureType);
  if (shown.empty()) {
    shown =
        RewardUtils::RewardToSprite(PlayerReward(RewardType::structure, 1, static_cast<int32_t>(reason.structureType)));
  }
  structureImage->SetSprite(shown);
}

void VictoryReasonCharacterView::Bind(Binder& b) {
  b("xpSlider", xpSlider);
  b("xpSliderFillImage", xpSliderFillImage);
  b("levelText", levelText);
  b("gainText", gainText);
  b("xpSliderNormalSprite", xpSliderNormalSprite);
  b("xpSliderLimitSprite", xpSliderLimitSprite);
  b("xpAnimationSpeed", xpAnimationSpeed);
  b.Optional("levelupPopupColor", levelupPopupColor);
  b.Optional("xpAnimationPosition", xpAnimationPosition);
  b.Optional("bonusXpAnimationPosition", bonusXpAnimationPosition);
  b.Optional("goldAnimationPosition", goldAnimationPosition);
  b.Optional("xpPopupPosition", xpPopupPosition);
}

// The bonus flag must be set before the cell is loaded from the reward. Without a popup position,
// the popup hangs from this view itself.
void VictoryReasonCharacterView::PopExperience(int32_t amount, bool isBonus, Vector2 at) {
  const auto xp = MakeRef<PlayerReward>(RewardType::xp, amount);
  xp->isBonus = isBonus;
  SceneObject& parent = xpPopupPosition ? *xpPopupPosition : Object();
  QuickRewardCell::LoadQuickRewardForHeroes(xp, parent, at, true);
}

void VictoryReasonCharacterView::ShowGoldBonusIfAny(int32_t goldGained) {
  // A hero who got no gold shows no percentage, even with the effect.
  if (goldGained < 1) return;
  const auto effect = character->GetOverworldEffectsOfType(StatModifierTypes::BattleGoldCollect);
  if (!effect) return;
  // The hero's share of the gold is raised by its effect: a gold "+{0}%" over its bar says by how much.
  const Weak<QuickRewardCell> alert =
      QuickRewardCell::LoadQuickReward(MakeRef<PlayerReward>(RewardType::gold, goldGained), xpSlider->Object(),
                                       xpSlider->Object().WorldPosition() + goldAnimationPosition, true, false);
  // The text gives the effect's power and not the gold gained: a power of 12.6 reads "+13%".
  alert->ShowSpriteAndText("", GameColors::CommonColorPalette::GOLD, Format("+{0}%", RoundToInt(effect->power)),
                           Color(0, 0, 0, 1));
}

void VictoryReasonCharacterView::Init(const Ref<Character>& hero) {
  // A separate Character is built from the hero, without an owning player. FillExperience raises
  // the experience of that object, so the hero passed in is not the one the animation sets.
  character = hero ? MakeRef<Character>(*hero, Weak<IPlayer>()) : Ref<Character>();
  gainText->Object().SetActive(false);
  RefreshXpState();
}

void VictoryReasonCharacterView::ShowXp(bool show) {
  xpSlider->Object().SetActive(show);
  levelText->Object().SetActive(show);
}

// Runs after Init and after every step of the fill, so the bar, sprite and level text follow the
// hero's current level. The absolute maximum is tested before the limit, because the two have
// different texts.
void VictoryReasonCharacterView::RefreshXpState() {
  ShowXp(static_cast<bool>(character));
  if (!character) return;
  const auto limit = [&](const std::string& text) {
    // A range of 0 to 1 with the value at 1 draws a full bar, whatever range the previous level
    // had set.
    xpSlider->SetRange(0, 1);
    xpSlider->SetValueWithoutNotify(1);
    xpSliderFillImage->SetSprite(xpSliderLimitSprite);
    levelText->SetText(text);
  };
  if (character->Level() >= PLAYER_MAX_LEVEL) {
    limit("MAX LEVEL");
  } else if (character->HasMoreLevels()) {
    xpSlider->SetRange(0, static_cast<float>(character->ExperienceForNextLevel()));
    xpSlider->SetValueWithoutNotify(static_cast<float>(character->ExperienceTowardsNextLevel()));
    xpSliderFillImage->SetSprite(xpSliderNormalSprite);
    levelText->SetText(Format("LEVEL {0}", character->DisplayLevel()));
  } else {
    limit("LEVEL LIMIT");
  }
}

// One step is a hundredth of the level times the speed, but no more than what is left. A level of
// 1000 at speed 2 moves by 20, or by 7 if only 7 remain. A level of 30 at speed 1 would round to 0
// and is raised to 1, so any experience left shrinks with each step and the caller's loop ends.
int32_t VictoryReasonCharacterView::FillStep(int32_t xpLeft, int32_t xpForNextLevel, float speed) {
  const int32_t step = std::min(xpLeft, RoundToInt(static_cast<float>(xpForNextLevel) / 100.0f * speed));
  // A small level would round its step to nothing and never fill.
  return std::max(step, std::min(xpLeft, 1));
}

Task<> VictoryReasonCharacterView::AnimateRewardsRoutine(GainedRewards gained, float delay) {
  co_await WaitSeconds(delay);
  if (!character) co_return;
  // Experience pops up only for a hero who can still gain levels; the gold effect is shown either
  // way.
  if (character->HasMoreLevels()) {
    if (gained.xpGained > 0) PopExperience(gained.xpGained, false, xpAnimationPosition);
    if (gained.bonusXpGained > 0) PopExperience(gained.bonusXpGained, true, bonusXpAnimationPosition);
  }
  ShowGoldBonusIfAny(gained.goldGained);
  // The popups get half a second before the bar starts to move.
  co_await WaitSeconds(0.5);
  // Plain and bonus experience pop up apart but fill the bar as one sum.
  co_await FillExperience(gained.xpGained + gained.bonusXpGained);
}

Task<> VictoryReasonCharacterView::FillExperience(int32_t experience) {
  int32_t xpLeft = experience;
  while (xpLeft > 0) {
    // Setting the experience can raise the level, so the level is kept from before the step to
    // notice it. The next round then reads the new level's requirement, and the step size follows
    // it.
    const int32_t levelBefore = character->Level();
    const int32_t step = FillStep(xpLeft, character->ExperienceForNextLevel(), xpAnimationSpeed);
    xpLeft -= step;
    character->SetExperienceTowardsNextLevel(character->ExperienceTowardsNextLevel() + step,
                                             ExperienceSource::VictoryAnimation);
    RefreshXpState();
    if (character->Level() != levelBefore) {
      // Nothing in the loop hides this text again; it stays until the next Init.
      gainText->Object().SetActive(true);
      gainText->SetText("Level Up!");
      gainText->SetColor(levelupPopupColor);
      GetAudio().PlayEffect("rewards/level_up");
    }
    // One step per frame makes the fill visible; without the wait the loop would finish at once.
    co_await WaitForEndOfFrame();
  }
}

void ReasonBattleWon::Bind(Binder& b) {
  ReasonBase::Bind(b);
  b("heroesCanvasContainer", heroesCanvasContainer);
  b("characterViews", characterViews);
  b("characterViewAnimationDelay", characterViewAnimationDelay);
}

void ReasonBattleWon::Load(const VictoryPresentation::Reason& reason) {
  // The presentation's own list of heroes wins, and the player's party is used only when that list
  // is empty.
  VictoryPresentation::Characters heroes = reason.characters;
  if (heroes.empty() && reason.heroPlayer) heroes = reason.heroPlayer->Party();
  LoadReward(std::move(heroes), reason.gains, reason.livingSerialIds);
  // The order matters: ShowHeroes fills the avatar slots and switches every bar off, then
  // InitCharacterViews reads those slots and switches the needed bars on.
  ShowHeroes();
  if (HasCharacters()) InitCharacterViews();
}

// Only stores the data; nothing changes on the screen until ShowHeroes. An absent survivors list
// means that no one is singled out as fallen, unlike an empty list, which names no survivor.
void ReasonBattleWon::LoadReward(VictoryPresentation::Characters heroes, GainedRewardsPerCharacter gains,
                                 std::optional<std::vector<int32_t>> survivors) {
  characters = std::move(heroes);
  rewardGainedPerCharacter = std::move(gains);
  livingCharactersSerialIds = std::move(survivors);
  isLoaded = true;
}

void ReasonBattleWon::ShowHeroes() {
  isLoaded = false;
  heroesCanvasContainer->Object().SetActive(HasCharacters());
  // Bars are hidden and emptied before the early return, so a reason without heroes keeps none
  // from an earlier one.
  for (const auto& view : characterViews) {
    view->Object().SetActive(false);
    view->Init({});
  }
  if (!HasCharacters()) return;
  heroesCanvasContainer->Init(characters, {.loadType = HeroesCanvasContainer::LoadTypes::ByArrayOrder,
                                           .forceRecreate = true,
                                           .livingCharactersSerialIds = livingCharactersSerialIds});
  // A celebration shows the heroes who were there, not places to fill.
  for (size_t i = 0; i < heroesCanvasContainer->loadAvatars.size(); ++i) {
    if (heroesCanvasContainer->loadAvatars[i]) {
      heroesCanvasContainer->loadAvatars[i]->Object().SetActive(i < characters.size());
    }
  }
}

void ReasonBattleWon::InitCharacterViews() {
  // Bars stand under heroes who gained something; the others only cheer.
  const size_t count = std::min(heroesCanvasContainer->loadAvatars.size(), characterViews.size());
  for (size_t i = 0; i < count; ++i) {
    // The test looks at the gains as a whole and not at one hero's entry: three heroes with a
    // single entry between them get three bars.
    const bool shown = i < characters.size() && !rewardGainedPerCharacter.empty();
    characterViews[i]->Object().SetActive(shown);
    characterViews[i]->Init(shown ? heroesCanvasContainer->loadAvatars[i]->GetCharacter() : Ref<Character>());
  }
  // Each gain pops up at its hero's side: a full row stands aside by half of one, so that the last hero's gain stays
  // on the screen, and a shorter one stays in the middle.
  const bool full = !rewardGainedPerCharacter.empty() && characters.size() >= heroesCanvasContainer->loadAvatars.size();
  const Insets room{.right = full ? FULL_ROW_ROOM : 0};
  // The heroes' row and the bars' row take the same padding, or the bars would no longer stand
  // under their heroes. A row that is not full gets zero, which clears the room left by an earlier
  // full one.
  if (const auto row = heroesCanvasContainer->Object().Get<engine::LayoutGroup>()) row->SetPadding(room);
  if (characterViews.empty() || !characterViews.front()->Object().Parent()) return;
  if (const auto row = characterViews.front()->Object().Parent()->Get<engine::LayoutGroup>()) row->SetPadding(room);
}

// Visits the active slots whose hero is alive and tells the visitor whether that hero survived the
// battle. A living hero missing from the survivors list is still visited, with survived false, so
// each visitor decides what to do with it.
template <class Visit>
void ReasonBattleWon::ForEachLivingSlot(const Visit& visit) const {
  for (const auto& slot : heroesCanvasContainer->loadAvatars) {
    if (!slot || !slot->Object().IsActive()) continue;
    const Ref<Character> hero = slot->GetCharacter();
    if (!hero || !hero->IsAlive()) continue;
    const bool survived =
        !livingCharactersSerialIds ||
        std::ranges::find(*livingCharactersSerialIds, hero->SerialId()) != livingCharactersSerialIds->end();
    visit(*slot, *hero, survived);
  }
}

void ReasonBattleWon::RewardAccepted() {
  if (!HasCharacters()) return;
  ForEachLivingSlot([](LoadCharacterAvatar& slot, const Character& /*hero*/, bool survived) {
    if (!survived) return;
    // A slot may have no animations, in which case its hero just does not cheer.
    if (const Weak<HeroAnimations> animations = slot.Animations()) animations->HeroVictoryAnimation();
  });
  for (const auto& view : characterViews) {
    // Bars hold Character objects of their own, so the gains are matched by serial id rather than
    // by object.
    const Ref<Character>& hero = view->GetCharacter();
    if (!hero) continue;
    const auto gained = rewardGainedPerCharacter.find(hero->SerialId());
    // All bars get the same delay, so they start together.
    if (gained != rewardGainedPerCharacter.end()) view->AnimateRewards(gained->second, characterViewAnimationDelay);
  }
}

// Replaces the base's Load without calling it, so the bars stay hidden and the gains appear as
// popups on the avatars.
void ReasonVictory::Load(const VictoryPresentation::Reason& reason) {
  LoadVictory(reason.heroPlayer, reason.victoryRewards, reason.livingSerialIds, reason.characters);
  ShowHeroes();
}

void ReasonVictory::LoadDefaultVictory() {
  for (const auto& view : characterViews) view->ShowXp(false);
}

void ReasonVictory::LoadVictory(const Ref<Player>& player, const VictoryPresentation::Rewards& rewards,
                                std::optional<std::vector<int32_t>> survivors, VictoryPresentation::Characters heroes) {
  LoadDefaultVictory();
  int32_t experience = 0;
  // Only the first experience reward counts, and none at all means 0.
  if (const auto xp = std::ranges::find(rewards, RewardType::xp, [](const auto& r) { return r->rewardType; });
      xp != rewards.end()) {
    experience = (*xp)->amount;
  }
  bonusGold = 0;
  if (const auto gold =
          std::ranges::find_if(rewards, [](const auto& r) { return r->rewardType == RewardType::gold && r->isBonus; });
      gold != rewards.end()) {
    bonusGold = (*gold)->amount;
  }
  if (heroes.empty() && player) heroes = player->Party();
  // The share is worked out from the player's party and the survivors, not from the heroes shown.
  // It must come before the survivors are moved into LoadReward below.
  xpPerChar = player ? Player::CalculateExperiencePerChar(experience, player->Party(), survivors) : 0;
  bonusXP = 0;
  // The gains are left empty, because here each hero gets the same share, kept in xpPerChar.
  LoadReward(std::move(heroes), {}, std::move(survivors));
}

void ReasonVictory::RewardAccepted() {
  ForEachLivingSlot([this](LoadCharacterAvatar& slot, const Character& hero, bool survived) {
    if (survived) {
      if (const Weak<HeroAnimations> animations = slot.Animations()) animations->HeroVictoryAnimation();
      // Heroes who no longer gain experience cheer without a popup.
      if (xpPerChar > 0 && hero.ShouldGainXP()) {
        QuickRewardCell::LoadQuickRewardForHeroes(MakeRef<PlayerReward>(RewardType::xp, xpPerChar), slot.Object(),
                                                  XP_POSITION, true);
        if (bonusXP > 0) {
          const auto bonus = MakeRef<PlayerReward>(RewardType::xp, bonusXP);
          bonus->isBonus = true;
          QuickRewardCell::LoadQuickRewardForHeroes(bonus, slot.Object(), BONUS_XP_POSITION, true);
        }
      }
    }
    // One hero whose gift raised the gold says by how much.
    if (bonusGold <= 0) return;
    const auto effect = hero.GetOverworldEffectsOfType(StatModifierTypes::BattleGoldCollect);
    if (!effect) return;
    const Weak<QuickRewardCell> alert =
        QuickRewardCell::LoadQuickReward(MakeRef<PlayerReward>(RewardType::gold, bonusGold), slot.Object(),
                                         slot.Object().WorldPosition() + GOLD_ALERT_OFFSET, true, false);
    alert->ShowSpriteAndText("", GameColors::CommonColorPalette::GOLD, Format("+{0}%", effect->power),
                             Color(0, 0, 0, 1));
    // Zeroing the amount makes the remaining slots return early, so a single hero shows the alert,
    // and accepting again does not repeat it.
    bonusGold = 0;
  });
}

void ReasonRavezezo::Bind(Binder& b) {
  ReasonBattleWon::Bind(b);
  b("leftButton", leftButton);
  b("rightButton", rightButton);
  b("PlayAgainPressed", &ReasonRavezezo::PlayAgainPressed);
  b("NextLevelPressed", &ReasonRavezezo::NextLevelPressed);
}

void ReasonRavezezo::Load(const VictoryPresentation::Reason& reason) {
  ReasonBattleWon::Load(reason);
  SetPlayAgainButton(reason.onPlayAgain);
  SetNextLevelButton(reason.hasNextLevel, reason.onNextLevel);
  // Without a tome class the top bar is left alone.
  if (reason.tomeClass) SetTopPanel(*reason.tomeClass);
}

void ReasonRavezezo::SetTopPanel(TomeClass tomeClass) {
  // The bar of the scene beneath, which the overlay would cover: it is brought over the overlay while it shows.
  const Weak<MapScreensManager> screens = MapScreensManager::NullableInstance();
  // Without a screens manager the bar is searched for in the scene itself; if neither has one,
  // nothing is shown.
  topPanel = screens ? screens->TopBar() : GetScene().Root().GetInChildren<TopPanel>();
  if (!topPanel) return;
  // A state from an earlier call is taken off first, so this view holds one state at most and
  // OnDisabled has just that one to remove.
  if (topPanelState) topPanel->RemoveState(*topPanelState);
  const Weak<Canvas> overlay = Object().GetInParents<Canvas>();
  // The sorting order is one above the overlay's canvas: an overlay at 10 puts the bar at 11.
  topPanelState =
      topPanel->ShowState({.ltrPanel = TomeCurrencyBarHelper::GetCurrenciesListForTomeClass(tomeClass, false),
                           .showProfile = false,
                           .sortingOrder = overlay ? overlay->SortingOrder() + 1 : 0,
                           .ltrShouldHidePlusSign = true});
}

void ReasonRavezezo::OnDisabled() {
  ReasonBattleWon::OnDisabled();
  // The bar belongs to the scene beneath, so the state is handed back when this view is disabled;
  // the reset keeps it from being removed twice.
  if (topPanel && topPanelState) topPanel->RemoveState(*topPanelState);
  topPanelState.reset();
}

void ReasonRavezezo::SetPlayAgainButton(std::function<void()> action) {
  leftButton->SetText("PLAY AGAIN");
  onPlayAgain = std::move(action);
}

void ReasonRavezezo::SetNextLevelButton(bool hasNextLevel, std::function<void()> action) {
  rightButton->SetText("NEXT LEVEL");
  rightButton->Object().SetActive(hasNextLevel);
  // Without a next level the action is dropped along with the hidden button.
  onNextLevel = hasNextLevel ? std::move(action) : std::function<void()>{};
}

// The won level's screen closes, its rewards collected, before the next battle is offered in its place.
void ReasonRavezezo::CloseAndThen(std::function<void()> action) {
  // Without an enclosing victory screen there is nothing to close, and the action still runs.
  if (const Weak<VictoryAnimationManager> screen = Object().GetInParents<VictoryAnimationManager>())
    screen->HandleBackPressed();
  // The action is a copy passed by value, so calling it does not depend on this view's members
  // once the screen has closed.
  if (action) action();
}

void ReasonRavezezo::PlayAgainPressed() { CloseAndThen(onPlayAgain); }

void ReasonRavezezo::NextLevelPressed() { CloseAndThen(onNextLevel); }

void ReasonDedOvo::Bind(Binder& b) {
  ReasonBattleWon::Bind(b);
  b("scoreChangeContainer", scoreChangeContainer);
  b("scoreText", scoreText);
  b("changeText", changeText);
  b.Optional("scoreChangeView", scoreChangeView);
}

void ReasonDedOvo::Load(const VictoryPresentation::Reason& reason) {
  ReasonBattleWon::Load(reason);
  SetDisplay(reason.scoreChange);
}

// The plain numbers are filled in first and stay as the fallback. They give way to the tier view
// only when that view is bound and the service has tiers.
void ReasonDedOvo::SetDisplay(int32_t scoreChange) {
  scoreChangeContainer->SetActive(true);
  // The service already holds the score after the battle.
  const IDedOvoStatsService* stats = dedOvoStatsService.TryGet();
  scoreText->Object().SetActive(stats != nullptr);
  if (stats) scoreText->SetText(Format("{0:n0}", stats->Score()));
  // A negative number brings its own minus sign, so only the plus is added. Zero counts as a gain
  // and reads "+0" in green.
  changeText->SetText(scoreChange >= 0 ? "+" + std::to_string(scoreChange) : std::to_string(scoreChange));
  changeText->SetColor(scoreChange >= 0 ? Color{0.48f, 0.81f, 0.14f, 1} : Color{0.88f, 0.28f, 0.24f, 1});
  // With the cycle's tiers the change is counted tier by tier in place of the plain numbers.
  if (!scoreChangeView) return;
  // The tier view is hidden until it has data, so the early return below leaves nothing of an
  // earlier battle on it.
  scoreChangeView->SetActive(false);
  const std::vector<TierModel> tiers = stats ? stats->Tiers() : std::vector<TierModel>();
  if (tiers.empty()) return;
  // The score before the battle is worked back from the current one: 1250 after a gain of 30
  // starts at 1220. Tiers can only come from the service, so it is present here.
  scoreChangeView->Init(VamScoreChangeViewModel(tiers, stats->Score() - scoreChange, scoreChange));
  scoreChangeContainer->SetActive(false);
  scoreChangeView->SetActive(true);
}

void ReasonLeagueRanking::Bind(Binder& b) {
  ReasonBase::Bind(b);
  b("cloudsEffect", cloudsEffect);
  b("arenaImage", arenaImage);
}

// The ranks are not read from the reason: they come from the group info that the other overload
// stores.
void ReasonLeagueRanking::Load(const VictoryPresentation::Reason& /*reason*/) { SetInfo(groupInfo.oldRank, false); }

void ReasonLeagueRanking::Load(const std::string& league, const ArenaMessageGroupInfo& info) {
  // An empty league name falls back to the forest arena instead of being parsed.
  arenaType = league.empty() ? ArenaTypes::ForestArena : ArenaLeague::ArenaTypeFromLeagueName(league);
  groupInfo = info;
  SetInfo(groupInfo.oldRank, false);
}

void ReasonLeagueRanking::SetInfo(const GroupInfo& rank, bool showClouds) {
  arenaImage->SetSprite("icons/items/medal@" + ToLower(ToString(rank.tier)));
  // Higher tiers get a larger medal, growing by 0.15 with the tier's number: 0 gives a scale of
  // 0.8 and 2 gives 1.1.
  const float scale = static_cast<float>(static_cast<int32_t>(rank.tier)) * 0.15f + 0.8f;
  arenaImage->Object().SetScale({scale, scale});
  cloudsEffect->SetActive(showClouds);
}

// The old rank set by Load stays for one more second, then the new one replaces it together with
// the clouds.
void ReasonLeagueRanking::RewardAccepted() { StartRoutine(ShowNewRank()); }

Task<> ReasonLeagueRanking::ShowNewRank() {
  co_await WaitSeconds(1);
  SetInfo(groupInfo.newRank, true);
}

}  // namespace velmora
