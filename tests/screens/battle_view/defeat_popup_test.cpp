/*
 * Shows the defeat popup and checks which advice it offers, in what order, and where each button
 * leads. A test scene holding just the popup is loaded with its screen controllers replaced by one
 * recording object, so a tap leaves a count or a set of arguments instead of opening a screen. The
 * tests prepare the player's heroes and items, show the popup for a party and an origin, read the
 * visible buttons and tap them. A final parameterised test shows the popup in the real scenes with
 * their own controllers.
 */
#include <gmock/gmock.h>

#include <tuple>

#include "core/di/container.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene_manager.h"
#include "engine/text/text.h"
#include "game/data/consts/battle_consts.h"
#include "game/data/enums/character_world_status.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "game/progress/explore_results/i_explore_result_screens.h"
#include "screens/battle_view/defeat/defeat_improvement_item.h"
#include "screens/battle_view/defeat/defeat_popup.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/controllers/screen_controllers.h"
#include "screens/ui/inventory/inventory_visuals.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

// Where the advice led, in order.
struct Destinations : ICharacterCardUIController, IPartyMgmtUIController, ICampaignsUIController {
  // Keeps the arguments, so that tests can see which heroes the card was opened for and in which
  // state.
  void Show(CharacterCardArgs args) override { cards.push_back(std::move(args)); }
  bool IsShowing() const override { return false; }
  void Close() override {}

  Weak<IPartyChooser> GetPartyChooser() const override { return {}; }
  Weak<PartyMgmtManager> GetPartyMgmtManager() const override { return {}; }
  bool IsLoaded() const override { return false; }
  bool IsAssigningHeroes() const override { return false; }
  Task<Weak<IPartyChooser>> Load(LoadingScreenMode) override { co_return Weak<IPartyChooser>{}; }
  void Hide() override {}
  void Refresh() override {}
  Task<> ShowFormation(bool) override {
    // Several overloads share this one counter, because the tests ask whether the plain formation
    // was opened and not by which call.
    ++formations;
    co_return;
  }
  void ShowFormation() override { ++formations; }
  void ShowFormation(CharacterWorldStatus) override { ++formations; }
  void ShowFormation(std::vector<BattleRule>) override { ++formations; }
  void ShowFormation(Ref<Character>, bool) override { ++formations; }
  Task<> ShowFormation(ArenaTypes) override { co_return; }
  Task<> ShowDedOvoDefenseFormation() override { co_return; }
  // Recorded apart from the plain formation, so that a button opening the inventory on a category
  // can be told from one that merely opens the formation.
  Task<> ShowFormation(InventoryCategory category, bool shouldExpand, bool shouldShowHerePanel) override {
    inventory.push_back({category, shouldExpand, shouldShowHerePanel});
    co_return;
  }
  Task<Weak<engine::SceneObject>> RevealPlaceOf(Ref<Character>) override { co_return Weak<engine::SceneObject>{}; }
  void ShowBookOfHeroes() override {}
  void ShowBackpack(std::optional<BackpackTabs>) override {}
  Task<> Show(VoidPayload, ShowOptions) override { co_return; }
  void Dismiss() override {}

  // Both ways to the campaigns raise the same counter; a test cannot tell which was used.
  void ShowCampaigns(bool) override { ++campaigns; }
  void ShowAreaCampaigns(int32_t, std::optional<int32_t>, bool) override { ++campaigns; }
  Task<> ShowCampaignTileMap(Ref<RandomArea>, Ref<Campaign>) override { co_return; }

  std::vector<CharacterCardArgs> cards;
  // Category, shouldExpand and shouldShowHerePanel, in the order of the call.
  std::vector<std::tuple<InventoryCategory, bool, bool>> inventory;
  int formations = 0;
  int campaigns = 0;
};

