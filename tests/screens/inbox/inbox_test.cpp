#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/time/time_provider.h"
#include "core/time/timestamps.h"
#include "engine/driver/screen_reader.h"
#include "engine/render/viewport.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/arena/arena_manager.h"
#include "game/arena/arena_match.h"
#include "game/arena/arena_message.h"
#include "game/arena/arena_player.h"
#include "game/data/heroes/character_data.h"
#include "game/heroes/character.h"
#include "game/maps/overworld/overworld_location.h"
#include "game/player/player.h"
#include "game/progress/mines/mine.h"
#include "game/rewards/records/player_reward.h"
#include "game/save/player_data.h"
#include "game/save/shops/player_fort_data.h"
#include "game/social/inbox/inbox_rules.h"
#include "game/social/inbox/player_messages_manager.h"
#include "screens/guilds/social_screen_test.h"
#include "screens/inbox/inbox_popup.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class InboxTest : public SocialScreenTest {
 protected:
  InboxTest() : SocialScreenTest("inbox") {}

  void Open() {
    driver.Tap("inboxBubble");
    driver.Wait("\"Inbox\"");
    driver.Run(1);
  }
  Ref<ArenaMessage> Add(const std::string& key, ArenaMessageType type, std::vector<Ref<PlayerReward>> rewards = {},
                        int minutesAgo = 1) {
    const auto message = MakeRef<ArenaMessage>(key);
    message->type = type;
    message->displayText = key;
    message->rewards = std::move(rewards);
    message->time = ToTimestamp(GetContainer().Resolve<ITimeProvider>().Now().AddMinutes(-minutesAgo));
    Me().MessagesManager().AddMessageToCache(message, true);
    return message;
  }
  InboxManager& Inbox() const {
    return *GetContainer()
                .Resolve<engine::SceneManager>()
                .Find("InboxScene")
                ->Root()
                .GetInChildren<InboxManager>(Search::IncludeInactive);
  }
  Weak<InboxCell> Cell(const std::string& key) const {
    for (const Weak<InboxCell>& cell : Inbox().Cells()) {
      if (cell->Object().IsActive() && cell->Message()->key == key) return cell;
    }
    return nullptr;
  }
  void Press(const std::string& key) {
    const Weak<InboxCell> cell = Cell(key);
    ASSERT_TRUE(cell) << key;
    Inbox().onCellViewPressed(*cell);
    driver.Run(0.5);
  }
  void AcceptPresentation() {
    for (int turn = 0; turn < 6; ++turn) {
      driver.Run(0.5);
      const char* tap = driver.Sees("\"Tap to open\"") ? "\"Tap to open\"" : "\"Tap to collect\"";
      if (!driver.Sees(tap)) break;
      driver.Tap(tap);
    }
    driver.Run(0.5);
  }
  Button& Control(std::string_view id) const {
    const auto seen = engine::ScreenReader(driver.GetEngine()).Find(id);
    if (seen.empty()) throw std::runtime_error(std::string(id) + " is not shown");
    return *seen.front().object->Get<Button>();
  }
  Ref<ArenaPlayer> LocalOnline() const { return GetContainer().Resolve<ArenaManager>().LocalArenaPlayer(); }
  // Hawkeye founds the invite-only Vale Hawks and invites the player. The guild's id, or empty when the server refused.
  std::string InvitedByValeHawks(int32_t requiredPower) {
    server::Peer& stranger = Stranger();
    stranger.SaveRecord("Hawkeye", {{"power", 4000}});
    const Json founded = stranger.Call("guilds-create", {{"name", "Vale Hawks"},
                                                         {"description", "We watch the skies."},
                                                         {"requiredPower", requiredPower},
                                                         {"joinType", 1},
                                                         {"bannerSymbol", 8},
                                                         {"bannerColor", "3F7FD9FF"},
                                                         {"bannerShape", 1}});
    if (!founded.contains("guildId")) {
      ADD_FAILURE() << founded;
      return "";
    }
    if (stranger.Call("guilds-inviteMember", {{"userId", LocalOnline()->userId}}) != server::DONE) return "";
    return founded["guildId"].get<std::string>();
  }
  int Blacksmiths(int32_t baseId) {
    return static_cast<int>(std::ranges::count(Me().Data().forgeData->blacksmithIds, baseId));
  }
};

