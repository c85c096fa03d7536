#include "screens/shop/summons/summon_list.h"

#include <algorithm>

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/random/game_random.h"
#include "core/text/format.h"
#include "game/data/consts/item_consts.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/summons/summon_config_data.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/rewards/records/reward_utils.h"
#include "game/rewards/stages/immutable_player_reward.h"
#include "game/save/summons/featured_hero_event_data.h"
#include "game/save/summons/featured_hero_event_dto.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/session/i_local_player_provider.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_definitions.h"
#include "screens/shop/summons/viewing_context_scope.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

namespace {

using namespace GameConsts::Summon;

Ref<Character> DisplayHero(int32_t heroId, const Ref<Player>& player) {
  return MakeRef<Character>(heroId, 1, player ? Weak<IPlayer>(player.Get()) : Weak<IPlayer>{}, 1, 0);
}

}  // namespace

// The brew counter.

void SummonTokensCounter::Bind(Binder& b) {
  b("counterText", counterText);
  b("currencyIcon", currencyIcon);
}

void SummonTokensCounter::Setup(int32_t currentAmount, int32_t summonCost, int32_t currencyId) {
  SetActive(summonCost > 1);
  if (summonCost <= 1) return;
  counterText->SetText(Format("{0}/{1}", currentAmount, summonCost));
  if (const auto item =
          GameConsts::Items::GetConsumableItemByIdAndType(currencyId, PurchaseableItemTypes::Collectible)) {
    if (const std::string sprite = RewardUtils::ItemToSprite(*item); !sprite.empty()) currencyIcon->SetSprite(sprite);
  }
}

// One entry.

SummonListItemViewModel::SummonListItemViewModel(Ref<SummonInstanceData> summon, IPlayerSummonManager& summons,
                                                 const SummonDefinitions& definitions, ILocalPlayerProvider& players,
                                                 IPlayerViewingContextManager* viewingContexts)
    : summonData(std::move(summon)), summonManager(summons) {
  const SummonConfigData& config = *summonData->config;
  title = config.displayName;
  description = config.descriptionText;
  background = config.backgroundsScenery;
  outlineShadowAndTimerTint = config.outlineShadowAndTimerTint;
  iconSprite = definitions.SafelyGetIcon(config.iconSpriteIndex);
  timerLeftText = config.HasTimeLimit() ? TIMER_ENDS : TIMER_FREE_SUMMON;
  const ViewingContextScope context(viewingContexts, PlayerViewingContextSource::SummonListItemViewModel,
                                    PushMode::PushIgnoringLock);
  const Ref<Player> player = players.LocalPlayer();
  ChooseDisplayHeroes(player);
  if (ShouldShowFeatured())
    featuredHeroCharacter = DisplayHero(summonData->featuredHeroEventData->selectedHeroId, player);
}

