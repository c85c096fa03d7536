#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "engine/controls/slider.h"
#include "engine/view.h"
#include "game/progress/quests/side_quest_type.h"
#include "screens/ui/quests/i_side_quests_list.h"
#include "screens/ui/stack/tabbed_modal_popup.h"

namespace velmora {

class ArenaManager;
enum class Quests : int32_t;
class Character;
class IAlertDialogs;
class ICampaignsUIController;
class IRavezezoUIController;
class IProjectContextSignalBus;
class ISeasonOverviewController;
class ISeasonalSummonListItemViewModel;
class SummonListItemView;
class SummonListItemViewModel;
class IGameSceneManager;
class IPartyMgmtUIController;
class IPlayerActionsCountManager;
class MapScreensManager;
class Player;
struct QuestVictoryCondition;
class IRatePrompt;
class IAnalyticsManager;
class ILocalArenaPlayerProvider;
class ILocalPlayerProvider;
class ISaveGameService;
class IVictoryAnimationManagerProvider;
class PlayerSideQuestManager;
class RewardCell;
class SideQuest;
class IQuestIdSpriteProvider;
class TimerVisuals;
namespace engine {
class SceneManager;
}  // namespace engine

// One quest of a list: its picture, title, progress, reward and the button that goes, claims or says it is done.
class SideQuestListItem : public Component {
 public:
  void Bind(Binder& b) override;
  void Load(Ref<SideQuest> quest, SideQuestType listType, int32_t progress);
  const Ref<SideQuest>& Quest() const { return sideQuest; }
  Vector2 RewardPosition() const;
  void ShowQuickAlert(const std::string& text);

  bool IsProgressBarVisible() const;
  bool IsProgressDetailsVisible() const;

  Event<SideQuestListItem&> onItemClick;
  Event<SideQuestListItem&> onQuestGoClick;

 private:
  void ItemClick() { onItemClick(*this); }
  void GoClick();
  void SetUp();
  void Refresh();
  void OnProgressUpdated();

  Weak<Text> title, subtitle, detailsProgress, sliderText, actionButtonText, quickAlert;
  Weak<SceneObject> questIconContainer, doneIcon;
  Weak<Slider> progressSlider;
  Weak<RewardCell> reward;
  Weak<Image> sliderFG;
  Weak<Button> actionButton;
  SpriteRef inProgressBarSprite, collectBarSprite;
  std::string defaultPicture;
  Ref<SideQuest> sideQuest;
  Subscriptions heardOfQuest{*this, Subscriptions::Until::Destroyed};
  SideQuestType sideQuestType = SideQuestType::Lifetime;
  Weak<SceneObject> loadedGraphic;
  int32_t currentProgress = 0;
  Inject<IQuestIdSpriteProvider> questSprites;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

// A list of the active quests of one kind, Completed first and Claimed last, with the quest for finishing them all in
// a row of its own. It is a panel inside another popup.
class SideQuestsVisuals : public ModalPopup, public ISideQuestsList {
 public:
  std::string AnalyticsName() const override { return "SideQuestsVisuals"; }
  void Bind(Binder& b) override;
  bool IsPartOfScreensStack() const override { return false; }
  void ReloadScreenData() override;
  void OnItemClick(SideQuestListItem& row);
  void SetSubSidequestType(std::string subdivision) override { subSidequestType = std::move(subdivision); }

 protected:
  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct ActiveQuests {
    std::vector<Ref<SideQuest>> list;
    Ref<SideQuest> floating;
  };
  ActiveQuests GetActiveQuests() const;
  int32_t ProgressOf(const SideQuest& quest, const std::string& subdivisionId) const;
  // The quest's "Go": see side_quest_go_navigation.cpp.
  void OnGoToSideQuestPressed(SideQuestListItem& row);
  // An expedition just opened waits for its explorers on the army screen.
  void OnExpeditionUnlocked();
  void RouteByCondition(const QuestVictoryCondition& condition, Player& player, MapScreensManager& screens);
  // A text for the advisor to say, when the quest has no place to go.
  std::optional<std::string> RouteByQuestId(const SideQuest& quest, Player& player, MapScreensManager& screens);
  // Each leads the quests of its concern and says whether the quest was one of them.
  bool RouteToHeroes(Quests id, Player& player, MapScreensManager& screens);
  bool RouteToShops(Quests id, MapScreensManager& screens);
  bool RouteToArena(const SideQuest& quest, Player& player, MapScreensManager& screens);
  bool RouteToMaps(Quests id, Player& player, MapScreensManager& screens);
  void GoToCollectGold(Player& player, MapScreensManager& screens);
  void GoToRankUp(Player& player, MapScreensManager& screens, int32_t highestRank);
  void GoToTrainableCharacter(Player& player, bool countSkills, bool countStats);
  // The league's arena, or a mine of its map ready to be collected from when `orFromItsMines`.
  void GoToLeague(const SideQuest& quest, Player& player, MapScreensManager& screens, bool orFromItsMines);
  // The army screen with the inventory's experience items chosen, when the player has any.
  void GoToXpItems(Player& player, MapScreensManager& screens);
  void FocusHero(const Ref<Character>& hero);
  // A hero who has artifacts in stock to wear, else one with an open place left bare, else any.
  void HandleArtifactEquipQuestGoTo(Player& player);
  void Hook(SideQuestListItem& row, bool withGo);
  // In the season's screens the list offers the season's own summon above its quests.
  void ShowSeasonalSummon(const Ref<SummonListItemViewModel>& item);
  PlayerSideQuestManager* Manager() const;

  Weak<SceneObject> ListContainer;
  TemplateRef ListItemPrefab;
  Weak<SideQuestListItem> floatingQuestItem;
  Weak<SummonListItemView> summonListItemView;
  // The countdown to the next day's quests, in a row of its own.
  Weak<TimerVisuals> timeForChallenges;
  SideQuestType typeToShow = SideQuestType::DailyTemplate;
  std::string subSidequestType;
  std::vector<Weak<SideQuestListItem>> listItems;
  bool foundRows = false;
  Inject<IPlayerActionsCountManager> playerActionsCountManager;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<ILocalArenaPlayerProvider> localArenaPlayerProvider;
  Inject<ArenaManager> arenaManager;
  Inject<IRatePrompt> ratePrompt;
  Inject<IPartyMgmtUIController> partyController;
  Inject<ICampaignsUIController> campaignsUIController;
  Inject<IRavezezoUIController> ravezezoUIController;
  Inject<IProjectContextSignalBus> projectSignalBus;
  Inject<ISeasonOverviewController> seasonOverviewController;
  // Bound only in the season's screens.
  Inject<ISeasonalSummonListItemViewModel> seasonalSummonListItemViewModel;
  Inject<IGameSceneManager> gameSceneManager;
  Inject<engine::SceneManager> sceneManager;
  Inject<IAlertDialogs> alertDialogs;
};

// The quest log: daily, weekly and monthly quests and the achievements, each tab marked while it has a quest to claim.
class QuestLogManager : public TabbedModalPopup {
 public:
  std::string AnalyticsName() const override { return "QuestLogManager"; }
  void Bind(Binder& b) override;
  void ReloadScreenData() override;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Weak<SceneObject> SideQuestsNotification, DailyQuestsNotification, WeeklyQuestsNotification,
      MonthlyQuestsNotification;
  Inject<ISaveGameService> saveManager;
};

}  // namespace velmora