// A reward is claimed once: pressing a claimed message again credits nothing and adds no second blacksmith, and a
// claimed message without rewards leaves the next message's rewards to be credited.
TEST_P(InboxTest, AMessageIsClaimedOnceAndItsLastingEffectsComeOnce) {
  Begin();
  Add("note", ArenaMessageType::Rewards, {}, 3);
  Add("gold", ArenaMessageType::Rewards, {MakeRef<PlayerReward>(RewardType::gold, 500)}, 2);
  Add("smith", ArenaMessageType::Rewards, {MakeRef<PlayerReward>(RewardType::npc, 1, 1007)}, 1);
  Open();
  TakePicture(driver, Name("list"));
  EXPECT_TRUE(driver.Sees("\"Claim\""));

  Press("note");
  AcceptPresentation();
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*Cell("note")->Message()));
  Press("note");
  AcceptPresentation();
  const int64_t gold = Me().Gold();
  Press("gold");
  AcceptPresentation();
  EXPECT_EQ(Me().Gold(), gold + 500);
  Press("gold");
  AcceptPresentation();
  EXPECT_EQ(Me().Gold(), gold + 500);

  // The blacksmith joins the forge with the first claim.
  ASSERT_EQ(Blacksmiths(1007), 0);
  Press("smith");
  AcceptPresentation();
  EXPECT_EQ(Blacksmiths(1007), 1);
  Press("smith");
  AcceptPresentation();
  EXPECT_EQ(Blacksmiths(1007), 1);
  TakePicture(driver, Name("claimed"));
}

// Collect all credits every unclaimed message but the announcements at once, and a batch with nothing in it still marks
// its messages claimed; delete all then takes the claimed ones away and leaves the rest.
TEST_P(InboxTest, CollectAllClaimsAllButAnnouncementsAndDeleteAllTakesTheClaimedAway) {
  Begin();
  Me().Data().msgCache.clear();
  const auto news = Add("news", ArenaMessageType::Announcement, {MakeRef<PlayerReward>(RewardType::gold, 50)}, 4);
  Open();
  EXPECT_FALSE(Control("collectAll").IsInteractable()) << "an announcement is claimed by reading it";
  EXPECT_FALSE(Control("deleteAll").IsInteractable());

  Add("note", ArenaMessageType::Rewards, {}, 3);
  Inbox().claimAllPressed();
  driver.Run(0.5);
  EXPECT_TRUE(driver.Sees("\"Nothing to claim\""));
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*Cell("note")->Message()));
  driver.Run(3);

  Add("gold", ArenaMessageType::Rewards, {MakeRef<PlayerReward>(RewardType::gold, 500)}, 2);
  Add("more", ArenaMessageType::MineGuard, {MakeRef<PlayerReward>(RewardType::gold, 300)}, 1);
  driver.Run(0.5);
  ASSERT_TRUE(Control("collectAll").IsInteractable());
  const int64_t gold = Me().Gold();
  Inbox().claimAllPressed();
  AcceptPresentation();
  EXPECT_EQ(Me().Gold(), gold + 800);
  EXPECT_FALSE(Control("collectAll").IsInteractable());
  EXPECT_FALSE(Me().MessagesManager().DidClaimMessage(*news));

  ASSERT_TRUE(Control("deleteAll").IsInteractable());
  Inbox().deleteAllPressed();
  driver.Run(0.5);
  const auto left = Me().MessagesManager().GetInboxMessages();
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left.front()->key, "news");
  EXPECT_FALSE(Control("deleteAll").IsInteractable());
}

