#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/date_time.h"
#include "core/time/timestamps.h"
#include "engine/view.h"
#include "game/arena/leagues/reward_tier.h"
#include "game/campaigns/records/campaign_map_level.h"
#include "game/events/i_live_events_manager.h"
#include "game/events/info/live_event_info_provider.h"
#include "game/events/live/live_event_data.h"
#include "game/events/live_event.h"
#include "game/events/live_events_config_data.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/heroes/viewing/player_viewing_context.h"
#include "game/heroes/viewing/player_viewing_context_source.h"
#include "game/rewards/records/player_reward.h"
#include "screens/events/live_event_info_lines.h"
#include "screens/events/live_events_panel_view_model.h"
#include "screens/events/live_events_screen.h"
#include "screens/events/live_events_visuals.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/rewards/offer_character.h"
#include "support/fakes/published_events.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

using testing::ElementsAre;

// Describes no event by itself, so every line comes from the event's own rates.
struct RatesOnly : ILiveEventInfoProvider {
  int32_t GetAmountOfInfoPanels(const LiveEvent&) const override { return 6; }
  bool CanGetInfoFromProvider(const LiveEvent&) const override { return false; }
  LiveEventInfoPanel GetInfoByIndex(const LiveEvent&, int32_t) override { return {}; }
};

// Keeps the sources of the contexts on its stack, and what the top one was while a hero was made.
struct ContextsSeen : IPlayerViewingContextManager {
  const PlayerViewingContext& CurrentContext() const override { return PlayerViewingContext::DEFAULT; }
  bool IsLocked() const override { return false; }
  bool PushContext(const PlayerViewingContext&, PlayerViewingContextSource source, PushMode) override {
    stack.push_back(source);
    pushed.push_back(source);
    return true;
  }
  void PopContext(PlayerViewingContextSource source, bool) override {
    if (!stack.empty() && stack.back() == source) stack.pop_back();
  }
  void PrintStackToLog() const override {}

  std::vector<PlayerViewingContextSource> stack, pushed;
};

// The events that the list asks to open, by id.
struct OpenedEvents : ILiveEventsUIController {
  Task<> Show(VoidPayload, ShowOptions) override { co_return; }
  void Dismiss() override {}
  Task<> ShowScreen() override { co_return; }
  void ShowLiveEvent(Ref<LiveEvent> liveEvent) override { opened.push_back(liveEvent->data->id); }

  std::vector<std::string> opened;
};

class LiveEventsVisualsTest : public ScreenTest {
 protected:
  void SetUp() override {
    StartNewPlayer();
    scales.difficultyScales = {{.sagaDifficulty = SagaDifficulty::Normal}, {.sagaDifficulty = SagaDifficulty::Hard}};
  }

  static Ref<LiveEvent> Event(int32_t questId, SideQuestType type = SideQuestType::LiveEvent) {
    auto data = MakeRef<LiveEventData>();
    data->id = "event";
    data->questID = questId;
    data->type = type;
    return MakeRef<LiveEvent>(data);
  }
  static RewardTier Tier(const std::string& ranks, int32_t diamonds) {
    return {.ranks = ranks, .rewards = {ArenaReward(RewardType::diamond, static_cast<float>(diamonds), 0, 0)}};
  }
  LiveEventInfoLines Lines() {
    return LiveEventInfoLines(provider, GetContainer().Resolve<LiveEventsConfigData>(), &scales,
                              [](SagaDifficulty difficulty) { return std::string(ToString(difficulty)); });
  }

  RatesOnly provider;
  CampaignDifficultyScalesObject scales;
};

