/*
 * Fills a popup with the local player's active quests of one type and lets the player claim them
 * or go where they are advanced. SideQuestsVisuals gets the quests from the player's quest
 * manager, keeps a pool of SideQuestListItem rows and reloads them when the manager reports a
 * change. A row draws its quest's state and reports presses through onItemClick and
 * onQuestGoClick, leaving the claim to the screen. QuestLogManager is the tabbed popup whose marks
 * show which kinds of quest have been completed.
 */
#include "screens/home/quests/side_quests_visuals.h"

#include <algorithm>
#include <limits>

#include "core/collections/sort.h"
#include "core/log/vortisan_logger.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "game/arena/i_local_arena_player_provider.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/heroes/character_base_data.h"
#include "game/events/info/quest_id_sprite_provider.h"
#include "game/maps/expeditions/expedition.h"
#include "game/player/counters/i_player_actions_count_manager.h"
#include "game/player/player.h"
#include "game/player/resets/player_daily_data_manager.h"
#include "game/progress/quests/player_side_quest_manager.h"
#include "game/progress/quests/side_quest.h"
#include "game/rewards/presentation/i_victory_animation_manager.h"
#include "game/save/player_data.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "game/session/i_local_player_provider.h"
#include "game/session/i_save_game_service.h"
#include "platform/device/rate_prompt.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/avatars/figure_loaders.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/summons/i_seasonal_summon_list_item_view_model.h"
#include "screens/ui/summons/summon_list_item_view.h"
#include "screens/ui/summons/summon_list_item_view_model.h"
#include "screens/ui/theme/button_looks.h"
#include "screens/ui/timers/timer_visuals.h"

