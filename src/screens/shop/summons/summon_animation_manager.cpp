/*
 * Plays the reveal of one drawn reward. PrepareSummonAnimation picks one of three layouts, fills
 * the widgets and restarts the animator; the reveal, skip and collect calls then move that
 * animation along. AnimationFinished reports the end of the draw through OnDismissed, reached
 * either straight from the collect button, when more draws follow, or from OnDisabled, when the
 * screen closes. The same screen serves a whole multi summon, so each preparation has to overwrite
 * what the draw before it left.
 */
#include "screens/shop/summons/summon_animation_manager.h"

#include "core/text/format.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/data_loader.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/services/audio/i_audio_manager.h"
#include "game/shop/summons/summon_scenery.h"
#include "screens/figures/hero_animations.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/sliders/hero_orbs_slider.h"
#include "screens/ui/sprites/sprite_widgets.h"

namespace velmora {

namespace {

using namespace GameConsts::Summon;

// Parameters of the animator: an integer that selects the layout by the value of AnimationType,
// and two triggers. The names have to match those in the animator itself.
constexpr char ANIMATION_TYPE[] = "AnimationType";
constexpr char REVEALED[] = "Revealed";
constexpr char SKIP_REQUESTED[] = "SkipRequested";
// The state that the animator rests in once the reveal has played.
constexpr char SHOWN_TAG[] = "Shown";

}  // namespace

void SummonAnimationManager::Bind(Binder& b) {
  PresentableScreen::Bind(b);
  b("animator", animator);
  b("backgroundsManager", backgroundsManager);
  b("rarityLabel", rarityLabel);
  b("actionButtonTitleText", actionButtonTitleText);
  b("glowImages", glowImages);
  b("summonCounterText", summonCounterText);
  b("collectButton", collectButton);
  b("newStamp", newStamp);
  b.Optional("sfxObjects", sfxObjects);
  b("rewardImage", rewardImage);
  b("rewardTitleText", rewardTitleText);
  b("rewardCountText", rewardCountText);
  b("orbSlider", orbSlider);
  b("heroContainer", heroContainer);
  b("heroTitleText", heroTitleText);
  b("heroDescriptionText", heroDescriptionText);
  b("heroContent", heroContent);
  b("rewardContent", rewardContent);
  // The header gives this colour a default of white, so a template may leave it out.
  b.Optional("genericHighlightColor", genericHighlightColor);
  b("AnimateHero", &SummonAnimationManager::AnimateHero);
  b("SkipRequested", &SummonAnimationManager::SkipRequested);
  b("CollectPressed", &SummonAnimationManager::CollectPressed);
}

void SummonAnimationManager::PrepareSummonAnimation(const SummonConfigData& config, Ref<PlayerReward> rewardToShow,
                                                    int32_t summonNumber, bool isNewHero) {
  currentSummonNumber = summonNumber;
  // A number of -1 marks a summon outside a series, which closes at once. With amountOfMultiSummon
  // at 10, draws 1 to 9 leave the screen open and draw 10 closes it.
  closesOnCollect = summonNumber == -1 || summonNumber == config.amountOfMultiSummon;
  reward = std::move(rewardToShow);
  awaitingDismissal = true;
  animationType = reward->rewardType == RewardType::evoItem ? AnimationType::Orbs
                  : reward->rewardType == RewardType::hero  ? AnimationType::Hero
                                                            : AnimationType::GenericReward;
  // The lookup runs for every reward, but its result counts only for heroes and orbs, where itemId
  // is the id of a character.
  const Ref<CharacterBaseData> hero = DataLoader::GetCharactersBaseDataByID(reward->itemId);
  // A hero or orbs without character data fall back to the generic layout. From here on, the Hero
  // and Orbs types imply that hero is not null, and the rarity, scenery and text code below relies
  // on that.
  if (animationType != AnimationType::GenericReward && !hero) animationType = AnimationType::GenericReward;

  if (animationType == AnimationType::GenericReward) {
    for (const auto& glow : glowImages) glow->SetColor(genericHighlightColor);
    backgroundsManager->ShowBackground(BattleScenery::ForestArenaTower, PropTypes::Empty, true, 0, false);
  } else {
    const Color rarityColor = GameColors::CommonColorPalette::ColorForRarity(hero->charValue);
    for (const auto& glow : glowImages) glow->SetColor(rarityColor.WithAlpha(ANIMATION_GLOW_ALPHA));
    backgroundsManager->ShowBackground(SummonScenery::ForFaction(hero->faction, seasonManager.TryGet()),
                                       PropTypes::Empty, true, 0, false);
  }
  // Takes away the hero of the draw before, so that it can't linger behind orbs or a generic
  // reward. The Hero case loads its own figure further down.
  heroContainer->LoadAvatar(nullptr);

  summonCounterText->Object().SetActive(summonNumber != -1);
  if (summonNumber != -1) summonCounterText->SetText(Format(SUMMON_COUNTER, summonNumber, config.amountOfMultiSummon));
  newStamp->SetActive(isNewHero);
  // Having no audio manager counts as sound effects being off.
  const bool allowSfx = audioManager && audioManager->AllowSfx();
  for (const auto& sfx : sfxObjects) sfx->SetActive(allowSfx);

  // Every switch below is set in both directions, since the draw before may have used another
  // layout: a hero can follow orbs, and orbs a hero.
  const bool isHero = animationType == AnimationType::Hero;
  heroContent->SetActive(isHero);
  rewardContent->SetActive(!isHero);
  heroTitleText->Object().SetActive(isHero);
  heroDescriptionText->Object().SetActive(isHero);
  rewardTitleText->Object().SetActive(!isHero);
  // Only the hero layout is settled here; the two other cases below switch the slider themselves.
  if (isHero) orbSlider->Object().SetActive(false);
  switch (animationType) {
    case AnimationType::Hero:
      LoadHero(reward);
      rarityLabel->Object().SetActive(true);
      rarityLabel->Refresh(hero->charValue);
      heroTitleText->SetText(hero->displayName);
      heroDescriptionText->SetText(hero->description);
      actionButtonTitleText->SetText(SUMMON_ANIMATION_ACTION_BUTTON_RECRUIT);
      break;
    case AnimationType::Orbs:
      LoadRewardIcon(*reward);
      rarityLabel->Object().SetActive(true);
      rarityLabel->Refresh(hero->charValue);
      rewardTitleText->SetText(SUMMON_ANIMATION_ORBS_TITLE(hero->displayName));
      rewardCountText->SetText(Format("{0}", reward->amount));
      orbSlider->Object().SetActive(true);
      orbSlider->Init(LocalPlayer(), reward->itemId, nullptr, reward->amount);
      actionButtonTitleText->SetText(SUMMON_ANIMATION_ACTION_BUTTON_COLLECT);
      break;
    case AnimationType::GenericReward:
      LoadRewardIcon(*reward);
      rarityLabel->Object().SetActive(false);
      rewardTitleText->SetText(reward->NameWithoutQuantity());
      rewardCountText->SetText(Format("{0}", reward->amount));
      orbSlider->Object().SetActive(false);
      actionButtonTitleText->SetText(SUMMON_ANIMATION_ACTION_BUTTON_COLLECT);
      break;
  }
  // Comes last, when the type and the widgets are final, so that the animation doesn't start over
  // the contents of the draw before.
  RestartAnimation();
}

void SummonAnimationManager::LoadHero(const Ref<PlayerReward>& shown) {
  const Ref<Character> hero = MakeRef<Character>(shown->itemId, 1);
  // HERO_SCALE is a percentage: 240 / 100 gives a scale of 2.4. The constant is a float, so the
  // division keeps its fraction.
  heroContainer->LoadAvatar(hero, {.avatarScale = HERO_SCALE / 100,
                                   .forceRecreate = true,
                                   .showHero = true,
                                   .shouldLookRight = true,
                                   .shouldShowHP = false,
                                   .shouldShowClassWithLevel = false,
                                   .cardState = CardStates::ViewAndManage});
}

void SummonAnimationManager::LoadRewardIcon(const PlayerReward& shown) {
  const std::string sprite = RewardUtils::RewardToSprite(shown);
  if (!sprite.empty()) rewardImage->SetSprite(sprite);
}

// Moves the animator on to the revealed part and lets the figure celebrate. Orbs and generic
// rewards have no figure in the container, so for them only the trigger matters.
void SummonAnimationManager::AnimateHero() {
  if (animator) animator->SetTrigger(REVEALED);
  if (const Weak<HeroAnimations> figure = heroContainer->Animations()) figure->HeroCelebrateAnimation();
}

void SummonAnimationManager::SkipRequested() {
  if (animator) animator->SetTrigger(SKIP_REQUESTED);
}

// Both branches end in AnimationFinished: closing gets there through OnDisabled, the other calls
// it directly and leaves the screen up for the next preparation.
void SummonAnimationManager::CollectPressed() {
  if (closesOnCollect) {
    OnCollectWithDisableAnimation();
  } else {
    OnCollectWithoutDisableAnimation();
  }
}

// While the reveal is still playing, going back only skips ahead and refuses to close, so the
// player gets to see the reward. Once the animator rests in the tagged state, the screen may
// close.
bool SummonAnimationManager::OnBackCloseAttempt() {
  if (animator && animator->StateTag() == SHOWN_TAG) return true;
  SkipRequested();
  return false;
}

void SummonAnimationManager::RestartAnimation() {
  if (!animator) return;
  animator->SetInteger(ANIMATION_TYPE, static_cast<int>(animationType));
  // A trigger stays set until the animator uses it. A skip or reveal left over from the draw
  // before would otherwise fire in the new animation.
  animator->ResetTrigger(SKIP_REQUESTED);
  animator->ResetTrigger(REVEALED);
  // An inactive screen is not reset here; OnEnabled calls this method again when it is shown,
  // which covers a draw prepared beforehand.
  if (Object().IsActive()) animator->Reset();
}

void SummonAnimationManager::AnimationFinished() {
  // Collecting a draw and then closing the screen both lead here. The second call finds the flag
  // cleared and reports nothing.
  if (!awaitingDismissal) return;
  // Cleared before the event goes out, because a listener may prepare the next draw from inside
  // it. That sets the flag again, and clearing it afterwards would lose the dismissal of the new
  // draw.
  awaitingDismissal = false;
  if (audioManager) audioManager->SetTemporaryMuteMusic(false);
  OnDismissed(reward, currentSummonNumber);
}

void SummonAnimationManager::OnEnabled() {
  PresentableScreen::OnEnabled();
  RestartAnimation();
  if (audioManager) audioManager->SetTemporaryMuteMusic(true);
}

void SummonAnimationManager::OnDisabled() {
  PresentableScreen::OnDisabled();
  AnimationFinished();
}

}  // namespace velmora