// Fault: a widget past the event's tiers kept the rewards of the event shown before it.
TEST_F(LiveEventsVisualsTest, TopRewardsPastAnEventsTiersAreHiddenAfterAnEventWithMore) {
  SceneObject& shown = *driver.Show("events/live_events_visuals");
  LiveEventRewardsPanel& panel = *shown.Get<LiveEventsVisuals>()->RewardsPanel();
  const auto visible = [&] {
    std::vector<bool> active;
    for (const auto& widget : panel.OnlineTopRewards()) active.push_back(widget->Object().IsActiveSelf());
    return active;
  };

  const Ref<LiveEvent> big = Event(81);
  big->data->rewardTiers = {Tier("1-1", 300), Tier("2-5", 150), Tier("6-50", 50)};
  panel.LoadWithEvent(big);
  EXPECT_THAT(visible(), ElementsAre(true, true, true));
  EXPECT_EQ(panel.OnlineTopRewards()[2]->RewardCells()[0]->Reward()->amount, 50);

  const Ref<LiveEvent> small = Event(81);
  small->data->rewardTiers = {Tier("1-3", 80)};
  panel.LoadWithEvent(small);
  EXPECT_THAT(visible(), ElementsAre(true, false, false));
  EXPECT_EQ(panel.OnlineTopRewards()[0]->RewardCells()[0]->Reward()->amount, 80);
  EXPECT_FALSE(panel.OnlineTopRewards()[0]->RewardCells()[1]->Object().IsActiveSelf());

  // A personal event has no board, so none of them shows.
  panel.LoadWithEvent(Event(81, SideQuestType::PersonalLiveEvent));
  EXPECT_THAT(visible(), ElementsAre(false, false, false));
}

// The heroes of a place are made in a context of the widget's own, which it leaves however the loading ends.
TEST_F(LiveEventsVisualsTest, TheTopRewardsHeroesAreMadeInTheirOwnViewingContext) {
  const Ref<ContextsSeen> contexts = GetContainer().Create<ContextsSeen>();
  ContextsSeen& seen = *contexts;
  GetContainer().Unbind<IPlayerViewingContextManager>();
  GetContainer().BindInstance(contexts).As<IPlayerViewingContextManager>();
  SceneObject& shown = *driver.Show("events/live_events_visuals");
  LiveEventRewardsPanel& panel = *shown.Get<LiveEventsVisuals>()->RewardsPanel();
  seen.pushed.clear();

  const Ref<LiveEvent> event = Event(81);
  event->data->rewardTiers = {{.ranks = "1-1", .rewards = {ArenaReward(RewardType::hero, 1001, STARTING_HERO, 0)}}};
  panel.LoadWithEvent(event);
  EXPECT_THAT(seen.pushed, testing::Contains(PlayerViewingContextSource::LiveEventOnlineTopReward));
  EXPECT_THAT(seen.stack, testing::Not(testing::Contains(PlayerViewingContextSource::LiveEventOnlineTopReward)));
}

// The list makes its panels, and the heroes that they show, in a context of its own, which it leaves once they stand.
TEST_F(LiveEventsVisualsTest, TheListMakesItsPanelsInItsOwnViewingContext) {
  const Ref<ContextsSeen> contexts = GetContainer().Create<ContextsSeen>();
  GetContainer().Unbind<IPlayerViewingContextManager>();
  GetContainer().BindInstance(contexts).As<IPlayerViewingContextManager>();
  GetContainer().Bind<LiveEventsListViewModel>();
  GetContainer().Bind<LiveEventsPanelViewModel::Factory>();
  SceneObject& shown = *driver.Show("events/live_events_screen");
  contexts->pushed.clear();

  shown.GetInChildren<LiveEventsListView>(Search::IncludeInactive)->OnParentGainedFocus();
  EXPECT_THAT(contexts->pushed, testing::Contains(PlayerViewingContextSource::LiveEventsListView));
  EXPECT_TRUE(contexts->stack.empty());
}