// A request to join shows "N/A" for the asker's power and heroes until their record comes, and then what it holds.
TEST_P(InboxTest, ARequestToJoinShowsTheAskerAsTheirRecordComes) {
  Begin();
  server::Peer& stranger = Stranger();
  // No stronger than a new game's hero, which is all that the server believes of a player without a save.
  stranger.SaveRecord("Hawkeye", {{"totalArmyPower", 42}});
  const auto request = Add("asks", ArenaMessageType::GuildJoinRequest);
  request->requestedBy = stranger.id;
  Open();
  const Weak<InboxCell> cell = Cell("asks");
  ASSERT_TRUE(cell);
  Inbox().onCellViewPressed(*cell);
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*request));
  auto& popup = *SceneRoot("InboxScene").GetInChildren<GuildInboxInviteRequestMessage>(Search::IncludeInactive);
  const auto shown = [&](std::string_view id) { return popup.Object().Find(id)->Get<Text>()->GetText(); };
  EXPECT_EQ(shown("power"), "N/A");
  driver.Wait("\"Hawkeye\"");
  driver.Run(0.5);
  EXPECT_EQ(shown("power"), "42");
  TakePicture(driver, Name("join_request"));
}
// A report of a battle for one of the player's mines opens that battle's replay; a report of a place where the
// player holds no mine says that the match cannot be shown.
TEST_P(InboxTest, AMatchAtThePlayersMineOpensItsReplayAndOneElsewhereSaysItCannot) {
  Begin();
  ASSERT_FALSE(Me().Mines().empty());
  const Ref<Mine> mine = Me().Mines().front();
  const auto report = [&](const std::string& key, const OverworldLocation& where) {
    const Ref<ArenaMessage> message = Add(key, ArenaMessageType::Match);
    message->overworldLocation = where;
    message->match = MakeRef<ArenaMatch>();
    message->match->attackerId = "raider";
    message->match->defenderId = LocalOnline()->userId;
    message->match->result = ArenaMatch::ATTACKER_WON;
    for (const Ref<Character>& hero : Me().AllCharacters()) {
      if (message->match->attackerStartChars.size() == 3) break;
      message->match->attackerStartChars.push_back(MakeRef<CharacterData>(*hero->Data()));
      message->match->defenderStartChars.push_back(MakeRef<CharacterData>(*hero->Data()));
    }
    return message;
  };
  report("raid", mine->Location());
  report("elsewhere", OverworldLocation(0, 0, 999));
  Open();
  Press("raid");
  driver.Wait("\"SUMMARY\"");
  EXPECT_FALSE(driver.Sees("\"Could not get match data, my lord\""));
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*Cell("raid")->Message()));
  TakePicture(driver, Name("replay"));
  driver.Tap("\"RUN\"");
  driver.Gone("\"SUMMARY\"");
  Press("elsewhere");
  driver.Wait("\"Could not get match data, my lord\"");
}

// A structure taken while nobody stood on guard was no battle: its report has no battle to show. Reading it marks it
// read, and its "View" then turns grey and says it was seen, where it went on offering a view that opened nothing.
TEST_P(InboxTest, AReportOfAnUnguardedStructureTakenIsReadOnceAndThenOffersNoView) {
  Begin();
  ASSERT_FALSE(Me().Mines().empty());
  const Ref<ArenaMessage> message = Add("taken", ArenaMessageType::Match);
  message->overworldLocation = Me().Mines().front()->Location();
  message->match = MakeRef<ArenaMatch>();
  message->match->attackerId = "raider";
  message->match->defenderId = LocalOnline()->userId;
  message->match->result = ArenaMatch::ATTACKER_WON;
  message->match->attackerStartChars.push_back(MakeRef<CharacterData>(*Me().AllCharacters().front()->Data()));
  Open();
  const auto view = [&] { return Cell("taken")->Object().Find("view")->Get<Button>(); };
  EXPECT_TRUE(view()->IsInteractable());
  Press("taken");
  driver.Run(1);
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*message));
  EXPECT_FALSE(driver.Sees("\"SUMMARY\""));
  EXPECT_FALSE(view()->IsInteractable());
  TakePicture(driver, Name("unguarded_taken"));
  const Vector2 at = view()->Object().ScreenRect().Center();
  driver.TapAt({at.x, driver.GetEngine().GetViewport().Size().y - at.y});
  driver.Wait("\"Already seen\"");
}

