#pragma once

#include <deque>

#include "core/async/task.h"
#include "screens/shop/summons/tavern_view_model.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/stack/modal_popup.h"

namespace velmora {

namespace engine {
class RecyclingList;
class Slider;
}  // namespace engine

class BackgroundsManager;
class BigActionButton;
class CharacterAlertDialog;
class HeroOrbsSlider;
class IAdsManager;
class ILocalPlayerProvider;
class ISummonCurrencyHelper;
class ICharacterCardUIController;
class LoadCharacterAvatar;
class SummonAnimationManager;
class SummonStatsDialog;
class SummonTokensCounter;
class TextTimerVisuals;
class TopPanelController;
class ISummonStatsDialogViewModel;
enum class AdsResult : int32_t;

// One hero of the summon screen's line-up: the hero, its rarity and name, its orbs when it is recruited from them,
// and for the featured hero its countdown and the way to its guarantee.
class TavernItem : public Component {
 public:
  void Bind(Binder& b) override;
  void LoadCharacter(Ref<Character> hero, Ref<SummonInstanceData> summon);
  void Refresh();
  void itemClicked();
  const Ref<Character>& Hero() const { return hero; }
  Weak<LoadCharacterAvatar> Avatar() const { return avatar; }
  // Raised the taller rows of the zig-zag.
  void SetRaised(bool raised);

  Event<Ref<Character>, bool> onItemClicked;
  Event<> onMercyInfoClicked;

 private:
  Weak<LoadCharacterAvatar> avatar;
  Weak<SceneObject> stand;
  Weak<Text> nameText, rarityText, featuredNameText, guaranteeText;
  Weak<Image> orbImage;
  Weak<HeroOrbsSlider> fragmentProgress;
  std::vector<Weak<SceneObject>> featuredShowObjects, featuredHideObjects;
  Weak<TextTimerVisuals> featuredTimer;
  Weak<engine::Slider> guaranteeSlider;
  Weak<SceneObject> guaranteeContainer;
  Weak<Button> mercyInfoButton, itemButton;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Ref<Character> hero;
  Ref<SummonInstanceData> summon;
  Subscriptions heardOfMercyButton{*this, Subscriptions::Until::Destroyed};
};

// The summon screen: one summon, its line-up, and its single and multi summons paid by a free summon, its brew, an
// advert or diamonds. Everything drawn is granted at once; the reveals follow one by one.
class TavernManager : public ModalPopup, public ITavernScreenView {
 public:
  using ButtonState = TavernButtonState;

  static constexpr float ITEM_WIDTH = 180;
  static constexpr float RAISED_ROW_HEIGHT = 140;

  void Bind(Binder& b) override;
  std::string AnalyticsName() const override { return "Summon"; }

  void InitWithSummon(Ref<SummonInstanceData> summon) override { viewModel->SetSummon(std::move(summon)); }
  void ReloadScreenData() override;
  void FullReloadScreen();
  void RefreshFractionalHeroes();
  void BackgroundTapped() override;

  void SingleSummonPressed();
  void MultiSummonPressed();
  void StatsPressed() { ShowStats(true); }
  void ShowStats(bool shouldShowChance);

  TavernViewModel& ViewModel() { return *viewModel; }
  // Draws granted whose reveal has not been dismissed yet.
  size_t PendingReveals() const { return pendingReveals.size(); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void Update() override;

 private:
  void RefreshButtons();
  void RefreshLimitTimer();
  void RebuildLineUp();
  void FillItem(TavernItem& item, int32_t index);
  void OpenHeroCard(const Ref<Character>& hero);
  void ItemClicked(const Ref<Character>& hero, bool) { OpenHeroCard(hero); }
  void MercyInfoClicked() { ShowStats(false); }
  void Summon(int32_t count, SummonPayment payment, RewardedAdSummons rewardedAd = RewardedAdSummons::NA);
  void ProposeDiamonds(int32_t cost, int32_t draws);
  void AdResult(AdsResult result);
  void RevealNext();
  void OnRevealDismissed(const Ref<PlayerReward>& reward, int32_t summonNumber);
  Task<> PlayIntro();
  SpriteRef CurrencySprite() const;

  Inject<TavernViewModel> viewModel;
  Inject<IAdsManager> ads;
  Inject<IPlayerSummonManager> summonManager;
  Inject<ICharacterCardUIController> characterCard;
  Inject<IAnalyticsManager> analytics;
  Inject<IPlayerViewingContextManager> viewingContexts;
  Inject<ISummonCurrencyHelper> currencyHelper;

  Weak<engine::RecyclingList> lineUp;
  Weak<BigActionButton> singleSummonButton, multiSummonButton;
  Weak<SummonTokensCounter> tokensCounter;
  Weak<TopPanelController> topPanelController;
  Weak<TextTimerVisuals> limitTimer;
  Weak<Image> limitTimerImage;
  Weak<Text> titleText, descriptionText, disclaimerText;
  Weak<BackgroundsManager> sceneryBackground;
  Weak<SummonStatsDialog> statsDialog;
  Weak<SummonAnimationManager> summonAnimation;
  Weak<CharacterAlertDialog> alertDialog;

  std::vector<Ref<Character>> tavernHeroes;
  std::deque<SummonDraw> pendingReveals;
  Ref<ISummonStatsDialogViewModel> chancesViewModel, mercyViewModel;
  Ref<SummonInstanceData> statsSummon;
  bool isWalking = false;
  bool introPlaying = false;
  float lastScrollPosition = 0;
};

}  // namespace velmora