// The list hears its panels while its popup has the focus, also while it is hidden as the events load again, and
// each tap on a panel opens that panel's event once, however often the list was filled.
TEST_F(LiveEventsVisualsTest, ATapOnAPanelOpensItsEventWhileThePopupHasTheFocus) {
  auto data = MakeRef<LiveEventData>();
  data->id = "hunt";
  data->questID = 81;
  data->type = SideQuestType::LiveEvent;
  data->startTime = ToTimestamp(DateTime::Now()) - 3'600'000;
  data->endTime = data->startTime + 48 * 3'600'000;
  GetContainer().BindInstance<ILiveEventsManager>(MakeRef<PublishedEvents>(std::vector{MakeRef<LiveEvent>(data)}));
  GetContainer().Bind<LiveEventsViewModel>();
  GetContainer().Bind<LiveEventsListViewModel>();
  GetContainer().Bind<LiveEventsPanelViewModel::Factory>();
  SceneObject& shown = *driver.Show("events/live_events_screen");
  // The scene binds the popup's controller of its own, which the list asks on its first tap.
  const Ref<OpenedEvents> controller = GetContainer().Create<OpenedEvents>();
  shown.GetScene().GetContainer().BindInstance(controller).As<ILiveEventsUIController>();
  LiveEventsListView& list = *shown.GetInChildren<LiveEventsListView>(Search::IncludeInactive);
  LiveEventsListViewModel& models = GetContainer().Resolve<LiveEventsListViewModel>();
  const auto tap = [&] {
    ASSERT_EQ(models.ActiveEvents().size(), 1U);
    models.ActiveEvents()[0]->PanelClicked();
  };

  // The popup is on the screen, and shows the list once its events are loaded.
  shown.GetInChildren<LiveEventsScreen>()->Object().SetActive(true);
  list.Object().SetActive(true);
  ASSERT_TRUE(list.IsActiveAndEnabled());
  list.OnParentGainedFocus();
  models.Refresh();
  tap();
  EXPECT_EQ(controller->opened, std::vector<std::string>{"hunt"});

  list.OnParentLostFocus();
  tap();
  EXPECT_EQ(controller->opened.size(), 1U) << "no event opens while the popup is away";

  list.OnParentGainedFocus();
  list.Object().SetActive(false);
  models.Refresh();
  list.Object().SetActive(true);
  tap();
  EXPECT_EQ(controller->opened.size(), 2U) << "the events loaded again while the list was hidden";
  list.Object().SetActive(false);
  list.Object().SetActive(true);
  tap();
  EXPECT_EQ(controller->opened, (std::vector<std::string>{"hunt", "hunt", "hunt"}));
}

// Each milestone's reward leads by an arrow to the next one; the last has none, also when the cells are reused for an
// event with fewer milestones.
TEST_F(LiveEventsVisualsTest, AnArrowLeadsFromEachPersonalRewardToTheNextButNotFromTheLast) {
  SceneObject& shown = *driver.Show("events/live_events_visuals");
  LiveEventRewardsPanel& panel = *shown.Get<LiveEventsVisuals>()->RewardsPanel();
  // What the row shows, in its order: a reward's amount, or ">" for an arrow.
  const auto row = [&] {
    std::vector<std::string> shownInRow;
    const Weak<SceneObject> cells = panel.RewardCells().front()->Object().Parent();
    for (const auto& child : cells->Children()) {
      if (!child->IsActiveSelf()) continue;
      const auto cell = child->Get<OfferCharacter>();
      shownInRow.push_back(cell ? std::to_string(static_cast<int>(cell->Reward()->amount)) : ">");
    }
    return shownInRow;
  };
  const auto withRewards = [](std::vector<int32_t> golds) {
    const Ref<LiveEvent> event = Event(81, SideQuestType::PersonalLiveEvent);
    for (const int32_t gold : golds)
      event->data->personalRewards.emplace_back(RewardType::gold, static_cast<float>(gold), 0, 0);
    return event;
  };

  panel.LoadWithEvent(withRewards({100, 200, 300}));
  EXPECT_THAT(row(), ElementsAre("100", ">", "200", ">", "300"));
  EXPECT_EQ(panel.ProgressionArrows().size(), 2);

  panel.LoadWithEvent(withRewards({400, 500}));
  EXPECT_THAT(row(), ElementsAre("400", ">", "500"));

  panel.LoadWithEvent(withRewards({600}));
  EXPECT_THAT(row(), ElementsAre("600"));

  panel.LoadWithEvent(withRewards({1, 2, 3, 4}));
  EXPECT_THAT(row(), ElementsAre("1", ">", "2", ">", "3", ">", "4"));
}