// An invitation from another player's guild arrives in the inbox with the guild's banner; opening it claims it, and
// joining with it makes the player a member. An announcement shows the body text that it carries.
// A message's line may hold a player's name, which is drawn as it was written, whatever signs of tags it has.
TEST_P(InboxTest, AMessagesLineIsDrawnAsItStands) {
  Begin();
  Add("We Lost a battle in the Golden Vale vs <i>Bob</i> <color=red>", ArenaMessageType::Rewards);
  Open();
  EXPECT_TRUE(driver.Sees("\"We Lost a battle in the Golden Vale vs <i>Bob</i> <color=red>\""));
}

TEST_P(InboxTest, AnInvitationFromTheServerIsAcceptedInTheInbox) {
  Begin();
  const std::string guildId = InvitedByValeHawks(90000000);
  ASSERT_FALSE(guildId.empty());
  const auto note = Add("welcome", ArenaMessageType::Announcement);
  note->infoPath = "Welcome back, my lord. The realm kept your seat warm.";
  driver.Wait("inboxBubble/inboxBadge");
  TakePicture(driver, Name("bubble"));
  Open();
  const auto invitation = [&] {
    for (const auto& message : Me().MessagesManager().GetInboxMessages()) {
      if (message->type == ArenaMessageType::GuildInvite) return message;
    }
    return Ref<ArenaMessage>();
  };
  ASSERT_TRUE(invitation()) << "the invitation did not arrive";
  driver.Run(1);
  TakePicture(driver, Name("invitation_listed"));

  Press("welcome");
  driver.Wait("\"Welcome back, my lord. The realm kept your seat warm.\"");
  driver.Tap("\"Done\"");
  driver.Run(0.5);

  Press(invitation()->key);
  driver.Wait("\"We watch the skies.\"");
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*invitation()));
  driver.Run(1);
  TakePicture(driver, Name("invitation"));
  driver.Tap("\"Join\"");
  driver.Wait("\"Congratulations! You\u2019re now a member of Vale Hawks!\"");
  EXPECT_EQ(LocalOnline()->GuildId(), guildId);
}

// An invitation is no way round the wait between guilds: within it the player is told how long is left, and nothing
// reaches the server. One that the guild never sent is refused in the guild's own words, and an invitation without
// a description shows no empty box for one.
TEST_P(InboxTest, AnInvitationWaitsOutTheIntervalAndOneNeverSentIsRefused) {
  Begin();
  server::Peer& stranger = Stranger();
  const std::string guildId = InvitedByValeHawks(0);
  ASSERT_FALSE(guildId.empty());
  const auto forged = Add("forged", ArenaMessageType::GuildInvite);
  forged->guildId = guildId;
  forged->displayName = "Vale Hawks";
  driver.Wait("inboxBubble/inboxBadge");
  Open();
  auto& popup = *SceneRoot("InboxScene").GetInChildren<GuildInboxInviteMessage>(Search::IncludeInactive);
  const auto descriptionShown = [&] { return popup.Object().Find("descriptionBox")->IsActive(); };

  Me().Data().lastGuildJoinRoundedTimestamp = ToRoundedTimestamp(GetContainer().Resolve<ITimeProvider>().Now());
  Ref<ArenaMessage> invitation;
  for (const auto& message : Me().MessagesManager().GetInboxMessages()) {
    if (message->type == ArenaMessageType::GuildInvite && message->key != "forged") invitation = message;
  }
  ASSERT_TRUE(invitation) << "the invitation did not arrive";
  Press(invitation->key);
  driver.Wait("\"We watch the skies.\"");
  EXPECT_TRUE(descriptionShown());
  driver.Tap("\"Join\"");
  driver.Wait("\"You have recently joined a guild. You'll be able to join one in *\"");
  driver.Tap("\"OK\"");
  driver.Run(1);
  EXPECT_FALSE(LocalOnline()->HasGuild());
  EXPECT_EQ(stranger.Read("guilds/base/" + guildId + "/memberCount"), 1);
  popup.Close();
  driver.Run(0.5);

  Me().Data().lastGuildJoinRoundedTimestamp = 0;
  Press("forged");
  driver.Run(0.5);
  EXPECT_FALSE(descriptionShown());
  driver.Tap("\"Join\"");
  driver.Wait("\"My lord, we need an invitation to join this guild.\"");
  driver.Tap("\"OK\"");
  driver.Run(1);
  EXPECT_FALSE(LocalOnline()->HasGuild());
  EXPECT_EQ(Me().Data().lastGuildJoinRoundedTimestamp, 0);
  EXPECT_EQ(stranger.Read("guilds/base/" + guildId + "/memberCount"), 1);
}