namespace velmora {
namespace {

constexpr float PICTURE_SCALE = 1.2f;
// A hero's figure at the size of a quest's picture.
constexpr float HERO_PICTURE_SCALE = 50;
// Where the figure's feet stand in the picture, so that the figure fills it.
constexpr Vector2 HERO_PICTURE_FEET{0, -40};
constexpr float QUICK_ALERT_SECONDS = 1.5f;

// Tells whether a quest belongs in the separate floating row. A quest carries its id as a plain
// number, so the listed ids are cast for the comparison.
bool IsFloating(const SideQuest& quest) {
  return std::ranges::any_of(PlayerSideQuestManager::FLOATING_QUEST_IDS,
                             [&](Quests id) { return static_cast<int32_t>(id) == quest.QuestID(); });
}

}  // namespace

void SideQuestListItem::Bind(Binder& b) {
  Component::Bind(b);
  b("title", title);
  b("subtitle", subtitle);
  b("detailsProgress", detailsProgress);
  b("sliderText", sliderText);
  b("questIconContainer", questIconContainer);
  b("doneIcon", doneIcon);
  b("progressSlider", progressSlider);
  b("reward", reward);
  b("inProgressBarSprite", inProgressBarSprite);
  b("collectBarSprite", collectBarSprite);
  b("sliderFG", sliderFG);
  b("actionButton", actionButton);
  b("actionButtonText", actionButtonText);
  b("quickAlert", quickAlert);
  b("defaultPicture", defaultPicture);
  b("ItemClick", &SideQuestListItem::ItemClick);
  b("GoClick", &SideQuestListItem::GoClick);
}

// Chooses between the row's two layouts: a progress bar, or a subtitle with an optional count. A
// floating quest gets the bar whatever the type of its list. The quest must already be set, as it
// is dereferenced at once.
bool SideQuestListItem::IsProgressBarVisible() const {
  if (IsFloating(*sideQuest)) return true;
  switch (sideQuestType) {
    case SideQuestType::Lifetime:
    case SideQuestType::PvPArea:
    case SideQuestType::LiveEvent:
    case SideQuestType::GuildLiveEvent:
      return true;
    default:
      return false;
  }
}

// A goal of 1 gets no count, while a goal of 5 shows one such as 3/5. The count and the bar never
// appear together.
bool SideQuestListItem::IsProgressDetailsVisible() const {
  return sideQuest->TargetValue() >= 2 && !IsProgressBarVisible();
}

// Points the row at a quest. The same quest is only refreshed; a different one also ends the old
// subscription, which would otherwise keep redrawing the row for a quest it no longer shows, and
// rebuilds the layout. The progress is stored first because Refresh reads it.
void SideQuestListItem::Load(Ref<SideQuest> quest, SideQuestType listType, int32_t progress) {
  currentProgress = progress;
  if (quest != sideQuest) {
    heardOfQuest.End();
    sideQuest = std::move(quest);
    // Must be set before SetUp, whose choice of layout depends on both the quest and the type.
    sideQuestType = listType;
    heardOfQuest.Add(sideQuest->onProgressUpdated, &SideQuestListItem::OnProgressUpdated);
    SetUp();
  }
  Refresh();
}

// A hidden row skips the work, since the reload that shows it again goes through Load and
// refreshes it then.
void SideQuestListItem::OnProgressUpdated() {
  if (Object().IsActive()) Refresh();
}

// Does what is needed once per quest: layout, range, reward and picture. What changes with status
// or progress belongs in Refresh.
void SideQuestListItem::SetUp() {
  const bool bar = IsProgressBarVisible();
  if (bar) progressSlider->SetRange(0, static_cast<float>(sideQuest->TargetValue()));
  progressSlider->Object().SetActive(bar);
  detailsProgress->Object().SetActive(IsProgressDetailsVisible());
  subtitle->Object().SetActive(!bar);
  reward->LoadReward(localPlayerProvider->LocalPlayer(), sideQuest->Reward(), false);

  // A reused row still holds the last quest's picture. The pointer is cleared as well because the
  // method can end without making a new one, when neither the quest nor the template gives a
  // sprite.
  if (loadedGraphic) loadedGraphic->Destroy();
  loadedGraphic = nullptr;
  // A quest for one hero shows that hero standing in the picture's place.
  const int32_t heroId = sideQuest->Data()->victoryCondition.expectedPartyMember;
  // An id of 0 or less means no hero and skips the lookup. An id for which no data is found also
  // falls through to the sprite.
  if (const auto hero = heroId > 0 ? DataLoader::GetCharactersBaseDataByID(heroId) : nullptr) {
    const auto picture = questIconContainer->CreateChild("questGraphic");
    // The figure's scale comes to 50 times 1.2, or 60.
    picture->Add<QuestCharLoader>()->Init(hero->charClass, HERO_PICTURE_FEET, HERO_PICTURE_SCALE * PICTURE_SCALE);
    picture->SetSiblingIndex(0);
    loadedGraphic = picture;
    return;
  }
  // A quest without a picture of its own shows the common one, rather than a hole in the row.
  std::string sprite = questSprites->GetSpriteByQuestId(sideQuest->QuestID());
  if (sprite.empty()) sprite = defaultPicture;
  if (sprite.empty()) return;
  const auto picture = questIconContainer->CreateChild("questGraphic");
  picture->Add<Image>()->SetSprite(sprite);
  picture->SetSiblingIndex(0);  // under the done mark
  picture->SetScale(picture->Scale() * PICTURE_SCALE);
  loadedGraphic = picture;
}

void SideQuestListItem::Refresh() {
  // An earlier claimed state may have switched the button off, so it is switched on before the
  // status is looked at.
  actionButton->SetInteractable(true);
  const bool bar = IsProgressBarVisible();
  if (bar) {
    title->SetText(sideQuest->FormattedDescription());
    subtitle->SetText("");
  } else {
    title->SetText(sideQuest->FormattedName());
    subtitle->SetText(sideQuest->FormattedDescription());
  }

  const QuestStatus status = sideQuest->Status();
  const int32_t target = sideQuest->TargetValue();
  if (!bar) {
    const bool details = IsProgressDetailsVisible();
    detailsProgress->Object().SetActive(details);
    if (details) {
      const auto shorten = sideQuestType == SideQuestType::PvPArea ? GameStringShortenFormatCondition::From10K
                                                                   : GameStringShortenFormatCondition::None;
      // Progress can run past the goal, and the count is capped: 7 of 5 reads as 5/5.
      detailsProgress->SetText(target < 1 ? ""
                                          : ToGameString(std::min(currentProgress, target), shorten) + "/" +
                                                ToGameString(target, shorten));
    }
  } else {
    progressSlider->SetValueWithoutNotify(static_cast<float>(currentProgress));
    progressSlider->Object().SetActive(status != QuestStatus::Claimed);
    if (status == QuestStatus::Claimed || status == QuestStatus::Completed) {
      sliderText->SetText("Complete!");
      // A completed quest shows a full bar whatever progress was passed in.
      if (status == QuestStatus::Completed) progressSlider->SetValueWithoutNotify(static_cast<float>(target));
    } else {
      sliderText->SetText(Format("{0:n0}", currentProgress));
    }
  }

  // Every state sets whether the button shows: a row reused from a hero's quest must still offer "Claim".
  if (status == QuestStatus::Claimed) {
    actionButton->Object().SetActive(true);
    actionButtonText->SetText("Done");
    actionButton->SetInteractable(false);
  } else if (status == QuestStatus::Completed) {
    actionButton->Object().SetActive(true);
    SetButtonStateCollect(*actionButton);
    actionButtonText->SetText("Claim");
  } else {
    SetButtonStateAccept(*actionButton);
    actionButtonText->SetText("Go");
    actionButton->Object().SetActive(!sideQuest->IsCharacterSpecific());
  }
  doneIcon->SetActive(status == QuestStatus::Completed || status == QuestStatus::Claimed);
  sliderFG->SetSprite(status == QuestStatus::InProgress ? inProgressBarSprite : collectBarSprite);
  reward->SetCollected(status == QuestStatus::Claimed);
}

// One button does two jobs. While the quest is in progress it asks the screen to navigate;
// otherwise it counts as a press on the row, which is how "Claim" reaches OnItemClick.
void SideQuestListItem::GoClick() {
  if (sideQuest && sideQuest->Status() == QuestStatus::InProgress) {
    onQuestGoClick(*this);
  } else {
    onItemClick(*this);
  }
}

Vector2 SideQuestListItem::RewardPosition() const { return reward->Object().WorldPosition(); }

void SideQuestListItem::ShowQuickAlert(const std::string& text) {
  quickAlert->SetText(text);
  quickAlert->SetColor(Color(1, 0, 0, 1));
  quickAlert->Object().SetActive(true);
  // The label is checked again when the timer fires, because the row may be gone by then.
  After(QUICK_ALERT_SECONDS, [alert = quickAlert] {
    if (alert) alert->Object().SetActive(false);
  });
}

void SideQuestsVisuals::Bind(Binder& b) {
  ModalPopup::Bind(b);
  b("ListContainer", ListContainer);
  b("ListItemPrefab", ListItemPrefab);
  b.Optional("floatingQuestItem", floatingQuestItem);
  b.Optional("summonListItemView", summonListItemView);
  b.Optional("timeForChallenges", timeForChallenges);
  b("typeToShow", typeToShow);
  b("subSidequestType", subSidequestType);
}

// Null when there is no local player. The manager belongs to the player, so it is fetched anew for
// each use and not stored.
PlayerSideQuestManager* SideQuestsVisuals::Manager() const {
  const Ref<Player> player = LocalPlayer();
  return player ? &player->SideQuestManager() : nullptr;
}

void SideQuestsVisuals::OnCreated() {
  ModalPopup::OnCreated();
  // Tied to the popup's whole life and not to its being enabled, so the signal is still heard
  // while the popup is hidden.
  UntilDestroyed().Subscribe<ExpeditionUnlockedSignal>(*projectSignalBus, &SideQuestsVisuals::OnExpeditionUnlocked);
  if (!timeForChallenges) return;
  if (typeToShow == SideQuestType::DailyTemplate || typeToShow == SideQuestType::SeasonalDaily) {
    timeForChallenges->SetRefreshMethod([this]() -> int64_t {
      const Ref<Player> player = LocalPlayer();
      // Without a player or daily data the answer is 2147483647 seconds, a far-off time, so that
      // the refresh does not look due.
      if (!player || !player->Data().dailyData) return std::numeric_limits<int32_t>::max();
      return player->DailyDataManager().SecondsToRefresh();
    });
    return;
  }
  // Only the day's quests are renewed on a clock; no other list has a time to count down to.
  if (const auto row = timeForChallenges->Object().Parent()) row->SetActive(false);
}

void SideQuestsVisuals::OnExpeditionUnlocked() { partyController->ShowFormation(CharacterWorldStatus::Exploring); }

void SideQuestsVisuals::OnEnabled() {
  ModalPopup::OnEnabled();
  // The handlers are added before RefreshQuestListIfNeeded, so that a list renewed by that call
  // reloads the screen. They last until the popup is disabled and are added again the next time,
  // so they do not pile up.
  if (PlayerSideQuestManager* manager = Manager()) {
    UntilDisabled().Add(manager->onSideQuestComplete, [this](SideQuest&) { ReloadScreenData(); });
    UntilDisabled().Add(manager->onSideQuestClaimed, &SideQuestsVisuals::ReloadScreenData);
    UntilDisabled().Add(manager->onSideQuestListUpdated, &SideQuestsVisuals::ReloadScreenData);
    manager->RefreshQuestListIfNeeded();
  }
  if (ISeasonalSummonListItemViewModel* seasonal = seasonalSummonListItemViewModel.TryGet()) {
    seasonal->HandleOnEnable([this](const Ref<SummonListItemViewModel>& item) { ShowSeasonalSummon(item); });
  }
}

// A null item means there is no summon to show and hides the view.
void SideQuestsVisuals::ShowSeasonalSummon(const Ref<SummonListItemViewModel>& item) {
  if (!summonListItemView) return;
  summonListItemView->Object().SetActive(static_cast<bool>(item));
  if (item) summonListItemView->Init(item);
}

void SideQuestsVisuals::OnDisabled() {
  if (ISeasonalSummonListItemViewModel* seasonal = seasonalSummonListItemViewModel.TryGet())
    seasonal->HandleOnDisable();
  ModalPopup::OnDisabled();
}

// Splits the manager's quests into the list and the one floating quest. Completed quests move to
// the front and the stable sort keeps the rest in order: A in progress, B completed and C claimed
// become B, A, C. Without a manager the result is empty.
SideQuestsVisuals::ActiveQuests SideQuestsVisuals::GetActiveQuests() const {
  ActiveQuests active;
  PlayerSideQuestManager* manager = Manager();
  if (!manager) return active;
  SideQuests quests = manager->GetActiveSideQuests(typeToShow, subSidequestType);
  StableSort(quests, [](const Ref<SideQuest>& a, const Ref<SideQuest>& b) {
    return a->Status() == QuestStatus::Completed && b->Status() != QuestStatus::Completed;
  });
  // Searching after the sort means that, of two floating quests, a completed one is preferred. The
  // other stays in the list.
  const auto floating = std::ranges::find_if(quests, [](const Ref<SideQuest>& quest) { return IsFloating(*quest); });
  if (floating != quests.end()) {
    active.floating = *floating;
    quests.erase(floating);
  }
  active.list = std::move(quests);
  return active;
}

int32_t SideQuestsVisuals::ProgressOf(const SideQuest& quest, const std::string& subdivisionId) const {
  return playerActionsCountManager->GetActionCount(quest.QuestID(), quest.Type(), subdivisionId);
}

void SideQuestsVisuals::Hook(SideQuestListItem& row, bool withGo) {
  // The rows are the list's own: each is heard once, however often it is filled again.
  UntilDestroyed().Add(row.onItemClick, &SideQuestsVisuals::OnItemClick);
  if (!withGo) return;
  UntilDestroyed().Add(row.onQuestGoClick, &SideQuestsVisuals::OnGoToSideQuestPressed);
}

// Matches rows to quests by index, creating rows that are missing and hiding those left over. With
// 3 quests and 5 rows, the rows at index 3 and 4 are hidden and kept for a longer list.
void SideQuestsVisuals::ReloadScreenData() {
  PlayerSideQuestManager* manager = Manager();
  if (!manager) return;
  // The template's own rows are collected on the first reload only; a second scan would also find
  // the rows created below and list them twice. The floating row is skipped because it is filled
  // separately.
  if (!foundRows) {
    foundRows = true;
    for (const auto& row : ListContainer->GetAllInChildren<SideQuestListItem>()) {
      if (row == floatingQuestItem) continue;
      listItems.push_back(row);
      Hook(*row, false);
    }
  }
  const ActiveQuests active = GetActiveQuests();
  for (size_t i = 0; i < active.list.size(); ++i) {
    if (i >= listItems.size()) {
      const auto row = Instantiate<SideQuestListItem>(ListItemPrefab, ListContainer);
      Hook(*row, true);
      listItems.push_back(row);
    }
    const Ref<SideQuest>& quest = active.list[i];
    SideQuestListItem& row = *listItems[i];
    row.Object().SetActive(true);
    row.Load(quest, typeToShow, ProgressOf(*quest, manager->SubdivisionIdFromSideQuest(*quest)));
    // Undoes the move to the end that a claimed row may have had in an earlier reload.
    row.Object().SetSiblingIndex(static_cast<int32_t>(i));
  }
  if (active.floating && floatingQuestItem) {
    Hook(*floatingQuestItem, true);
    const std::string subdivision =
        localArenaPlayerProvider->LocalArenaPlayer() ? manager->SubdivisionIdFromSideQuest(*active.floating) : "";
    floatingQuestItem->Object().SetActive(true);  // a row hidden for a list without one comes back
    floatingQuestItem->Load(active.floating, typeToShow, ProgressOf(*active.floating, subdivision));
  } else if (active.floating) {
    VortisanLogger::LogError("Found a quest that should be floating, but the container is invalid");
  } else if (floatingQuestItem) {
    floatingQuestItem->Object().SetActive(false);
  }
  for (size_t i = active.list.size(); i < listItems.size(); ++i) listItems[i]->Object().SetActive(false);
  // Has to follow the loop that sets the sibling indexes, which would otherwise undo it. Only the
  // objects move: listItems keeps its order, so index i still means quest i.
  for (size_t i = 0; i < active.list.size(); ++i) {
    if (active.list[i]->Status() == QuestStatus::Claimed) listItems[i]->Object().SetAsLastSibling();
  }
}

void SideQuestsVisuals::OnItemClick(SideQuestListItem& row) {
  const Ref<SideQuest> quest = row.Quest();
  PlayerSideQuestManager* manager = Manager();
  if (!quest || !manager) return;
  if (quest->Status() == QuestStatus::NotStarted || quest->Status() == QuestStatus::InProgress) {
    row.ShowQuickAlert("Incomplete");
    return;
  }
  // Read before the claim, because claiming can set off a reload that moves this row or gives it
  // another quest. The quest is held in a local reference for the same reason.
  const Vector2 rewardPosition = row.RewardPosition();
  const SideQuestClaim claim = manager->ClaimSideQuest(quest);
  if (claim.claimed) {
    // Fetched again so that the counts reflect the claim. The floating quest is not in the list
    // and is added by hand: 5 listed quests with 2 claimed, plus a claimed floating one, give a
    // total of 6 and 3 claimed.
    const ActiveQuests active = GetActiveQuests();
    int32_t total = static_cast<int32_t>(active.list.size()) + (active.floating ? 1 : 0);
    int32_t claimed = static_cast<int32_t>(std::ranges::count_if(
        active.list, [](const Ref<SideQuest>& each) { return each->Status() == QuestStatus::Claimed; }));
    if (active.floating && active.floating->Status() == QuestStatus::Claimed) ++claimed;
    analyticsManager->ReportSideQuestComplete(*quest, total, claimed);
    if (quest->QuestID() == static_cast<int32_t>(Quests::Completion)) ratePrompt->Show();
  }
  // Without a presenter the rewards are simply not animated; the claim has already been made.
  if (!claim.rewards.empty()) {
    if (const auto presentation = victoryAnimationManager->Get(); presentation.IsOk() && presentation.Value())
      presentation.Value()->PresentSideQuestFinished(quest, claim.rewards, {rewardPosition});
  }
  ReloadScreenData();
}

void QuestLogManager::Bind(Binder& b) {
  TabbedModalPopup::Bind(b);
  b("SideQuestsNotification", SideQuestsNotification);
  b("DailyQuestsNotification", DailyQuestsNotification);
  b("WeeklyQuestsNotification", WeeklyQuestsNotification);
  b("MonthlyQuestsNotification", MonthlyQuestsNotification);
}

void QuestLogManager::OnEnabled() {
  TabbedModalPopup::OnEnabled();
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  PlayerSideQuestManager& manager = player->SideQuestManager();
  manager.RefreshActiveSideQuestProgress();
  UntilDisabled().Add(manager.onSideQuestListUpdated, &QuestLogManager::ReloadScreenData);
  UntilDisabled().Add(manager.onSideQuestClaimed, &QuestLogManager::ReloadScreenData);
}

void QuestLogManager::OnDisabled() {
  // One request on closing covers whatever was claimed while the log was open.
  saveManager->RequestSaveGame(false);
  TabbedModalPopup::OnDisabled();
}

// Each mark is set from the manager's present state, so claiming the last completed quest of a
// kind also clears its mark.
void QuestLogManager::ReloadScreenData() {
  const Ref<Player> player = LocalPlayer();
  if (!player) return;
  const PlayerSideQuestManager& manager = player->SideQuestManager();
  SideQuestsNotification->SetActive(manager.HasCompletedSideQuests());
  DailyQuestsNotification->SetActive(manager.HasCompletedDailyQuests());
  WeeklyQuestsNotification->SetActive(manager.HasCompletedWeeklyQuests());
  MonthlyQuestsNotification->SetActive(manager.HasCompletedMonthlyQuests());
}

}  // namespace velmora
