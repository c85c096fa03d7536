/*
 * Fills the widgets of the campaign screens: party previews, difficulty and info popups, area
 * cards, target cells and milestone sliders. Widgets take their children by name in Bind and draw
 * later, when Init, Load or ShowArea hands them something to show. Both area popups share one
 * path: enabling starts the view model, then RefreshUI sets name and picture and calls the popup's
 * own ShowArea. CampaignTargetPicture picks the hero, icon or picture of a target for
 * CampaignButton and CampaignCell. A campaign may exist before its level data does, so
 * campaign->data is tested before a target is read.
 */
#include "screens/campaigns/campaign_widgets.h"

#include <algorithm>

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/text/string_functions.h"
#include "core/time/time_formatter.h"
#include "core/time/timestamps.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/render/material.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/campaign_reward_provider.h"
#include "game/campaigns/campaign_unlock_manager.h"
#include "game/campaigns/map/campaign_data_generation.h"
#include "game/campaigns/random_area.h"
#include "game/campaigns/records/campaign_data.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/campaigns/strategies/campaign_logic_strategy.h"
#include "game/data/consts/campaign_consts.h"
#include "game/data/data_loader.h"
#include "game/data/game_static_data_container.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/stages/stage_data.h"
#include "game/heroes/character.h"
#include "game/maps/pictures/explore_tile_art.h"
#include "game/player/player.h"
#include "game/progress/quests/quest_data.h"
#include "game/rewards/chance/chance_reward.h"
#include "game/rewards/records/reward_utils.h"
#include "game/rewards/stages/stage_rewards.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/session/i_local_player_provider.h"
#include "screens/campaigns/campaigns_view_model.h"
#include "screens/ui/avatars/figure_loaders.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/backgrounds/backgrounds_manager.h"
#include "screens/ui/backgrounds/panel_backgrounds.h"
#include "screens/ui/dialogs/quick_alert_dialog.h"
#include "screens/ui/heroes_grid/all_heroes_cell.h"
#include "screens/ui/rewards/stage_preview_widgets.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/timers/text_timer_visuals.h"