void SummonListItemViewModel::ChooseDisplayHeroes(const Ref<Player>& player) {
  const SummonConfigData& config = *summonData->config;
  if (!config.predefinedDisplayCharacters.empty()) {
    for (size_t i = 0; i < charactersToDisplay.size() && i < config.predefinedDisplayCharacters.size(); ++i)
      charactersToDisplay[i] = DisplayHero(config.predefinedDisplayCharacters[i], player);
    return;
  }
  std::vector<ImmutablePlayerReward> rewards = summonManager.GetPresentableRewards(*summonData);
  if (rewards.empty()) {
    VortisanLogger::LogReportedError("Couldn't find heroes in summon config (" + config.displayName + ")");
    return;
  }
  for (Ref<Character>& slot : charactersToDisplay) {
    const auto index = static_cast<size_t>(GameRandom::NextIntInRange(0, static_cast<int32_t>(rewards.size()) - 1));
    const Ref<Character> hero = rewards[index].CharacterOrEvo();
    if (!hero) continue;
    slot = DisplayHero(hero->BaseId(), player);
    // Heroes repeat only once a single entry is left.
    if (rewards.size() > 1) rewards.erase(rewards.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

bool SummonListItemViewModel::ShouldEnableSummonTutorialTag() const {
  return summonData->config->fixedId == HERO_SUMMON_FIXED_ID;
}

bool SummonListItemViewModel::HasEnoughToSummon() const {
  return summonManager.HasEnoughForSummon(*summonData->config);
}

bool SummonListItemViewModel::HasWatchAdSummon() const { return summonManager.HasWatchAdSummon(*summonData->config); }

bool SummonListItemViewModel::ShouldShowNotification() const {
  return summonData->HasFreeSummonReady() || HasEnoughToSummon() || HasWatchAdSummon();
}

bool SummonListItemViewModel::ShouldShowFreeSummonTimer() const {
  return summonData->config->HasFreeSummon() && !summonData->HasFreeSummonReady();
}

bool SummonListItemViewModel::ShouldShowLimitTimer() const { return summonData->config->HasTimeLimit(); }

int64_t SummonListItemViewModel::TimerRefreshMethod() const {
  if (!HasTimer()) return 0;
  if (ShouldShowLimitTimer()) return std::max<int64_t>(0, summonData->TimeUntilLimitExpires());
  return std::max<int64_t>(0, summonData->TimerUntilFreeSummonIsReady());
}

bool SummonListItemViewModel::ShouldShowFeatured() const { return summonData->HasActiveEvent(); }

int64_t SummonListItemViewModel::FeaturedHeroTimerRefreshMethod() const {
  return ShouldShowFeatured() ? std::max<int64_t>(0, summonData->featuredHeroEventData->TimeUntilExpires()) : 0;
}

std::string SummonListItemViewModel::FeaturedHeroOfferText() const {
  if (!summonData->featuredHeroEventData) return "";
  return GameConsts::FeaturedHero::OfferText(summonData->featuredHeroEventData->eventDto->featured.weightMultiplier);
}

SummonPanelState SummonListItemViewModel::GetPanelState() const {
  if (ShouldShowFeatured()) return PanelState::FeaturedHero;
  if (summonData->config->predefinedCharactersDisplayMode == PredefinedCharactersDisplayMode::Single)
    return PanelState::HighlightedHero;
  return PanelState::Regular;
}

void SummonListItemViewModel::TimerExpiredMethod() {
  if (summonData->config->HasTimeLimit()) OnLimitTimerExpired(summonData);
}

// The list.

void SummonListViewModel::Init(const std::vector<Ref<SummonInstanceData>>& summons) {
  shown.clear();
  for (const Ref<SummonInstanceData>& summon : summons) {
    if (!summon->config) continue;
    if (summon->config->HasTimeLimit() && summon->TimeUntilLimitExpires() < 1) continue;
    shown.push_back(summon);
  }
  StableSort(shown, [](const Ref<SummonInstanceData>& x, const Ref<SummonInstanceData>& y) {
    const bool xLimited = x->config->HasTimeLimit();
    const bool yLimited = y->config->HasTimeLimit();
    if (xLimited != yLimited) return xLimited;
    if (!xLimited) return x->config->sortingOrder < y->config->sortingOrder;
    return x->TimeUntilLimitExpires() < y->TimeUntilLimitExpires();
  });
  OnRefresh();
}

void SummonListViewModel::OnItemSelected(const Ref<SummonInstanceData>& summon) {
  if (tavernUIController) tavernUIController->ShowTavern(summon);
}

void SummonListViewModel::OnLimitTimerExpired(const Ref<SummonInstanceData>& summon) {
  std::erase(shown, summon);
  OnRefresh();
}

// One entry's view.

void SummonListItemView::Bind(Binder& b) {
  b("titleText", titleText);
  b("descriptionText", descriptionText);
  b("iconImage", iconImage);
  b("notificationMark", notificationMark);
  b("timerContainer", timerContainer);
  b("timer", timer);
  b("avatars", avatars);
  b("mainButton", mainButton);
  b("panelBackground", panelBackground);
  b("outlineImage", outlineImage);
  b("timerImage", timerImage);
  b.Optional("tutorialTag", tutorialTag);
  b("highlightedAvatar", highlightedAvatar);
  b("featuredAvatar", featuredAvatar);
  b("featuredTimer", featuredTimer);
  b("featuredNameText", featuredNameText);
  b("featuredOfferText", featuredOfferText);
  b("regularObjects", regularObjects);
  b("featuredObjects", featuredObjects);
  b("highlightedObjects", highlightedObjects);
}

void SummonListItemView::Init(Ref<SummonListItemViewModel> model) {
  viewModel = std::move(model);
  panelBackground->ShowBackground(viewModel->background, PropTypes::Empty, true, 0, false);
  outlineImage->SetColor(viewModel->outlineShadowAndTimerTint);
  timerImage->SetColor(viewModel->outlineShadowAndTimerTint);
  mainButton->onClick.RemoveAll(this);
  mainButton->onClick.Add(this, [this] {
    if (viewModel) viewModel->MainButtonClicked();
  });
  Refresh();
  if (tutorialTag) tutorialTag->SetActive(viewModel->ShouldEnableSummonTutorialTag());
}

void SummonListItemView::Refresh() {
  if (!viewModel) return;
  titleText->SetText(viewModel->title);
  descriptionText->SetText(viewModel->description);
  notificationMark->SetActive(viewModel->ShouldShowNotification());
  timerContainer->SetActive(viewModel->ShouldShowTimer());
  if (!viewModel->iconSprite.empty()) iconImage->SetSprite(viewModel->iconSprite);
  if (viewModel->ShouldShowTimer()) {
    const Weak<SummonListItemViewModel> model = viewModel;
    timer->SetRefreshMethod([model] { return model ? model->TimerRefreshMethod() : 0; }, true,
                            [this] {
                              const Ref<SummonListItemViewModel> keep = viewModel;
                              keep->TimerExpiredMethod();
                              if (viewModel == keep) Refresh();
                            },
                            viewModel->timerLeftText + " {time}");
  }
  for (size_t i = 0; i < avatars.size(); ++i) {
    LoadAvatar(avatars[i], i < viewModel->charactersToDisplay.size() ? viewModel->charactersToDisplay[i] : nullptr,
               i != 0);
  }
  ShowPanelState();
}

void SummonListItemView::LoadAvatar(const Weak<LoadCharacterAvatar>& loader, const Ref<Character>& hero,
                                    bool lookRight) {
  loader->Object().SetActive(static_cast<bool>(hero));
  if (!hero) return;
  loader->LoadAvatar(
      hero, {.avatarScale = 1, .showHero = true, .shouldLookRight = lookRight, .cardState = CardStates::ViewAndManage});
  loader->allowPressing = false;
}

void SummonListItemView::ShowPanelState() {
  const SummonPanelState state = viewModel->GetPanelState();
  for (const auto& object : regularObjects) object->SetActive(state == SummonPanelState::Regular);
  for (const auto& object : featuredObjects) object->SetActive(state == SummonPanelState::FeaturedHero);
  for (const auto& object : highlightedObjects) object->SetActive(state == SummonPanelState::HighlightedHero);
  if (state == SummonPanelState::FeaturedHero) {
    const Ref<Character>& hero = viewModel->featuredHeroCharacter;
    if (!hero) {
      VortisanLogger::LogReportedError("Expecting featured hero but got null");
      return;
    }
    LoadAvatar(featuredAvatar, hero, false);
    featuredNameText->SetText(hero->DisplayName());
    featuredNameText->SetColor(GameColors::CommonColorPalette::ColorForRarity(hero->Rarity()));
    featuredOfferText->SetText(viewModel->FeaturedHeroOfferText());
    const Weak<SummonListItemViewModel> model = viewModel;
    featuredTimer->SetRefreshMethod([model] { return model ? model->FeaturedHeroTimerRefreshMethod() : 0; }, true,
                                    [this] { Refresh(); });
  } else if (state == SummonPanelState::HighlightedHero) {
    LoadAvatar(highlightedAvatar, viewModel->charactersToDisplay[0], false);
  }
}

void SummonListItemView::OnDisabled() {
  timer->SetRefreshMethod(nullptr, false);
  featuredTimer->SetRefreshMethod(nullptr, false);
}

void SummonListItemView::OnDestroyed() {
  if (mainButton) mainButton->onClick.RemoveAll(this);
}

// The popup.

void SummonListView::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("entryPrefab", entryPrefab);
  b("contentContainer", contentContainer);
}

void SummonListView::OnCreated() {
  ModalPopup::OnCreated();
  viewModel->OnRefresh.Add(this, [this] { Rebuild(); });
}

void SummonListView::OnDestroyed() {
  if (viewModel) viewModel->OnRefresh.RemoveAll(this);
  ModalPopup::OnDestroyed();
}

void SummonListView::ReloadScreenData() {
  const ViewingContextScope context(viewingContexts.TryGet(), PlayerViewingContextSource::SummonListManager);
  summonManager->RefreshFeaturedHeroEvents();
  viewModel->Init(summonManager->SummonsData());
}

void SummonListView::Rebuild() {
  for (const auto& entry : entries) {
    if (entry) entry->Object().SetActive(false);
  }
  std::erase_if(entries, [](const Weak<SummonListItemView>& entry) { return !entry; });
  const auto& summons = viewModel->SummonListItemsData();
  for (size_t i = 0; i < summons.size(); ++i) {
    if (i >= entries.size()) entries.push_back(Instantiate<SummonListItemView>(entryPrefab, contentContainer));
    const Weak<SummonListItemView>& entry = entries[i];
    entry->Object().SetActive(true);
    const auto model = MakeRef<SummonListItemViewModel>(summons[i], *summonManager, *definitions, *localPlayers,
                                                        viewingContexts.TryGet());
    model->OnItemSelected.Add(this,
                              [this](const Ref<SummonInstanceData>& summon) { viewModel->OnItemSelected(summon); });
    model->OnLimitTimerExpired.Add(
        this, [this](const Ref<SummonInstanceData>& summon) { viewModel->OnLimitTimerExpired(summon); });
    entry->Init(model);
  }
}

}  // namespace velmora
