#include <gmock/gmock.h>

#include "core/collections/ref_lists.h"
#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/controls/button.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_player.h"
#include "game/campaigns/campaign.h"
#include "game/campaigns/map/campaign_map_data.h"
#include "game/campaigns/random_area.h"
#include "game/guilds/guild_consts.h"
#include "game/guilds/records/guild_extended_data.h"
#include "game/guilds/records/guild_item_data.h"
#include "game/maps/areas/player_detached_random_areas_manager.h"
#include "game/player/player.h"
#include "game/save/places/detached_random_area.h"
#include "game/save/places/player_campaign_progress.h"
#include "game/save/places/player_random_area_progress.h"
#include "game/save/player_data.h"
#include "game/session/scenes/i_game_scene_manager.h"
#include "platform/cloud/transport/local_transport.h"
#include "platform/device/desktop.h"
#include "screens/arena/profile/i_online_player_profile_ui_controller.h"
#include "screens/arena/profile/online_player_profile.h"
#include "screens/campaigns/campaigns_screens.h"
#include "screens/campaigns/campaigns_view_model.h"
#include "screens/guilds/guild_events_list.h"
#include "screens/guilds/guild_widgets.h"
#include "screens/guilds/guilds_popup.h"
#include "screens/guilds/guilds_ui_controller.h"
#include "screens/guilds/social_screen_test.h"
#include "screens/ui/buttons/action_buttons.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class GuildsTest : public SocialScreenTest {
 protected:
  GuildsTest() : SocialScreenTest("guilds") {}

  void Open() {
    Begin();
    Controller().Show();
    driver.Wait("\"Guilds\"");
    driver.Run(1);
  }
  // Founds a guild from the create tab, with the gold that it costs, and waits for its members tab.
  void FoundByTaps(const std::string& name) {
    Me().AddGold(static_cast<int32_t>(30000 - Me().Gold()));
    driver.Tap("create/form/name");
    driver.Type(name);
    driver.Tap("createButton");
    driver.Wait("\"GREAT!\"");
    driver.Tap("\"GREAT!\"");
    driver.Wait("\"Leader\"");
  }
  // Founds a guild by taps, which the stranger Hawkeye then joins, and waits for the members tab to count them both.
  void FoundAGuildThatHawkeyeJoins() {
    Open();
    FoundByTaps("Wolves of the Vale");
    driver.Wait("\"1/10\"");
    Stranger().SaveRecord("Hawkeye", {{"power", 4000}});
    ASSERT_EQ(Stranger().Call("guilds-join", {{"guildId", LocalOnline()->GuildId()}}), Json::object());
    driver.Wait("\"2/10\"");
  }
  GuildsUIController& Controller() const { return Home().Resolve<GuildsUIController>(); }
  Ref<ArenaPlayer> LocalOnline() const { return GetContainer().Resolve<ArenaManager>().LocalArenaPlayer(); }
};

// Alone on the game's own server, a player founds a guild from the create tab for its price in gold, sees it in the
// members tab, and leaves it, which takes a connection.
TEST_P(GuildsTest, APlayerFoundsAGuildSeesItsMembersAndLeavesIt) {
  Open();
  Me().AddGold(static_cast<int32_t>(30000 - Me().Gold()));
  TakePicture(driver, Name("create"));
  EXPECT_FALSE(driver.Sees("\"Members\""));
  driver.Tap("create/form/name");
  driver.Type("Wolves of the Vale");
  driver.Tap("createButton");
  driver.Wait("\"Congratulations! You\u2019ve created a new guild!\"");
  driver.Run(2);
  EXPECT_TRUE(LocalOnline()->HasGuild());
  EXPECT_TRUE(LocalOnline()->guildItemData);
  driver.Tap("\"GREAT!\"");
  driver.Wait("\"Wolves of the Vale\"");
  EXPECT_EQ(Me().Gold(), 5000);
  EXPECT_TRUE(LocalOnline()->HasGuild());
  driver.Wait("\"Leader\"");
  driver.Wait("\"Online\"");
  TakePicture(driver, Name("members"));

  // A leave that cannot reach the server leaves the player in the guild, as the server still has them.
  driver.SetOnline(false);
  driver.Tap("\"Leave\"");
  driver.Wait(
      "\"Are you sure you want to leave and delete Wolves of the Vale? You won't be able to join a guild for "
      "1 day.\"");
  driver.Tap("\"Leave\"");
  driver.Wait("\"Oops, we were not able to perform this action, my lord. Please try again later\"");
  EXPECT_TRUE(LocalOnline()->HasGuild());
  EXPECT_EQ(LocalOnline()->guildItemData->displayName, "Wolves of the Vale");
  driver.Tap("\"OK\"");
  // Opened again, the members tab cannot read its list until the connection returns: no fault of the game's, so
  // nothing is logged as an error, and it is read on a retry.
  driver.Tap("eventsToggle");
  driver.Tap("membersToggle");
  driver.Wait("\"The members could not be read.\"");
  driver.SetOnline(true);
  driver.Run(2);
  driver.Tap("\"Retry\"");
  driver.Wait("\"Leader\"");
  driver.Wait("\"Wolves of the Vale\"");

  driver.Tap("\"Leave\"");
  driver.Run(1);
  driver.Tap("\"Leave\"");
  driver.Run(1);
  EXPECT_FALSE(LocalOnline()->HasGuild());
  EXPECT_THAT(Me().Data().lastGuildJoinRoundedTimestamp, testing::Gt(0));
}