// An event without tiers has no top rewards to show over its board, which then takes the whole tab.
TEST_F(LiveEventsVisualsTest, AnEventWithoutTiersGivesItsBoardTheWholeOnlineTab) {
  SceneObject& shown = *driver.Show("events/live_events_visuals");
  shown.SetActive(true);
  LiveEventRewardsPanel& panel = *shown.Get<LiveEventsVisuals>()->RewardsPanel();
  const auto boardHeight = [&] {
    shown.Find("window/board")->SetActive(true);  // as the online tab presents it
    driver.Run(0.1);
    return shown.Find("window/board")->ScreenRect().Height();
  };
  const Ref<LiveEvent> ranked = Event(37, SideQuestType::GuildLiveEvent);
  ranked->data->rewardTiers = {Tier("1-1", 300)};
  panel.LoadWithEvent(ranked);
  panel.ShowOnlineRewards();
  ASSERT_TRUE(panel.Object().IsActiveSelf());
  const float withTiers = boardHeight();

  panel.LoadWithEvent(Event(37, SideQuestType::GuildLiveEvent));
  panel.ShowOnlineRewards();
  EXPECT_FALSE(panel.Object().IsActiveSelf());
  EXPECT_GT(boardHeight(), withTiers + 100) << withTiers;
}

// Fault: the lines past the attack-and-defence arena's groups of tiers read "Each action earns ...".
TEST_F(LiveEventsVisualsTest, AnArenaEventHasOneLinePerPointsValueAndNothingPastThem) {
  const Ref<LiveEvent> arena = Event(85);
  arena->data->exchangeRates = {10, 10, 25, 10};
  const auto lines = Lines().Lines(*arena, 6);
  ASSERT_EQ(lines.size(), 6);
  ASSERT_TRUE(lines[0] && lines[1]);
  EXPECT_EQ(lines[0]->text, "Battle won in Bronze1, Bronze2, Silver1 earns 10 points");
  EXPECT_EQ(lines[1]->text, "Battle won in Bronze3 earns 25 points");
  for (size_t i = 2; i < lines.size(); ++i) EXPECT_FALSE(lines[i]) << "line " << i << ": " << lines[i]->text;
}

// Each activity names its unit, and a rate of 0 leaves its line out.
TEST_F(LiveEventsVisualsTest, TheLinesOfAnEventWithoutAProviderComeFromItsRates) {
  const Ref<LiveEvent> chests = Event(23);
  chests->data->exchangeRatesPerRarity[ObjectRarity::Common] = 1;
  chests->data->exchangeRatesPerRarity[ObjectRarity::Rare] = 5;
  const auto lines = Lines().Lines(*chests, 5);
  EXPECT_EQ(lines[0]->text, "Each Common chest opened earns 1 point");
  EXPECT_EQ(lines[0]->actionSprite, "icons/chests/open@common");
  EXPECT_FALSE(lines[1]) << "an Uncommon chest earns nothing here";
  EXPECT_EQ(lines[2]->text, "Each Rare chest opened earns 5 points");

  const struct {
    int32_t questId;
    int32_t index;
    const char* text;
  } cases[] = {
      {17, 0, "Every gold coin collected earns 2 points"},
      {21, 3, "Each epic orb collected earns 2 points"},
      {35, 1, "Each area completed on Hard difficulty earns 2 points"},
      {37, 0, "Quick battle earns 2 points for 1 defeated enemy"},
      {37, 2, "Regular battle earns 2 points for 1 defeated enemy"},
      {102, 4, "Legendary artifact upgrade earns 2 points x new level"},
      {3, 0, "Each action earns 2 points"},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(Lines().SingleLine(*Event(each.questId), each.index, 2).text, each.text) << each.questId;
  }
}

TEST_F(LiveEventsVisualsTest, TheDescriptionSaysWhoWinsWhatAndForHowLong) {
  const Ref<LiveEvent> event = Event(81);
  event->data->longDescription = "Summon heroes";
  event->data->groupSize = 50;
  event->data->startTime = 0;
  event->data->endTime = 72 * 3600 * 1000LL;
  EXPECT_EQ(LiveEventRewardsPanel::GetDescriptionText(*event),
            "Summon heroes to earn event points and win personal rewards\n\nThe top warlords in your random group of "
            "50 will win special rewards (online only)\n\nEvent runs for 72 hours");
  event->data->type = SideQuestType::PersonalLiveEvent;
  EXPECT_EQ(LiveEventRewardsPanel::GetDescriptionText(*event),
            "Summon heroes to earn event points and win personal rewards\n\nEvent runs for 72 hours");
}

}  // namespace
}  // namespace velmora