class DefeatPopupTest : public ScreenTest {
 protected:
  // The scene's text has to be provided before it is loaded by name. The late bindings put the
  // same recorder behind all three controller interfaces, so it catches every button, whichever
  // controller that button uses.
  void SetUp() override {
    StartNewPlayer();
    GetContainer().Resolve<IPlayerViewingContextManager>().PushContext(PlayerViewingContext::DEFAULT_HEAL,
                                                                       PlayerViewingContextSource::HomeScene);
    driver.GetEngine().GetAssets().Provide("scenes/defeat_test.xml",
                                           R"(<Scene><Include template="battle_view/defeat_popup"/></Scene>)");
    GetContainer().Resolve<engine::SceneManager>().Load("DefeatTest", {.lateBindings = [this](Container& scene) {
                                                          scene.BindReference<ICharacterCardUIController>(destinations);
                                                          scene.BindReference<IPartyMgmtUIController>(destinations);
                                                          scene.BindReference<ICampaignsUIController>(destinations);
                                                        }});
    driver.Run(0.1);
    popup = GetContainer().Resolve<engine::SceneManager>().ActiveScene()->Root().GetInChildren<DefeatPopup>();
  }

  // Closes an earlier showing and lets it finish first, so one test can show the same popup
  // several times. Init has to come before Show, since it sets the party and origin that the
  // advice is chosen from.
  void ShowFor(std::vector<Ref<Character>> party, DefeatPopup::Origin origin) {
    popup->CloseIfShowing();
    driver.Run(0.5);
    popup->Init(std::move(party), origin);
    popup->Show();
    driver.Run(0.5);
  }

  // The buttons of the advice on screen, top to bottom.
  std::vector<std::string> Buttons() {
    std::vector<std::string> shown;
    for (const auto& item : popup->Object().GetAllInChildren<DefeatImprovementItem>()) {
      // The popup holds items for advice that is not on offer too, so inactive ones are passed
      // over. The rest keep the order of the children, which the tests compare exactly.
      if (item->Object().IsActiveSelf()) {
        shown.emplace_back(item->Object().Find("actionButton/label")->Get<Text>()->PlainText());
      }
    }
    return shown;
  }

  void Tap(const std::string& button) {
    // The added quotes make the driver look for the text on screen; without them it takes the name
    // of an object.
    driver.Tap("\"" + button + "\"");
    driver.Run(0.2);
  }

  Destinations destinations;
  Weak<DefeatPopup> popup;
};

TEST_F(DefeatPopupTest, WithNoAdviceThatAppliesItOffersRankUpAndEquipAndTheirFallbacks) {
  // With every hero dead for campaigns and a story defeat, neither REVIVE nor GO! is offered,
  // which leaves the two general pieces of advice.
  for (const Ref<Character>& hero : Me().AllCharacters()) hero->Kill("Campaigns");
  ShowFor(Me().AllCharacters(), DefeatPopup::Origin::Story);
  EXPECT_THAT(Buttons(), testing::ElementsAre("RANK UP", "EQUIP"));
  const auto motivation = popup->Object().Find("window/motivationText")->Get<Text>()->PlainText();
  EXPECT_THAT(GameConsts::Battle::Defeat::MOTIVATION_TEXTS, testing::Contains(motivation));

  Tap("EQUIP");
  EXPECT_EQ(destinations.formations, 1) << "no artifacts to equip: the formation";
  // Tapped in the same showing as EQUIP, so following one piece of advice must leave the popup
  // open for the next.
  Tap("RANK UP");
  ASSERT_EQ(destinations.cards.size(), 1u) << "no rank up possible: the hero closest to one";
  EXPECT_EQ(destinations.cards[0].charactersToLoad, Me().AllCharacters());
  EXPECT_EQ(destinations.cards[0].state, CardStates::ViewAndManage);
}

TEST_F(DefeatPopupTest, ACampaignDefeatOffersReviveFirstAndTheHeroesStandingForCampaignsAreSentThere) {
  ShowFor(Me().AllCharacters(), DefeatPopup::Origin::Campaign);
  EXPECT_THAT(Buttons(), testing::ElementsAre("REVIVE", "RANK UP", "GO!")) << "revive and campaigns, then rank up";
  Tap("GO!");
  EXPECT_EQ(destinations.campaigns, 1);
  EXPECT_TRUE(popup->IsActionRelevant(DefeatImprovementAction::ReviveCampaignHeroes));
  EXPECT_FALSE(popup->IsActionRelevant(DefeatImprovementAction::RecruitHero));
}