// The guild button of a player in no guild opens the guilds on the list to join, and the form to found one is a tab
// away.
TEST_P(GuildsTest, ThePlayerWithoutAGuildFindsTheListToJoinBehindTheGuildButton) {
  Begin();
  driver.Tap("guildButton");
  driver.Wait("\"Search by name\"");
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("join/search"));
  EXPECT_FALSE(driver.Sees("create/form/name"));
  driver.Tap("createToggle");
  driver.Wait("create/form/name");
}

// The leader's open members tab follows the guild: a player who joins shows there at once, with the new count.
TEST_P(GuildsTest, TheOpenMembersTabShowsAPlayerWhoJoinsMeanwhile) {
  FoundAGuildThatHawkeyeJoins();
  driver.Wait("\"Hawkeye\"");
  EXPECT_TRUE(driver.Sees("\"Leader\""));
}

// A member seen within the hour reads "Online" in green with an outline; one seen two hours ago, the time since in
// grey and plain. A member whose last sight is not known shows neither.
TEST_P(GuildsTest, EachMembersRowTellsWhenTheyWereLastAbout) {
  FoundAGuildThatHawkeyeJoins();
  driver.Wait("\"Hawkeye\"");
  const auto row = [&](const std::string& name) -> GuildMemberListItem& {
    for (const Weak<GuildMemberListItem>& each : SceneRoot("GuildsScene").GetAllInChildren<GuildMemberListItem>()) {
      if (each->Object().Find("name")->Get<engine::Text>()->GetText() == name) return *each;
    }
    throw std::runtime_error("no row of " + name);
  };
  const auto lastActive = [&](const std::string& name) {
    return row(name).Object().Find("lastActive")->Get<engine::Text>();
  };
  const Ref<ArenaExtendedPlayer> hawkeye = GetContainer().Resolve<ArenaManager>().GetPlayer(row("Hawkeye").UserId());
  const int64_t now = ToTimestamp(GetContainer().Resolve<ITimeProvider>().Now());
  const struct {
    int64_t minutesAgo;
    std::string text;
    Color color;
    bool outlined;
  } cases[] = {{45, "Online", GuildUIConsts::MemberItem::OnlineTextColor, true},
               {120, "2h ago", GuildUIConsts::MemberItem::LastActiveTextColor, false}};
  for (const auto& each : cases) {
    hawkeye->lastSeenTime = now - each.minutesAgo * 60 * 1000;
    hawkeye->onPlayerDetailsUpdated();
    driver.Run(0.2);
    const auto text = lastActive("Hawkeye");
    ASSERT_TRUE(text->Object().IsActive()) << each.minutesAgo;
    EXPECT_EQ(text->GetText(), each.text);
    EXPECT_EQ(text->GetColor(), each.color) << each.minutesAgo;
    EXPECT_EQ(text->Outline() > 0, each.outlined) << each.minutesAgo;
    if (each.outlined) TakePicture(driver, Name("member_online"));
  }
}

// The leader sends a member away from the member's profile, after the guild's own question; a kick the server
// refuses says so in the general words.
TEST_P(GuildsTest, TheLeaderKicksAMemberFromTheirProfileAfterAskingInTheGuildsWords) {
  FoundAGuildThatHawkeyeJoins();
  driver.Tap("\"Hawkeye\"");
  driver.Wait("kickRow/kick");
  driver.Tap("kickRow/kick");
  driver.Wait("\"Kick Hawkeye from your guild?\"");
  TakePicture(driver, Name("kick"));
  driver.Tap("\"Cancel\"");
  driver.Gone("\"Kick Hawkeye from your guild?\"");

  driver.SetOnline(false);
  driver.Tap("kickRow/kick");
  driver.Tap("\"KICK\"");
  driver.Wait("\"Oops, we were not able to perform this action, my lord. Please try again later\"");
  driver.Tap("\"OK\"");
  driver.SetOnline(true);
  driver.Run(2);

  driver.Tap("kickRow/kick");
  driver.Tap("\"KICK\"");
  driver.Run(2);
  driver.Tap("closeButton");
  driver.Wait("\"1/10\"");
  EXPECT_FALSE(driver.Sees("\"Hawkeye\""));
}