namespace velmora {

// ---- StagePartyContainerView ----

void StagePartyContainerView::Bind(Binder& b) {
  b("partyPreviews", partyPreviews);
  // Optional in the layout, so LoadPreviews tests it before drawing the scenery.
  b.Optional("backgroundsManager", backgroundsManager);
}

// Seats the party in three passes: heroes at their own positions, the rest into the gaps, then
// every preview is loaded from its seat. With 5 previews, 3 of them opened, and heroes at
// positions 1, 1 and 7, the first keeps place 1 and the other two go to places 0 and 2.
void StagePartyContainerView::LoadPreviews(const std::vector<Ref<Character>>& party, const StageData& stageData,
                                           std::function<void()> onEmptyClickedCallback) {
  onEmptyClicked = std::move(onEmptyClickedCallback);
  const auto slots = std::ssize(partyPreviews);
  // The clamp keeps a stage that allows more heroes than there are previews from indexing past the
  // row; a negative limit opens none.
  const auto opened = std::clamp<std::ptrdiff_t>(stageData.GetStageMaxHeroes(), 0, slots);
  // Each hero at its own place; one whose place is taken or out of the row takes the first free one.
  std::vector<Ref<Character>> placed(static_cast<size_t>(slots));
  std::vector<Ref<Character>> unplaced;
  // The party must hold no null hero, as the position is read without a test.
  for (const Ref<Character>& hero : party) {
    const int32_t position = hero->Position();
    if (position >= 0 && position < opened && !placed[static_cast<size_t>(position)]) {
      placed[static_cast<size_t>(position)] = hero;
    } else {
      unplaced.push_back(hero);
    }
  }
  // Leftover heroes are taken from the front, so they keep the order of the party. Once the places
  // are full, those still waiting are not shown.
  for (Ref<Character>& slot : placed) {
    if (slot || unplaced.empty()) continue;
    slot = unplaced.front();
    unplaced.erase(unplaced.begin());
  }
  for (std::ptrdiff_t index = 0; index < slots; ++index) {
    LoadCharacterAvatar& preview = *partyPreviews[static_cast<size_t>(index)];
    const Ref<Character>& hero = placed[static_cast<size_t>(index)];
    preview.Object().SetActive(index < opened);
    preview.LoadAvatar(hero, {.cardState = CardStates::ReadOnly});
    // Assigned rather than added, so loading the previews again replaces the handler instead of
    // stacking a second one. The view is held weakly because the preview keeps the handler, and
    // the hero is looked up at the press, not captured here.
    preview.onCharacterActionPressed = [weak = Weak(this)](LoadCharacterAvatar& pressed) {
      if (pressed.GetCharacter()) {
        pressed.ShowCard(CardStates::ReadOnly);
      } else if (weak && weak->onEmptyClicked) {
        weak->onEmptyClicked();
      }
    };
    preview.SetInvitesHero(!hero);
  }
  if (backgroundsManager) backgroundsManager->ShowBackground(stageData.battleScenery, PropTypes::Empty, true, 0, false);
}

namespace {

SpriteRef AreaSprite(const RandomArea& area) { return PrefabeStoreManager::Instance().SpriteForRandomArea(area.Id()); }

}  // namespace

// ---- CampaignStatesView ----

void CampaignStatesView::Bind(Binder& b) {
  b("areaId", areaId);
  b("description", description);
  b("tick", tick);
  b("completedMessage", completedMessage);
}

// A guild area at map level 3 reads "Level 3 - Guild", whatever difficulty is selected. Without a
// campaign the level is 0 and the name is that of difficulty 0.
std::string CampaignStatesView::LevelText(const RandomArea& area) {
  const Ref<Campaign>& campaign = area.GetCampaign();
  const int32_t difficulty = campaign ? campaign->SelectedDifficulty() : 0;
  const std::string difficultyText = area.data->areaType == AreaType::Guild
                                         ? "Guild"
                                         : GameConsts::Campaign::CampaignDifficultyLevelsNames(difficulty);
  return "Level " + ToGameString(campaign ? campaign->MapLevel() : 0, GameStringShortenFormatCondition::From100K) +
         " - " + difficultyText;
}

void CampaignStatesView::Init(const RandomArea& area) {
  areaId->SetText(LevelText(area));
  const Ref<Campaign>& campaign = area.GetCampaign();
  // An area counts as done either when it is complete or as soon as its level reward has been
  // collected.
  const bool isDone = area.IsComplete() || area.DidCollectLevelReward();
  // The completed message also stands in when there is no campaign, but the tick then stays hidden
  // unless the area is done. A campaign without level data is described as FindHero.
  description->SetText(isDone || !campaign ? completedMessage
                                           : GameConsts::Campaign::VictoryConditionToCampaign(
                                                 campaign->data ? campaign->data->victoryCondition
                                                                : CampaignVictoryConditionType::FindHero));
  tick->SetActive(isDone);
}

// ---- CampaignDifficultyButton ----

void CampaignDifficultyButton::Bind(Binder& b) {
  b("toggle", toggle);
  b("diffLabel", diffLabel);
  b("battleRulesDescription", battleRulesDescription);
  b("lockedStatus", lockedStatus);
}

bool CampaignDifficultyButton::IsSelected() const { return toggle->IsOn(); }

void CampaignDifficultyButton::SetDifficultyLabel(const std::string& label) { diffLabel->SetText(label); }

void CampaignDifficultyButton::SetState(bool isSelected, bool isLocked) {
  // Set without notifying, so that drawing the state does not reach the toggle's listeners as if
  // the player had tapped it.
  toggle->SetOnWithoutNotify(isSelected);
  toggle->SetInteractable(!isLocked);
  lockedStatus->SetActive(isLocked);
}

void CampaignDifficultyButton::SetBattleRuleDescription(const std::string& text) {
  battleRulesDescription->SetText(text);
  // A difficulty without a rule hides the label altogether instead of leaving an empty one in the
  // layout.
  battleRulesDescription->Object().SetActive(!text.empty());
}

// ---- CampaignAreaPopup ----

void CampaignAreaPopup::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("campaignName", campaignName);
  b("campaignSprite", campaignSprite);
}

