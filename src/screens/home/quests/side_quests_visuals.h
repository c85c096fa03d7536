#pragma once

#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "engine/controls/slider.h"
#include "engine/view.h"
#include "game/progress/quests/side_quest_type.h"
#include "screens/ui/stack/tabbed_modal_popup.h"

namespace velmora {

class IPlayerActionsCountManager;
class IRatePrompt;
class IAnalyticsManager;
class ILocalArenaPlayerProvider;
class ILocalPlayerProvider;
class ISaveGameService;
class IVictoryAnimationManagerProvider;
class PlayerSideQuestManager;
class RewardCell;
class SideQuest;
struct SpriteForQuestIdAsset;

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

 protected:
  void OnDestroyed() override;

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
  Ref<SideQuest> sideQuest;
  SideQuestType sideQuestType = SideQuestType::Lifetime;
  Weak<SceneObject> loadedGraphic;
  int32_t currentProgress = 0;
  Inject<SpriteForQuestIdAsset> questSprites;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

// A list of the active quests of one kind, Completed first and Claimed last, with the quest for finishing them all in
// a row of its own. It is a panel inside another popup.
class SideQuestsVisuals : public ModalPopup {
 public:
  void Bind(Binder& b) override;
  bool IsPartOfScreensStack() const override { return false; }
  void ReloadScreenData() override;
  void OnItemClick(SideQuestListItem& row);

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct ActiveQuests {
    std::vector<Ref<SideQuest>> list;
    Ref<SideQuest> floating;
  };
  ActiveQuests GetActiveQuests() const;
  int32_t ProgressOf(const SideQuest& quest, const std::string& subdivisionId) const;
  void OnGoToSideQuestPressed(SideQuestListItem& row);
  void Hook(SideQuestListItem& row, bool withGo);
  PlayerSideQuestManager* Manager() const;

  Weak<SceneObject> ListContainer;
  TemplateRef ListItemPrefab;
  Weak<SideQuestListItem> floatingQuestItem;
  Weak<Text> timeForChallenges;
  SideQuestType typeToShow = SideQuestType::DailyTemplate;
  std::string subSidequestType;
  std::vector<Weak<SideQuestListItem>> listItems;
  bool foundRows = false;
  Inject<IPlayerActionsCountManager> playerActionsCountManager;
  Inject<IVictoryAnimationManagerProvider> victoryAnimationManager;
  Inject<IAnalyticsManager> analyticsManager;
  Inject<ILocalArenaPlayerProvider> localArenaPlayerProvider;
  Inject<IRatePrompt> ratePrompt;
};

// The quest log: daily, weekly and monthly quests and the achievements, each tab marked while it has a quest to claim.
class QuestLogManager : public TabbedModalPopup {
 public:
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