// The guild in a member's profile opens the guild's own profile in place of the member's.
TEST_P(GuildsTest, TheGuildInAMembersProfileOpensInPlaceOfIt) {
  FoundAGuildThatHawkeyeJoins();
  driver.Tap("\"Hawkeye\"");
  driver.Wait("kickRow/kick");
  const auto player = driver.GetEngine().Scenes().FindFirst<OnlinePlayerProfileVisuals>();
  ASSERT_TRUE(player);
  driver.Tap("guild/name");
  driver.Wait("guildProfile/window");
  driver.Run(1);
  EXPECT_TRUE(Controller().Profile()->IsActive());
  EXPECT_FALSE(player->IsActive());
}

// A player whose guild's summary has not come (or could not be read) shows no guild row, rather than the guild of the
// profile shown before; the row comes with the summary.
TEST_P(GuildsTest, AProfileShowsAGuildOnlyOnceItsSummaryHasCome) {
  FoundAGuildThatHawkeyeJoins();
  driver.Tap("\"Hawkeye\"");
  driver.Wait("kickRow/kick");
  const auto profile = driver.GetEngine().Scenes().FindFirst<OnlinePlayerProfileVisuals>();
  ASSERT_TRUE(profile);
  driver.Wait("guild/name");

  const auto other = MakeRef<ArenaPlayer>("a-player-of-another-guild");
  other->name = "Thessaly";
  other->profile = ArenaPlayerProfileInfo();
  other->guild = {"another-guild", 2};
  profile->LoadWithPlayerProfile(other);
  driver.Wait("\"Thessaly\"");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("guild/name")) << "the guild of the profile before";
  EXPECT_FALSE(driver.Sees("kickRow/kick"));
  EXPECT_TRUE(driver.Sees("\"Not in a guild\""));

  const auto summary = MakeRef<GuildItemData>();
  summary->guildId = "another-guild";
  summary->displayName = "Ravens of the Marsh";
  other->guildItemData = summary;
  other->onPlayerDetailsUpdated();
  driver.Wait("\"Ravens of the Marsh\"");
  EXPECT_FALSE(driver.Sees("\"Not in a guild\""));
}

// A guild founded by another player is found by a part of its name; its profile shows its members and lets the player
// join once the interval since their last guild has passed.
TEST_P(GuildsTest, APlayerFindsAnOpenGuildByNameAndJoinsItFromItsProfile) {
  Open();
  Stranger().SaveRecord("Hawkeye", {{"power", 4000}});
  const Json founded = Stranger().Call("guilds-create", {{"name", "Vale Hawks"},
                                                         {"description", "We watch the skies."},
                                                         {"requiredPower", 0},
                                                         {"joinType", 0},
                                                         {"bannerSymbol", 8},
                                                         {"bannerColor", "3F7FD9FF"},
                                                         {"bannerShape", 1}});
  ASSERT_TRUE(founded.contains("guildId")) << founded;
  driver.Tap("joinToggle");
  driver.Wait("\"Vale Hawks\"");
  TakePicture(driver, Name("list"));
  driver.Tap("join/search");
  driver.Type("nothing like it");
  driver.Tap("join/searchButton");
  driver.Gone("\"Vale Hawks\"");
  // A search that finds nothing says so.
  driver.Wait("\"No guilds found.\"");
  driver.Tap("join/search");
  driver.Type("\b\b\b\b\b\b\b\b\b\b\b\b\b\b\bHAWK");
  driver.Tap("join/searchButton");
  driver.Wait("\"Vale Hawks\"");
  EXPECT_FALSE(driver.Sees("\"No guilds found.\""));
  driver.Tap("\"Vale Hawks\"");
  driver.Wait("\"We watch the skies.\"");
  driver.Run(1);
  TakePicture(driver, Name("profile"));
  driver.Wait("\"Hawkeye\"");
  // Any guild may be reported: a letter to support names it and its key.
  driver.Tap("\"Report\"");
  driver.Run(2);
  const auto& letters = dynamic_cast<RecordingDesktop&>(GetContainer().Resolve<IDesktop>()).OpenedUrls();
  ASSERT_FALSE(letters.empty());
  EXPECT_THAT(letters.back(), testing::StartsWith("mailto:"));
  EXPECT_THAT(letters.back(), testing::HasSubstr(EscapeUrlComponent("Reported guild 'Vale Hawks' with id: " +
                                                                    founded["guildId"].get<std::string>())));

  // A guild founded a moment ago counts as one joined.
  Me().Data().lastGuildJoinRoundedTimestamp = ToRoundedTimestamp(GetContainer().Resolve<ITimeProvider>().Now());
  driver.Tap("\"Join\"");
  // A day less the part of a second that the clock stood past the whole second then.
  driver.Wait("\"You have recently joined a guild. You'll be able to join one in *\"");
  driver.Tap("\"OK\"");
  Me().Data().lastGuildJoinRoundedTimestamp = 0;
  driver.Tap("\"Join\"");
  driver.Wait("\"Congratulations! You\u2019re now a member of Vale Hawks!\"");
  // Only its button closes it: it has no close button, and a tap beside it changes nothing.
  EXPECT_FALSE(driver.Sees("Persistent/alert/DialogTransform/closeButtonObject")) << driver.Look();
  driver.TapAt({4, 4});
  driver.Run(1);
  EXPECT_TRUE(driver.Sees("\"LETS GO\""));
  EXPECT_EQ(LocalOnline()->GuildId(), founded["guildId"].get<std::string>());
  EXPECT_NE(Me().Data().lastGuildJoinRoundedTimestamp, 0);
  EXPECT_EQ(Stranger().Read("guilds/base/" + founded["guildId"].get<std::string>() + "/memberCount"), 2);
}