// The view model is started before anything is read from it. OnDataChanged tells only of later
// changes, so the first drawing is asked for here by hand. The subscription ends with the
// disabling, so opening the popup again does not draw twice for one change.
void CampaignAreaPopup::OnEnabled() {
  ModalPopup::OnEnabled();
  viewModel->ViewStarted();
  UntilDisabled().Add(viewModel->OnDataChanged, &CampaignAreaPopup::RefreshUI);
  RefreshUI();
}

void CampaignAreaPopup::OnDisabled() {
  ModalPopup::OnDisabled();
  // Pairs with ViewStarted in OnEnabled; the two must stay balanced over each opening and closing.
  viewModel->ViewEnded();
}

void CampaignAreaPopup::RefreshUI() {
  const Ref<RandomArea> area = viewModel->Area();
  // Without an area the popup keeps what it showed, and ShowArea can count on getting a real one.
  if (!area) return;
  campaignName->SetText(area->data->areaName);
  campaignSprite->SetSprite(AreaSprite(*area));
  ShowArea(*area);
}

// ---- CampaignChooseDifficultyPopup ----

void CampaignChooseDifficultyPopup::Bind(Binder& b) {
  CampaignAreaPopup::Bind(b);
  b("campaignDescription", campaignDescription);
  b("difficultyButtons", difficultyButtons);
  b("backgroundsLoader", backgroundsLoader);
  b("StartButtonPressed", &CampaignChooseDifficultyPopup::StartButtonPressed);
}

void CampaignChooseDifficultyPopup::OnCreated() {
  ModalPopup::OnCreated();
  const auto& scales = viewModel->DifficultyScales();
  // Stops at the shorter of the two lists, so a button without a scale keeps the label it has from
  // its template.
  for (size_t index = 0; index < difficultyButtons.size() && index < scales.size(); ++index)
    difficultyButtons[index]->SetDifficultyLabel(scales[index].name);
}

// The highest unlocked difficulty is an index into the buttons and is itself open. With 4 buttons
// and a highest of 1, buttons 0 and 1 are open, 1 is selected, and 2 and 3 are locked. With a
// highest of 6 nothing is locked and the cap selects the last button, 3.
void CampaignChooseDifficultyPopup::ShowArea(const RandomArea& area) {
  campaignDescription->SetText(viewModel->CampaignDescription());
  backgroundsLoader->ShowBackground(area.data->battleScenery);
  const int32_t highest = area.progress->maxUnlockedDifficulty;
  const int32_t count = static_cast<int32_t>(difficultyButtons.size());
  for (int32_t index = 0; index < count; ++index) {
    CampaignDifficultyButton& button = *difficultyButtons[static_cast<size_t>(index)];
    button.SetState(index == std::min(highest, count - 1), index > highest);
    button.SetBattleRuleDescription(ToUpper(viewModel->GetBattleRuleDescriptionForDifficulty(index)));
  }
}

// The button's index is the difficulty handed on, so the buttons must be listed in the order of
// the difficulties. With no button selected, OnDifficultySelected gets -1.
void CampaignChooseDifficultyPopup::StartButtonPressed() {
  for (int32_t index = 0; index < static_cast<int32_t>(difficultyButtons.size()); ++index) {
    if (difficultyButtons[static_cast<size_t>(index)]->IsSelected()) {
      OnDifficultySelected(index);
      return;
    }
  }
  OnDifficultySelected(-1);
}

// ---- CampaignInfoPopupView ----

void CampaignInfoPopupView::Bind(Binder& b) {
  CampaignAreaPopup::Bind(b);
  b("campaignDifficulty", campaignDifficulty);
  b("milestoneTitle", milestoneTitle);
  b("rewardPreviewsList", rewardPreviewsList);
}

// What is shown hangs on the difficulty selected in the view model, not on the area, so the
// argument stays unnamed.
void CampaignInfoPopupView::ShowArea(const RandomArea&) {
  campaignDifficulty->SetText(viewModel->SelectedDifficultyDisplayName());
  milestoneTitle->SetText(viewModel->SelectedDifficultyMilestoneTitle());
  rewardPreviewsList->SetRewards(
      rewardProvider->GetPossibleRewardsForDifficulty(viewModel->SelectedDifficultySagaDifficulty()),
      StageRewardType::Regular);
}

// ---- CampaignAreaPanel ----