TEST_F(DefeatPopupTest, TheButtonsActOnThePartyOfTheCurrentShowing) {
  // A second hero gives the rank up advice a real choice to make.
  Me().AddCharacterToPlayer(MakeRef<Character>(STARTING_HERO, 30));
  // With an empty party, the hero is picked from the whole roster.
  ShowFor({}, DefeatPopup::Origin::Story);
  Tap("RANK UP");
  ASSERT_EQ(destinations.cards.size(), 1u);
  const Ref<Character> closestOfAll = destinations.cards[0].charactersToLoad.at(0);
  // Takes the hero that was not picked. With heroes A and B and B picked first, the second showing
  // is for A alone, so a button still bound to the first showing would open B and fail.
  const Ref<Character> other =
      Me().AllCharacters()[0] == closestOfAll ? Me().AllCharacters()[1] : Me().AllCharacters()[0];

  ShowFor({other}, DefeatPopup::Origin::Story);
  Tap("RANK UP");
  ASSERT_EQ(destinations.cards.size(), 2u);
  EXPECT_THAT(destinations.cards[1].charactersToLoad, testing::ElementsAre(other))
      << "the party of this showing, not of the first";
}

TEST_F(DefeatPopupTest, AHeroThePlayerDoesNotOwnIsLeftOutOfTheDefeatedParty) {
  // Created but never added to the player, which is what has to keep it out of the party.
  const Ref<Character> stranger = MakeRef<Character>(STARTING_HERO, 5);
  // The party and the filter can be asked for after Init alone, so nothing is shown in this test.
  popup->Init({Me().AllCharacters()[0], stranger}, DefeatPopup::Origin::Campaign);
  EXPECT_THAT(popup->LocalPlayerDefeatedParty(), testing::ElementsAre(Me().AllCharacters()[0]));
  // The player now owns at least two heroes while the party has one. That partial party turns the
  // filter on for a campaign defeat, but the same party in a story defeat leaves it off.
  Me().AddCharacterToPlayer(MakeRef<Character>(STARTING_HERO, 5));
  popup->Init({Me().AllCharacters()[0]}, DefeatPopup::Origin::Campaign);
  EXPECT_TRUE(popup->ShouldFilterOutDeadHeroes()) << "a campaign fought by a part of the roster";
  popup->Init({Me().AllCharacters()[0]}, DefeatPopup::Origin::Story);
  EXPECT_FALSE(popup->ShouldFilterOutDeadHeroes());
}

TEST_F(DefeatPopupTest, LevelUpOpensTheReservesOnTheExperienceItems) {
  for (const Ref<Character>& hero : Me().AllCharacters()) {
    hero->Kill("Campaigns");
    hero->SetStatus(CharacterWorldStatus::Party);
  }
  // Having experience items in stock is what brings LEVEL UP on offer, ahead of the two general
  // buttons.
  Me().AddItemToInventory(PurchaseableItemTypes::XP, 23, 1000);
  ShowFor(Me().AllCharacters(), DefeatPopup::Origin::Story);
  EXPECT_THAT(Buttons(), testing::ElementsAre("LEVEL UP", "RANK UP", "EQUIP"));
  Tap("LEVEL UP");
  EXPECT_THAT(destinations.inventory, testing::ElementsAre(std::make_tuple(InventoryCategory::XP, false, false)));
  EXPECT_EQ(destinations.formations, 0) << "not the plain formation";
}

// Every scene that a battle can end in offers its advice.
class DefeatInSceneTest : public ScreenTest, public testing::WithParamInterface<const char*> {};

// Runs once for each scene name. The screens are resolved from the active scene's own container,
// since the point is which popup that scene provides.
TEST_P(DefeatInSceneTest, ALostBattleEndsInTheScenesOwnDefeatPopup) {
  StartNewPlayer();
  LoadScene(GetParam());
  GetContainer()
      .Resolve<engine::SceneManager>()
      .ActiveScene()
      ->GetContainer()
      .Resolve<IExploreResultScreens>()
      .ShowDefeatPopup(Me().Party(), DefeatPopupOrigin::Story, true);
  driver.Wait("\"Rank up your heroes\"");
  driver.Wait("\"EQUIP\"");
  // Lets the popup settle before the picture, which carries the scene's name so that the runs do
  // not overwrite each other.
  driver.Run(1);
  TakePicture(driver, std::string("defeat_popup_") + GetParam());
}

INSTANTIATE_TEST_SUITE_P(HomeTypeScenes, DefeatInSceneTest, testing::Values("HomeScene", "KingdomScene", "GuildScene"));

}  // namespace
}  // namespace velmora