// A banner chosen for a new guild is the form's only once saved, and the leader edits the guild afterwards.
TEST_P(GuildsTest, TheLeaderChoosesABannerAndEditsTheGuild) {
  Open();
  Me().AddGold(static_cast<int32_t>(30000 - Me().Gold()));
  auto& scene = GetContainer().Resolve<engine::SceneManager>().Find("GuildsScene")->Root();
  const auto form = scene.GetInChildren<GuildCreate>(Search::IncludeInactive)->Form();
  const GuildBannerData drawn = form->GuildData().banner;
  const auto pick = [&](const char* picker, size_t index) {
    scene.Find(std::string("bannerChooser/") + picker)->Get<ScrollSelection>()->SelectIndex(index, true);
  };
  driver.Tap("create/form/bannerButton");
  driver.Wait("\"Symbol\"");
  pick("shapes", drawn.shape == 3 ? 2 : 3);
  driver.Back();
  driver.Gone("\"Symbol\"");
  EXPECT_EQ(form->GuildData().banner, drawn);

  driver.Tap("create/form/bannerButton");
  driver.Wait("\"Symbol\"");
  const GuildBannerData chosen{
      .shape = drawn.shape == 3 ? 2 : 3, .color = "7D4FD1FF", .symbol = drawn.symbol == 7 ? 6 : 7};
  pick("shapes", static_cast<size_t>(chosen.shape));
  pick("colors", 4);
  pick("symbols", static_cast<size_t>(chosen.symbol));
  driver.Run(1);
  TakePicture(driver, Name("banner"));
  driver.Tap("\"Save\"");
  driver.Gone("\"Symbol\"");
  EXPECT_EQ(form->GuildData().banner, chosen);

  driver.Tap("create/form/name");
  driver.Type("Wolves");
  driver.Tap("createButton");
  driver.Wait("\"GREAT!\"");
  driver.Tap("\"GREAT!\"");
  driver.Wait("\"Edit\"");
  const Ref<GuildItemData> mine = LocalOnline()->guildItemData;
  ASSERT_TRUE(mine);
  EXPECT_EQ(mine->banner, chosen);
  driver.Tap("\"Edit\"");
  driver.Wait("\"Edit Guild\"");
  driver.Tap("guildEdit/form/name");
  driver.Type("\b\b\b\b\b\bGrey Wolves");
  // The join type can be typed too, by its name in any case, and is read when the typing ends; a name that is no
  // join type opens the guild to all.
  driver.Allow("Unable to convert text to guild join type enum");
  driver.Tap("guildEdit/form/joinType");
  driver.Type("\b\b\b\bclosed");
  driver.Tap("guildEdit/form/name");
  const auto editForm = [&] {
    return GetContainer()
        .Resolve<engine::SceneManager>()
        .FindFirst<GuildEdit>()
        ->Object()
        .GetInChildren<GuildInfoForm>();
  };
  EXPECT_EQ(editForm()->GuildData().joinType, GuildJoinType::Open);
  EXPECT_TRUE(driver.Sees("\"Open\""));
  driver.Tap("guildEdit/form/joinType");
  driver.Type("\b\b\b\binviteonly");
  driver.Tap("guildEdit/form/name");
  EXPECT_EQ(editForm()->GuildData().joinType, GuildJoinType::InviteOnly);
  driver.Wait("\"Invite Only\"");
  driver.Run(1);
  TakePicture(driver, Name("edit"));
  driver.Tap("guildEdit/save");
  driver.Gone("\"Edit Guild\"");
  driver.Wait("\"Grey Wolves\"");
  const std::string guildId = LocalOnline()->GuildId();
  server::Peer reader(dynamic_cast<server::GameServer&>(GetContainer().Resolve<ICloudEndpoint>()));
  EXPECT_EQ(reader.Read("guilds/base/" + guildId + "/displayName"), "Grey Wolves");
  EXPECT_EQ(reader.Read("guilds/base/" + guildId + "/joinType"), 1);
}