void CampaignAreaPanel::Bind(Binder& b) {
  b("title", title);
  b("titleIcon", titleIcon);
  b("areaNumber", areaNumber);
  b("goButton", goButton);
  b("goButtonText", goButtonText);
  b("rightPanel", rightPanel);
  b("lockImage", lockImage);
  b("campaignDescription", campaignDescription);
  b("lockedDescription", lockedDescription);
  b("background", background);
  b("backgroundManager", backgroundManager);
  b("newBanner", newBanner);
  b("timerBackground", timerBackground);
  b("endsInTimer", endsInTimer);
  b("timerContainer", timerContainer);
  b("campaignCell", campaignCell);
  b("GoButtonPressed", &CampaignAreaPanel::GoButtonPressed);
}

// A tap on the target's cell does the same as the go button, the lock's alert included.
void CampaignAreaPanel::OnCreated() { campaignCell->OnButtonTapped.Add(this, &CampaignAreaPanel::GoButtonPressed); }

// The preview must carry an area. Init may run again on the same card, so what depends on the lock
// is set for both cases, on and off.
void CampaignAreaPanel::Init(CampaignPreviewData preview, std::function<void(Ref<RandomArea>)> onSelected) {
  previewData = std::move(preview);
  onCampaignSelected = std::move(onSelected);
  const RandomArea& area = *previewData.area;
  const Ref<Campaign>& campaign = area.GetCampaign();
  const int32_t mapLevel = campaign ? campaign->MapLevel() : 0;
  Object().SetName("area_" + std::to_string(area.Id()));
  title->SetText(area.data->areaName);
  // An empty address, which means the faction has no sprite, leaves the icon as it was.
  if (!previewData.titleIcon.empty()) titleIcon->SetSprite(GetAssets().LoadSprite(previewData.titleIcon));
  areaNumber->SetText(ToGameString(mapLevel, GameStringShortenFormatCondition::From100K));
  const bool locked = previewData.isLocked;
  campaignDescription->SetText(previewData.descriptionText);
  campaignDescription->Object().SetActive(!locked);
  // The unlock text is asked of a campaign, so without one the line stays empty.
  lockedDescription->SetText(locked && campaign ? unlockManager->GetUnlockStageString(*campaign) : "");
  lockedDescription->Object().SetActive(locked);
  goButton->SetActive(!locked);
  goButtonText->SetText(previewData.startText);
  lockImage->SetActive(locked);
  background->SetSprite(AreaSprite(area));
  background->Object().SetMaterial(locked ? Material::Greyscale : Material::Default);
  // A painting greyed while the area was locked takes its colours back once it opens.
  backgroundManager->ShowBackground(area.data->battleScenery, locked, isSceneryGrey && !locked);
  // Must follow ShowBackground, which needs to know how the scenery was drawn last time. Set
  // earlier, it would equal the new lock, and the painting would never be told to take its colours
  // back.
  isSceneryGrey = locked;
  // The banner of an unvisited area and the level panel exclude each other, and a locked card
  // shows neither. The level panel also waits for a map level above 0.
  const bool banner = previewData.displayBanner && !locked;
  newBanner->SetActive(banner);
  rightPanel->SetActive(!banner && !locked && mapLevel > 0);
  timerBackground->SetColor(previewData.areaColor);
  timerContainer->SetActive(!locked);
  // Counts down while the card is shown; a card out of sight stands at 0.
  endsInTimer->SetRefreshMethod([weak = Weak(this), campaign]() -> int64_t {
    // The timer may ask after the card is gone, so the card is held weakly and gives 0 then. The
    // campaign is held by a Ref, so its progress stays readable for as long as the timer keeps
    // this function.
    if (!weak || !weak->Object().IsActive() || !campaign) return 0;
    return LocalSecondsUntilTimestamp(campaign->progress->campaignEndTime);
  });
  // What the level asks for, once a level has been laid out. A campaign not opened since the game started has only
  // its progress, so its level is made again to be shown.
  const bool laidOut = campaign && mapLevel > 0 && !locked;
  campaignCell->Object().SetActive(laidOut);
  if (laidOut) {
    campaignCell->Load(campaign->data ? campaign
                                      : area.InitDetachedCampaign(CampaignDataGeneration::GenerateSingleCampaignLevel(
                                            *area.data, mapLevel, nullptr)),
                       false);
  }
}