// A what's-new text that cannot be fetched shows the text that stands in for it; and a slow fetch for an announcement
// that is no longer shown never overwrites the one that is.
TEST_P(InboxTest, AnAnnouncementShowsItsOwnTextWhateverAnEarlierOneBrings) {
  Begin();
  const auto whatsNew = Add("whatsnew-1.0", ArenaMessageType::Announcement, {}, 2);
  whatsNew->infoPath = "https://files.invalid/whatsnew.txt";
  const auto welcome = Add("welcome", ArenaMessageType::Announcement, {}, 1);
  welcome->infoPath = "Welcome back, my lord.";
  Open();
  auto& detailed = *SceneRoot("InboxScene").GetInChildren<InboxDetailedMessage>(Search::IncludeInactive);
  Press("whatsnew-1.0");
  driver.Run(2);
  TakePicture(driver, Name("whatsnew"));
  EXPECT_EQ(detailed.ShownText(), InboxRules::WHATS_NEW_FALLBACK);
  driver.Tap("\"Done\"");
  driver.Run(0.5);

  detailed.LoadWithMessage(whatsNew);
  detailed.LoadWithMessage(welcome);
  EXPECT_EQ(detailed.ShownText(), "Welcome back, my lord.");
  driver.Run(2);
  EXPECT_EQ(detailed.ShownText(), "Welcome back, my lord.");
}

// A defence that held pays its battle's rewards the first time its report is pressed, and shows nothing else then;
// pressed again, it opens the battle and pays nothing more.
TEST_P(InboxTest, ADefenceThatHeldPaysOnceAndThenShowsItsBattle) {
  Begin();
  ASSERT_FALSE(Me().Mines().empty());
  const Ref<ArenaMessage> message = Add("held", ArenaMessageType::Match);
  message->overworldLocation = Me().Mines().front()->Location();
  message->match = MakeRef<ArenaMatch>();
  message->match->attackerId = "raider";
  message->match->defenderId = LocalOnline()->userId;
  message->match->result = ArenaMatch::DEFENDER_WON;
  for (const Ref<Character>& hero : Me().AllCharacters()) {
    if (message->match->attackerStartChars.size() == 3) break;
    message->match->attackerStartChars.push_back(MakeRef<CharacterData>(*hero->Data()));
    message->match->defenderStartChars.push_back(MakeRef<CharacterData>(*hero->Data()));
    message->match->attackerEndHP.push_back(0);
    message->match->defenderEndHP.push_back(hero->CurrHealth());
  }
  Open();
  const int64_t gold = Me().Gold();
  Press("held");
  driver.Run(1);
  EXPECT_TRUE(Me().MessagesManager().DidClaimMessage(*message));
  EXPECT_FALSE(driver.Sees("\"SUMMARY\""));
  AcceptPresentation();
  const int64_t paid = Me().Gold();
  EXPECT_GT(paid, gold);

  Press("held");
  driver.Wait("\"SUMMARY\"");
  driver.Tap("\"RUN\"");
  driver.Gone("\"SUMMARY\"");
  AcceptPresentation();
  EXPECT_EQ(Me().Gold(), paid);
}

VELMORA_AT_BOTH_WINDOW_SIZES(InboxTest);

}  // namespace
}  // namespace velmora