// In the profile of a player without a guild, a leader invites them, and the invitation lies in their inbox. A tap
// outside first closes what the panel said, and only then the profile.
TEST_P(GuildsTest, ALeaderInvitesAPlayerWithoutAGuildFromTheirProfile) {
  Open();
  FoundByTaps("Wolves");
  driver.Back();
  Stranger().SaveRecord("Hawkeye");
  driver.GetContainer()
      .Resolve<engine::SceneManager>()
      .ActiveScene()
      ->GetContainer()
      .Resolve<IOnlinePlayerProfileUIController>()
      .ShowPlayerProfile(Stranger().id);
  driver.Wait("\"Hawkeye\"");
  driver.Wait("\"Not in a guild\"");
  driver.Run(1);
  TakePicture(driver, Name("invite_from_profile"));
  driver.Tap("noGuild/invite");
  driver.Wait("\"Guild invitation sent!\"");
  const Json inbox = Stranger().Read("messages/" + Stranger().id);
  ASSERT_EQ(inbox.size(), 1u);
  EXPECT_EQ(inbox.begin()->at("displayName"), "Wolves");

  const auto profile = driver.GetEngine().Scenes().FindFirst<OnlinePlayerProfileVisuals>();
  ASSERT_TRUE(profile);
  profile->BackgroundTapped();
  driver.Gone("\"Guild invitation sent!\"");
  EXPECT_TRUE(profile->Object().IsActive()) << "the tap went to the alert";
  profile->BackgroundTapped();
  driver.Gone("\"Hawkeye\"");
}

// A name that the server refuses, one taken or one that would pass for markup or shows nothing, gets the refusal's
// own words, and the player keeps their gold, their form and their freedom.
TEST_P(GuildsTest, ARefusedFoundingChangesNothing) {
  Open();
  Me().AddGold(static_cast<int32_t>(30000 - Me().Gold()));
  Stranger().SaveRecord("Hawkeye");
  ASSERT_TRUE(Stranger()
                  .Call("guilds-create", {{"name", "Wolves"},
                                          {"description", ""},
                                          {"requiredPower", 0},
                                          {"joinType", 0},
                                          {"bannerSymbol", 0},
                                          {"bannerColor", "D9433BFF"},
                                          {"bannerShape", 0}})
                  .contains("guildId"));
  const auto form = SceneRoot("GuildsScene").GetInChildren<GuildCreate>(Search::IncludeInactive)->Form();
  struct Case {
    const char* name;
    const char* refusal;
  };
  for (const Case& example : {Case{"WOLVES", "I'm sorry, there is already another guild with that name..."},
                              Case{"<b>Wolves</b>", "I'm sorry, this guild name can not be used"},
                              Case{"\u3164\u3164", "I'm sorry, this guild name can not be used"}}) {
    driver.Tap("create/form/name");
    driver.Type(std::string(40, '\b') + example.name);
    driver.Tap("createButton");
    driver.Wait(std::string("\"") + example.refusal + "\"");
    driver.Tap("\"OK\"");
    driver.Run(0.5);
    EXPECT_EQ(Me().Gold(), 30000) << example.name;
    EXPECT_FALSE(LocalOnline()->HasGuild()) << example.name;
    EXPECT_EQ(form->GuildData().displayName, example.name);
  }
}