// A locked card answers with the unlock requirement at its own place and never reaches the
// selection callback.
void CampaignAreaPanel::GoButtonPressed() {
  if (previewData.isLocked) {
    const Ref<Campaign>& campaign = previewData.area->GetCampaign();
    QuickAlertDialog::LoadQuickAlert(campaign ? unlockManager->GetUnlockStageString(*campaign) : "", LOCKED_ALERT_COLOR,
                                     Weak<SceneObject>(&Object()));
    return;
  }
  // Taken down at the press itself, without waiting for the next Init to read that the area was
  // visited.
  newBanner->SetActive(false);
  if (onCampaignSelected) onCampaignSelected(previewData.area);
}

// ---- The quest's arrow ----

bool CampaignActiveQuestArrow::Points(const QuestData* activeQuest, int32_t areaId, int32_t campaignId,
                                      bool isSelectedCampaign) {
  // Without an active quest there is nothing to point to, and the campaign already selected needs
  // no arrow.
  if (!activeQuest || isSelectedCampaign) return false;
  const auto& conditions = activeQuest->victoryConditions;
  // The campaign number and the place on a map are searched for separately, so they may come from
  // two different conditions of the same quest. Only the first match of each counts, and a
  // campaignID of 0 means that the condition names no campaign.
  const auto condition = std::ranges::find_if(conditions, [](const auto& c) { return c.campaignID != 0; });
  const auto onACampaign = std::ranges::find_if(conditions, [](const auto& c) { return c.location.IsInRandomMap(); });
  // The quest's campaignID runs one above the id passed in. For area 5 and campaign 2 the arrow
  // shows when the quest holds campaignID 3 and a random map location whose mapID is 5.
  return condition != conditions.end() && onACampaign != conditions.end() && onACampaign->location.mapID == areaId &&
         condition->campaignID == campaignId + 1;
}

void CampaignActiveQuestArrow::Init(const QuestData* activeQuest, int32_t areaId, int32_t campaignId,
                                    bool isSelectedCampaign) {
  Object().SetActive(Points(activeQuest, areaId, campaignId, isSelectedCampaign));
}

// ---- The campaign's target ----

namespace {

std::string AddressOf(const SpriteRef& sprite) { return sprite ? sprite->Address() : ""; }

// Empty without level data or without a goal reward; the widgets take an empty address as no
// picture.
std::string GoalRewardSprite(const Campaign& campaign) {
  return campaign.data && campaign.data->goalReward ? RewardUtils::RewardToSprite(*campaign.data->goalReward) : "";
}

}  // namespace

// Gives 0 for no hero: when the level has no data, when the target is not a hero, or when the
// target has no id. Callers test the result as a yes or no, so 0 must not be used as a hero's id.
int32_t CampaignTargetPicture::HeroFor(const Campaign& campaign) {
  if (!campaign.data) return 0;
  const Campaign::Target target = campaign.GetCampaignTarget();
  const bool isHero = target.victoryCondition == CampaignVictoryConditionType::FindHero ||
                      target.victoryCondition == CampaignVictoryConditionType::Rescue;
  return isHero && target.id ? *target.id : 0;
}

// The meaning of target.id depends on the victory condition, so it may be read only inside the
// matching case. An empty string means no icon, also for a condition that the switch does not
// list.
std::string CampaignTargetPicture::IconFor(const Campaign& campaign) {
  if (!campaign.data) return "";
  const Campaign::Target target = campaign.GetCampaignTarget();
  const PrefabeStoreManager& store = PrefabeStoreManager::Instance();
  switch (target.victoryCondition) {
    case CampaignVictoryConditionType::FindHero:
    case CampaignVictoryConditionType::Rescue:
      // A passing Character is built from the id only to ask for its class, whose icon stands for
      // the hero.
      return target.id ? ClassIconOf(Character(*target.id, 1).ClassId()) : "";
    case CampaignVictoryConditionType::ClearVillages:
      // Here the id is a kind of structure on the map, not a hero.
      return target.id ? ExploreTileArt::StructureSpriteFor(static_cast<OverworldObject>(*target.id), 1) : "";
    case CampaignVictoryConditionType::ArtifactsHunt:
      return AddressOf(store.artifactsGeneralSprites.unknownAnvil);
    case CampaignVictoryConditionType::ClearAll:
      return AddressOf(store.diamondSprite);
    case CampaignVictoryConditionType::FindItem:
      return GoalRewardSprite(campaign);
  }
  return "";
}