// A guild costs 25,000 gold, paid once the server has founded it. A player a coin short is offered the gold for
// diamonds; a back tap then closes that offer and not the popup, and the button may be pressed again. The create tab
// starts blank each time it is shown.
TEST_P(GuildsTest, APlayerACoinShortIsOfferedTheGoldAndOneWithTheGoldFoundsAtOnce) {
  Open();
  auto& scene = SceneRoot("GuildsScene");
  const auto create = scene.GetInChildren<GuildCreate>(Search::IncludeInactive);
  const auto button = create->Object().Find("createButton")->Get<BigActionButton>();
  const auto popup = scene.GetInChildren<Guilds>(Search::IncludeInactive);
  const int64_t diamonds = Me().Diamonds();
  Me().AddGold(static_cast<int32_t>(24999 - Me().Gold()));
  driver.Tap("create/form/name");
  driver.Type("Wolves");
  driver.Run(0.5);
  ASSERT_TRUE(button->IsInteractable());
  driver.Tap("createButton");
  driver.Wait("\"My lord, buy missing gold?\"");
  EXPECT_FALSE(button->IsInteractable());
  popup->BackgroundTapped();
  driver.Gone("\"My lord, buy missing gold?\"");
  EXPECT_TRUE(popup->IsActive());
  EXPECT_TRUE(button->IsInteractable());
  EXPECT_FALSE(LocalOnline()->HasGuild());
  EXPECT_EQ(Me().Gold(), 24999);
  EXPECT_EQ(Me().Diamonds(), diamonds);

  driver.Tap("joinToggle");
  driver.Tap("createToggle");
  driver.Run(0.5);
  EXPECT_EQ(create->Form()->GuildData().displayName, "");
  EXPECT_FALSE(button->IsInteractable());

  Me().AddGold(1);
  driver.Tap("create/form/name");
  driver.Type("Wolves");
  driver.Tap("createButton");
  driver.Wait("\"Congratulations! You\u2019ve created a new guild!\"");
  EXPECT_EQ(Me().Gold(), 0);
  EXPECT_EQ(Me().Diamonds(), diamonds);
}

// A guild that the server founds after its screens have gone, their scene unloaded meanwhile, costs its gold all the
// same and counts as the player's join, where it came free of both.
TEST_P(GuildsTest, AGuildFoundedAfterItsScreensHaveGoneCostsItsGoldAllTheSame) {
  Open();
  Me().AddGold(static_cast<int32_t>(30000 - Me().Gold()));
  driver.Tap("create/form/name");
  driver.Type("Wolves");
  LocalTransport& transport = GetContainer().Resolve<LocalTransport>();
  transport.SetDelay(2);
  driver.Tap("createButton");
  GetContainer().Resolve<engine::SceneManager>().Unload("GuildsScene");
  driver.Run(5);
  transport.SetDelay(0);
  driver.Run(1);
  EXPECT_TRUE(LocalOnline()->HasGuild());
  EXPECT_EQ(Me().Gold(), 5000);
  EXPECT_GT(Me().Data().lastGuildJoinRoundedTimestamp, 0);
}