// Empty for a target with a hero, because the cell draws that hero as a figure and the picture
// would cover the same place. A hero target without an id falls through to IconFor, which gives an
// empty string as well.
std::string CampaignTargetPicture::PictureFor(const Campaign& campaign) {
  if (!campaign.data || HeroFor(campaign)) return "";
  // ClearAll is the one condition where the large picture differs from the small icon: the chest
  // faction's sprite instead of the diamond.
  if (campaign.data->victoryCondition == CampaignVictoryConditionType::ClearAll)
    return AddressOf(
        PrefabeStoreManager::Instance().chests.GetFactionSpriteForChestFaction(campaign.areaData->chestRewardFaction));
  return IconFor(campaign);
}

// ---- CampaignButton ----

void CampaignButton::Bind(Binder& b) {
  b("toggle", toggle);
  b("icon", icon);
  b("locked", locked);
  b("notification", notification);
  b("questArrow", questArrow);
}

void CampaignButton::OnCreated() { toggle->onValueChanged.Add(this, &CampaignButton::Toggled); }

void CampaignButton::Toggled(bool isOn) {
  // The toggle reports switching off as well; only switching on counts as a choice.
  if (isOn && onButtonSelected) onButtonSelected(area, campaign);
}

void CampaignButton::Load(Ref<RandomArea> shownArea, Ref<velmora::Campaign> shown) {
  // Null, or the campaign already held, leaves the button untouched, so repeated loads do not look
  // up the icon again. What can change later, such as the lock or the rewards, belongs to Refresh.
  if (!shown || shown == campaign) return;
  area = std::move(shownArea);
  campaign = std::move(shown);
  Object().SetName("campaign_" + std::to_string(campaign->areaData->baseMapId));
  const std::string address = CampaignTargetPicture::IconFor(*campaign);
  // An empty address sets an empty sprite, so a reused button does not keep the icon of its former
  // campaign.
  icon->SetSprite(address.empty() ? SpriteRef() : GetAssets().LoadSprite(address));
}

// The selected id is compared with the map level, so callers must pass a level here and not the id
// of an area.
void CampaignButton::Refresh(int32_t selectedCampaignId) {
  if (!campaign) return;
  const bool isLocked = campaign->IsLocked();
  locked->SetActive(isLocked);
  icon->Object().SetActive(!isLocked);
  // The map is tested first, so rewards are asked about only for a campaign that has one.
  notification->SetActive(campaign->HexMap() && campaign->HasUncollectedRewards());
  // Without notifying, since a plain change would run Toggled and report a selection from inside a
  // redraw.
  toggle->SetOnWithoutNotify(selectedCampaignId == campaign->MapLevel());
  const Ref<Player> player = FindLocalPlayer();
  // Without a local player the quest is null, which hides the arrow.
  const Ref<QuestData> quest = player ? player->ActiveQuest() : nullptr;
  questArrow->Init(quest.Get(), area ? area->Id() : 0, campaign->MapLevel(),
                   selectedCampaignId == campaign->MapLevel());
}

// ---- CampaignCell ----

void CampaignCell::Bind(Binder& b) {
  b("findHeroLoader", findHeroLoader);
  b("rescueContainer", rescueContainer);
  b("image", image);
  b("campaignName", campaignName);
  b("questArrow", questArrow);
  b("button", button);
  b("canShowQuestArrow", canShowQuestArrow);
  b("heroTemplate", heroTemplate);
  b("ButtonTapped", &CampaignCell::ButtonTapped);
}

// Exactly two words are put on two lines: "Dark Forest" is broken after "Dark", while "The Dark
// Forest" has three words and stays as it is.
std::string CampaignCell::NameText(const std::string& name) {
  const std::vector<std::string> words = Split(name, ' ');
  return words.size() == 2 ? words[0] + "\n" + words[1] : name;
}