// A member's events tab lists the guild's campaigns: the one to come is greyed and closed, the running one opens on
// its map, where another member's claim shows at once. Backing out of the map leads back to the guild.
TEST_P(GuildsTest, TheEventsTabOpensTheGuildsCampaignWhereAnotherMembersClaimShowsAtOnce) {
  Open();
  FoundByTaps("Wolves");
  driver.Tap("eventsToggle");
  driver.Wait("\"The Haunted Woods\"");
  driver.Wait("\"Starts in:\"");
  driver.Run(1);
  TakePicture(driver, Name("events"));
  const auto list = SceneRoot("GuildsScene").GetInChildren<GuildEventsListView>(Search::IncludeInactive);
  ASSERT_EQ(list->Rows().size(), 2u);
  const auto running = list->Rows()[0]->Item();
  const auto coming = list->Rows()[1]->Item();
  EXPECT_EQ(running->State(), CampaignEventState::InProgress);
  EXPECT_EQ(coming->State(), CampaignEventState::Starting);
  EXPECT_FALSE(list->Rows()[1]->Object().Get<Button>()->IsInteractable());
  EXPECT_TRUE(driver.Sees("\"Coming soon\""));
  // At its start the coming one opens by itself.
  driver.Skip(TimeSpan::FromSeconds(static_cast<double>(coming->TimerRefreshMethod() - 3)));
  driver.Run(4);
  EXPECT_EQ(coming->State(), CampaignEventState::InProgress);
  EXPECT_TRUE(list->Rows()[1]->Object().Get<Button>()->IsInteractable());
  driver.Gone("\"Coming soon\"");
  driver.Gone("\"Starts in:\"");

  driver.Tap("\"The Haunted Woods\"");
  driver.Wait("\"Level 3 - Guild\"");
  driver.Run(1);
  const Ref<DetachedRandomArea> area =
      Me().DetachedRandomAreasManager().GetLoadedRandomAreaById(running->Campaign().id);
  ASSERT_TRUE(area);
  const auto& map = *area->areaProgress->campaignProgress->hexMap;
  const Ref<CampaignMapHexData> start = FindRef(map.hexes, [&](const auto& hex) { return hex.location == map.start; });
  ASSERT_TRUE(start);
  EXPECT_EQ(start->state, CampaignHexState::Available);

  Stranger().SaveRecord("Hawkeye",
                        {{"characters", R"([{"baseId": 111, "serialId": 1}, {"baseId": 131, "serialId": 2}])"}});
  ASSERT_EQ(Stranger().Call("guilds-join", {{"guildId", LocalOnline()->GuildId()}}), Json::object());
  const Json claimed = Stranger().Call(
      "guildCampaigns-claimTile", {{"campaignId", running->Campaign().id},
                                   {"location", std::to_string(map.start.col) + "," + std::to_string(map.start.row)}});
  ASSERT_EQ(claimed["success"], true) << claimed;
  driver.Run(1);
  EXPECT_EQ(start->state, CampaignHexState::InProgress);
  EXPECT_EQ(start->userId, Stranger().id);
  // The other member's party stands on the hex under their name.
  driver.Wait("\"Hawkeye\"");
  driver.Wait("hexesRoot/Party");
  driver.Gone("hexesRoot/Loading");
  TakePicture(driver, Name("campaign"));

  // The map counts down to the campaign's end, and the countdown goes when it comes.
  EXPECT_TRUE(driver.Sees("endTimer"));
  driver.Skip(TimeSpan::FromMilliseconds(static_cast<double>(running->TimerRefreshMethod()) * 1000 + 500));
  driver.Run(1);
  driver.Gone("endTimer");

  // As a tap beside the popup does.
  SceneRoot("CampaignsScene").GetInChildren<CampaignsManager>()->BackgroundTapped();
  driver.Wait("\"Guilds\"");
  driver.Wait("\"Members\"");
  driver.Gone("\"Level 3 - Guild\"");
}

// Once a campaign's map is made, its card counts the areas cleared beside its countdown, clear of it.
TEST_P(GuildsTest, ACampaignsCardCountsItsAreasClearOfItsCountdown) {
  Open();
  FoundByTaps("Wolves");
  driver.Tap("eventsToggle");
  driver.Wait("\"The Haunted Woods\"");
  driver.Tap("\"The Haunted Woods\"");
  driver.Wait("\"Level 3 - Guild\"");
  driver.Run(1);
  SceneRoot("CampaignsScene").GetInChildren<CampaignsManager>()->BackgroundTapped();
  driver.Wait("\"Members\"");
  driver.Tap("eventsToggle");
  driver.Wait("\"areas cleared\"");
  driver.Run(1);
  TakePicture(driver, Name("events_begun"));
  const engine::SceneObject& card =
      SceneRoot("GuildsScene").GetInChildren<GuildEventsListView>(Search::IncludeInactive)->Rows()[0]->Object();
  EXPECT_THAT(driver.Look(), testing::HasSubstr("\"Ends in:\""));
  EXPECT_FALSE(card.Find("timer")->ScreenRect().Overlaps(card.Find("areas")->ScreenRect()));
}

// The guild's events and a claim that cannot reach the server are offered again, and taken once they can.
TEST_P(GuildsTest, AClaimThatCannotReachTheServerIsOfferedAgainAndTakenOnRetry) {
  Open();
  FoundByTaps("Wolves");
  driver.SetOnline(false);
  driver.Allow("Could not list the guild's campaigns");
  driver.Tap("eventsToggle");
  driver.Wait("\"The guild's events could not be reached.\"");
  EXPECT_FALSE(driver.Sees("\"The Haunted Woods\""));
  driver.SetOnline(true);
  driver.Tap("events/error/BlueButton");
  driver.Tap("\"The Haunted Woods\"");
  driver.Wait("\"Level 3 - Guild\"");
  CampaignsViewModel& campaigns = Home().Resolve<CampaignsViewModel>();
  const Ref<Campaign> campaign = campaigns.Campaign();
  ASSERT_TRUE(campaign);
  const Ref<CampaignMapHexData> start = campaign->GetHex(campaign->HexMap()->start);
  const std::string campaignId = campaigns.Area()->detachedRandomAreaId.value().id;
  const std::string guildId = LocalOnline()->GuildId();
  campaigns.SetCurrentCampaign(campaigns.Area(), campaign, start);
  SceneRoot("CampaignsScene").GetInChildren<CampaignDetailsDialogue>(Search::IncludeInactive)->Show();
  driver.Wait("exploreButton");

  driver.SetOnline(false);
  driver.Tap("exploreButton");
  driver.Wait("\"Oops, we were not able to perform this action, my lord. Please try again later\"");
  EXPECT_EQ(start->state, CampaignHexState::Available);
  TakePicture(driver, Name("retry"));
  driver.SetOnline(true);
  // The claim taken, the party sets out for the tile's stage.
  driver.Tap("\"Retry\"");
  driver.Wait("ExploreScene", 30);
  EXPECT_EQ(start->userId, Me().userId);
  // The server holds the claim, as another member sees it.
  Stranger().SaveRecord("Hawkeye");
  ASSERT_EQ(Stranger().Call("guilds-join", {{"guildId", guildId}}), Json::object());
  const Json tiles = Stranger().Call("guildCampaigns-getCampaignDynamicData", {{"campaignId", campaignId}})["tiles"];
  const auto claimed = std::ranges::find_if(
      tiles, [&](const Json& tile) { return tile["x"] == start->location.col && tile["y"] == start->location.row; });
  ASSERT_NE(claimed, tiles.end());
  EXPECT_EQ((*claimed)["state"], 3);
  EXPECT_EQ((*claimed)["userId"], Me().userId);
}

// On the guild's map the gold in the top bar opens the shop, as it does at home.
TEST_P(GuildsTest, TheGuildMapsGoldOpensTheShop) {
  Open();
  FoundByTaps("Wolves");
  (void)GetContainer().Resolve<IGameSceneManager>().LoadGuildScene({}, false);
  driver.Wait("GuildScene/topPanel/Node/rtl/Gold/pill", 30);
  driver.Tap("GuildScene/topPanel/Node/rtl/Gold/pill");
  driver.Wait("GuildScene/shop/window");
  driver.Wait("\"Pile of Gold\"");
}

// The guild's button on its map follows the guild: a leader who renames it from there sees the new name on it as the
// guilds' popup closes, not only when the map is opened again.
TEST_P(GuildsTest, TheGuildsButtonOnItsMapShowsTheNameTheLeaderJustGaveIt) {
  Open();
  FoundByTaps("Wolves");
  (void)GetContainer().Resolve<IGameSceneManager>().LoadGuildScene({}, false);
  driver.Wait("GuildScene/guildCanvas/hud/guildBubble", 30);
  const auto shown = [&] {
    return SceneRoot("GuildScene").Find("guildCanvas/hud/guildBubble/label")->Get<Text>()->GetText();
  };
  EXPECT_EQ(shown(), "Wolves");
  driver.Tap("GuildScene/guildCanvas/hud/guildBubble");
  driver.Wait("\"Edit\"");
  driver.Tap("\"Edit\"");
  driver.Wait("\"Edit Guild\"");
  driver.Tap("guildEdit/form/name");
  driver.Type("\b\b\b\b\b\bGrey Wolves");
  driver.Tap("guildEdit/save");
  driver.Gone("\"Edit Guild\"");
  driver.Wait("\"Grey Wolves\"");
  driver.Tap("GuildsScene/guilds/window/closeButton");
  driver.Gone("\"Members\"");
  driver.Run(1);
  EXPECT_EQ(shown(), "Grey Wolves");
}

VELMORA_AT_BOTH_WINDOW_SIZES(GuildsTest);

// A guild's members are listed strongest first; of members equally strong the leader comes first, and the others keep
// the order that the server gave them.
TEST(GuildMemberListOrder, TheStrongestComeFirstAndTheLeaderHeadsThoseAsStrong) {
  using Member = GuildExtendedData::Member;
  std::vector<Member> members{{.userId = "a", .power = 500},
                              {.userId = "b", .power = 900},
                              {.userId = "c", .power = 900, .rank = GuildRank::Leader},
                              {.userId = "d", .power = 700},
                              {.userId = "e", .power = 900}};
  GuildMemberList::SortMembers(members);
  std::vector<std::string> order;
  for (const Member& member : members) order.push_back(member.userId);
  EXPECT_THAT(order, testing::ElementsAre("c", "b", "e", "d", "a"));
}

}  // namespace
}  // namespace velmora