void CampaignCell::Load(Ref<velmora::Campaign> shown, bool shouldShowName) {
  campaign = std::move(shown);
  if (!campaign) return;
  Object().SetName("campaignCell_" + std::to_string(campaign->areaData->baseMapId));
  // Without level data the target is a default one. That does no harm, as HeroFor gives 0 in this
  // case and both hero flags stay false.
  const Campaign::Target target = campaign->data ? campaign->GetCampaignTarget() : Campaign::Target{};
  const int32_t heroId = CampaignTargetPicture::HeroFor(*campaign);
  const bool findsHero = heroId && target.victoryCondition == CampaignVictoryConditionType::FindHero;
  const bool rescues = heroId && target.victoryCondition == CampaignVictoryConditionType::Rescue;
  findHeroLoader->Object().SetActive(findsHero);
  if (findsHero) {
    // The id and the scale are set before the load, which happens at once within this call.
    findHeroLoader->characterId = heroId;
    findHeroLoader->scale = FIND_HERO_SIZE;
    findHeroLoader->LoadAndInstantiatePrefabSync();
  }
  rescueContainer->SetActive(rescues);
  // Cleared on every load, also when nobody is rescued, so that a reused cell does not gather the
  // heroes of earlier campaigns.
  rescueContainer->DestroyChildren();
  if (rescues) {
    if (const auto hero = Instantiate<AddressableHeroLoader>(heroTemplate, rescueContainer)) {
      hero->characterId = heroId;
      hero->scale = RESCUE_HERO_SIZE;
    }
  }
  const std::string picture = CampaignTargetPicture::PictureFor(*campaign);
  image->SetSprite(picture.empty() ? SpriteRef() : GetAssets().LoadSprite(picture));
  image->Object().SetActive(!picture.empty());
  wasLocked.reset();
  // Must come last: Refresh colours the figures it finds under the cell, so those made above have
  // to be there already.
  Refresh(true, shouldShowName);
}

// Called without force, it redraws the look only when the lock has changed, so a new
// shouldShowName alone has no effect. After Load has emptied wasLocked, any lock state counts as a
// change.
void CampaignCell::Refresh(bool force, bool shouldShowName) {
  if (!campaign) return;
  const bool isLocked = campaign->IsLocked();
  if (force || wasLocked != isLocked) {
    wasLocked = isLocked;
    campaignName->Object().SetActive(shouldShowName && !isLocked);
    campaignName->SetText(NameText(campaign->data ? campaign->data->name : campaign->areaData->areaName));
    // A locked target is a black silhouette that stands still: picture and figures are tinted
    // black and the animators run at speed 0. Hidden children are included, so a figure shown
    // later has the right look.
    const Color look = isLocked ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1};
    image->SetColor(look);
    for (const auto& figure : Object().GetAllInChildren<AddressableHeroLoader>(Search::IncludeInactive))
      figure->Object().SetTint(look);
    for (const auto& animator : Object().GetAllInChildren<engine::Animator>(Search::IncludeInactive))
      animator->SetSpeed(isLocked ? 0.f : 1.f);
    button->SetActive(!isLocked);
  }
  // Outside the block above, because the active quest can change while the lock stays the same.
  if (isLocked || !canShowQuestArrow) return questArrow->Object().SetActive(false);
  const Ref<Player> player = FindLocalPlayer();
  const Ref<QuestData> quest = player ? player->ActiveQuest() : nullptr;
  // A cell is not part of a selection, so it passes false and the arrow is not held back on that
  // account.
  questArrow->Init(quest.Get(), campaign->areaData->baseMapId, campaign->MapLevel(), false);
}

// ---- MilestoneStep ----

void MilestoneStep::Bind(Binder& b) {
  b("label", label);
  b("icon", icon);
  b("completedIcon", completedIcon);
  b("completedImage", completedImage);
  b("currentLevelImage", currentLevelImage);
  b("tintedColor", tintedColor);
  b("untintedColor", untintedColor);
  b("ButtonPressed", &MilestoneStep::ButtonPressed);
}

void MilestoneStep::SetChanceReward(Ref<ChanceReward> reward) {
  chanceReward = std::move(reward);
  // A null reward is remembered, but the icons of the former one stay.
  if (!chanceReward) return;
  icon->SetSprite(GetAssets().LoadSprite(chanceReward->PreviewSprite().sprite));
  completedIcon->SetSprite(GetAssets().LoadSprite(chanceReward->OpenedSprite().sprite));
}

void MilestoneStep::SetTint(bool shouldTint) {
  icon->SetColor(shouldTint ? tintedColor : untintedColor);
  icon->Object().SetMaterial(shouldTint ? Material::Greyscale : Material::Default);
}

// The icon and the completed picture share the step, so exactly one of them is switched on.
void MilestoneStep::SetCompleted(bool isComplete) {
  icon->Object().SetActive(!isComplete);
  completedImage->SetActive(isComplete);
}

void MilestoneStep::SetCurrent(bool isCurrent) { currentLevelImage->SetActive(isCurrent); }

void MilestoneStep::SetLabel(const std::string& desiredLabel) { label->SetText(desiredLabel); }

void MilestoneStep::SetTextColor(Color color) { label->SetColor(color); }

// ---- MilestonesSliderView ----

void MilestonesSliderView::Bind(Binder& b) {
  b("slider", slider);
  b("milestoneSteps", milestoneSteps);
}

void MilestonesSliderView::Init(const Campaign& campaign) {
  // Guild campaigns show no milestones, so the whole slider is hidden and its steps are left
  // alone.
  if (campaign.IsGuildCampaign()) {
    Object().SetActive(false);
    return;
  }
  const auto& states = viewModel.GetStatesDto(campaign);
  // Steps count from 0, so the last one sits at the number of milestones less one: 5 milestones
  // would give a range of 0 to 4.
  slider->SetMaxValue(static_cast<float>(MilestonesSliderViewModel::NUMBER_OF_MILESTONES - 1));
  // At the current step; with none current, below the first.
  SetSliderProgress(static_cast<float>(viewModel.CurrentIndex()));
  SetMilestones(states);
  Object().SetActive(true);
}

// Moved from code only to show progress, so the slider's listeners are not told.
void MilestonesSliderView::SetSliderProgress(float value) { slider->SetValueWithoutNotify(value); }

// The place in the list is the index of the step's widget, so both must run in the same order.
void MilestonesSliderView::SetMilestones(const std::vector<MilestoneStepDto>& statesDto) {
  for (int32_t index = 0; index < static_cast<int32_t>(statesDto.size()); ++index) {
    const MilestoneStepDto& step = statesDto[static_cast<size_t>(index)];
    SetState(step.stepState, index, step.label, step.reward);
  }
}

void MilestonesSliderView::SetState(MilestoneStepState stateToSet, int32_t index, const std::string& label,
                                    Ref<ChanceReward> reward) {
  // The view model and the layout count their steps separately. With 5 states and 4 widgets, index
  // 4 is logged and skipped while the first four are still drawn.
  if (index >= static_cast<int32_t>(milestoneSteps.size())) {
    VortisanLogger::LogError(Format("Milestone step {0} is missing, there are {1}", index, milestoneSteps.size()));
    return;
  }
  MilestoneStep& step = *milestoneSteps[static_cast<size_t>(index)];
  step.SetLabel(label);
  step.SetChanceReward(std::move(reward));
  // Heard until the slider is hidden, once however often the step is set again.
  UntilDisabled().Add(step.OnButtonPressed, &MilestonesSliderView::StepPressed);
  // Each case sets text colour, tint, completed mark and current mark, since the same widget may
  // have shown another state before. A new state has to set all four too, or it would inherit
  // leftovers.
  switch (stateToSet) {
    case MilestoneStepState::Current:
      step.SetTextColor(DEFAULT_TEXT_COLOR);
      step.SetTint(false);
      step.SetCompleted(false);
      step.SetCurrent(true);
      break;
    case MilestoneStepState::Completed:
      step.SetTextColor(DEFAULT_TEXT_COLOR);
      // The tint goes to the icon that SetCompleted hides on the next line; the completed picture
      // is what the player sees.
      step.SetTint(true);
      step.SetCompleted(true);
      step.SetCurrent(false);
      break;
    case MilestoneStepState::Default:
      step.SetTextColor(Color::WHITE);
      step.SetTint(false);
      step.SetCompleted(false);
      step.SetCurrent(false);
      break;
  }
}

}  // namespace velmora
