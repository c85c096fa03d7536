/*
 * Drives the tavern from its price rules to the reveal of what was drawn, and checks that each
 * payment is taken once and each draw granted once. The main fixture starts a new player, picks
 * out the hero summon and rewrites its reward table so that a draw has one possible outcome. Tests
 * then open the tavern, tap its buttons and collect the reveals, comparing balances along the way.
 * Rewards are granted at the tap, before the reveals play, so balances and reveals are checked
 * separately. Further fixtures repeat the hero's reveal at several window sizes and load a late
 * save for the seasonal brew's bar.
 */
#include <gmock/gmock.h>

#include "core/di/container.h"
#include "core/text/format.h"
#include "core/text/string_functions.h"
#include "engine/render/offscreen.h"
#include "engine/scene/scene_manager.h"
#include "game/data/consts/summon_consts.h"
#include "game/data/summons/summon_config_data.h"
#include "game/player/army/i_army_cap_size_manager.h"
#include "game/player/player.h"
#include "game/progress/seasons/i_season_manager.h"
#include "game/progress/seasons/season.h"
#include "game/rewards/records/player_reward.h"
#include "game/rewards/stages/reward_probability.h"
#include "game/save/player_data.h"
#include "game/save/summons/summon_instance_data.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "game/shop/summons/summon_definitions.h"
#include "journeys/saved_game.h"
#include "platform/files.h"
#include "platform/folders.h"
#include "screens/shop/summons/summon_animation_manager.h"
#include "screens/shop/summons/tavern_manager.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/dialogs/character_alert_dialog.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"
#include "screens/ui/top_bar/top_panel.h"
#include "support/drawn_figure.h"
#include "support/look_windows.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

constexpr int32_t ORB_HERO = 1;  // a common hero of the forest
constexpr int32_t ORBS_PER_DRAW = 5;
constexpr int32_t COMMON_BREW = 927;

TEST(TavernPrices, AMultiSummonCostsItsDrawsLessTheDiscountRoundedUp) {
  struct Case {
    int32_t diamondCost, draws;
    float discount;
    int32_t price;
  };
  // 25 x 7 is 175, less a tenth is 157.5, which rounds up to 158. The products 270 and 225 are
  // whole already, so float error in the discount must not push them up by one.
  for (const Case& c : {Case{30, 10, 0.1f, 270}, Case{25, 7, 0.1f, 158}, Case{25, 10, 0.1f, 225}, Case{9, 3, 0, 27}}) {
    SummonConfigData config;
    config.diamondCost = c.diamondCost;
    config.amountOfMultiSummon = c.draws;
    config.discount = c.discount;
    EXPECT_EQ(TavernViewModel::DiamondCostForMultipleSummon(config), c.price) << c.diamondCost << " x" << c.draws;
  }
}

class TavernTest : public ScreenTest {
 protected:
  TavernTest() = default;
  // Lets a derived fixture choose the window's size, which has to be known when the base is
  // constructed.
  TavernTest(int width, int height) : ScreenTest(DateTime::Now(), width, height) {}
  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
    for (const auto& summon : GetContainer().Resolve<IPlayerSummonManager>().SummonsData()) {
      // Summons without a config are passed over. The reference found here is what the helpers and
      // tests work on, so SetUp has to run again whenever a new player is started.
      if (summon->config && summon->config->fixedId == GameConsts::Summon::HERO_SUMMON_FIXED_ID) heroSummon = summon;
    }
    // A fatal failure in SetUp keeps the test body from running, so tests can use heroSummon
    // without checking it.
    ASSERT_TRUE(heroSummon) << "a new player has the hero summon";
    // Only orbs of one hero, so that every grant can be counted.
    auto& table = heroSummon->config->possibleRewards.rewardProbabilities;
    // Emptied and refilled with one entry of weight 1 and one of weight 0: each draw then gives
    // exactly 5 orbs of the one hero, and ten draws give 50.
    table.clear();
    table.push_back(
        MakeRef<RewardProbability>(MakeRef<PlayerReward>(RewardType::evoItem, ORBS_PER_DRAW, ORB_HERO), 1, 0));
    // Shown in the line-up, never drawn.
    table.push_back(MakeRef<RewardProbability>(MakeRef<PlayerReward>(RewardType::hero, 1001, ORB_HERO), 0, 0));
  }

  // Looked up at each call rather than kept in a member, since a test may load another scene in
  // between.
  TavernManager& Tavern() const {
    return *MapScreensManager::Instance()->Object().GetScene().Root().GetInChildren<TavernManager>();
  }
  SummonAnimationManager& Reveal() const {
    return *MapScreensManager::Instance()->Object().GetScene().Root().GetInChildren<SummonAnimationManager>();
  }
  void Open() {
    MapScreensManager::Instance()->ShowTavern(heroSummon);
    // The label holds the number of draws, so this wait relies on the hero summon's multi-summon
    // being ten.
    driver.Wait("\"Summon x10\"");
    driver.Run(1.2);
  }
  void UseUpFreeSummon() { heroSummon->UseFreeSummon(); }
  int32_t Orbs() const { return Me().GetEvoItemBalance(ORB_HERO); }
  // Handles one reveal: waits up to 5 for its button, taps it and runs on briefly. For a
  // multi-summon it has to be called once per draw.
  void CollectReveal() {
    driver.Wait("collectButton", 5);
    driver.Tap("collectButton");
    driver.Run(0.1);
  }
  void AcceptDiamonds() {
    const auto dialog = dynamic_cast<CharacterAlertDialog*>(Tavern().AlertDialog().Get());
    // A fatal assertion here leaves this helper only; the calling test carries on to its own
    // checks.
    ASSERT_NE(dialog, nullptr) << "the diamond offer is open";
    dialog->DiamondsAccepted();
    driver.Run(0.2);
  }

  // The summons that reached the analytics service since the last call.
  static std::string Received() {
    // Reading also empties: the file is removed after the Summon lines are picked out, so the next
    // call sees just what was written since. Events of other kinds are dropped with it, and a file
    // that cannot be read counts as empty.
    const auto file = Folders::Data() / "logs" / "analytics-product.jsonl";
    std::string summons;
    for (const std::string& line : Split(Files::Read(file).ValueOr(""), '\n')) {
      if (line.find(R"("event":"Summon")") != std::string::npos) summons += line + "\n";
    }
    std::filesystem::remove(file);
    return summons;
  }

  Ref<SummonInstanceData> heroSummon;
};

TEST_F(TavernTest, TheSingleButtonOffersWhatPaysFirst) {
  // Adds exactly one summon's price, so the test covers the boundary where the brew just suffices.
  Me().AddItemToInventory(PurchaseableItemTypes::Collectible, COMMON_BREW, heroSummon->config->cost.amount);
  Open();
  TavernViewModel& rules = Tavern().ViewModel();
  ASSERT_TRUE(heroSummon->HasFreeSummonReady());
  EXPECT_EQ(rules.GetButtonState(), TavernButtonState::Free) << "a free summon goes before the brew";
  EXPECT_TRUE(driver.Sees("\"FREE!\""));

  UseUpFreeSummon();
  EXPECT_EQ(rules.GetButtonState(), TavernButtonState::Brew) << "exactly the price in brew";
  Me().SubtractItemFromInventory(PurchaseableItemTypes::Collectible, COMMON_BREW, heroSummon->config->cost.amount);
  // Adverts are switched off so that they cannot come up as the next way to pay; with the brew
  // gone as well, diamonds are next, and without those only getting more is left.
  heroSummon->config->allowAds = false;
  EXPECT_EQ(rules.GetButtonState(), TavernButtonState::Diamond);
  heroSummon->config->isSummonWithDiamondsDisabled = true;
  EXPECT_EQ(rules.GetButtonState(), TavernButtonState::GetMore);
  // The rules read the changed config at once, but the screen needs a reload to show it.
  Tavern().ReloadScreenData();
  driver.Run(0.2);
  EXPECT_TRUE(driver.Sees("singleSummon/left")) << "the brew's price, which leads to getting more";
  // Brew gets no multi-summon discount: ten draws cost ten times the single price.
  EXPECT_EQ(rules.CurrencyCostAmountForMultipleSummon(), 10 * heroSummon->config->cost.amount);
}

TEST_F(TavernTest, AFullArmyRefusesEvenAFreeSummonAndTakesNothing) {
  // A cap equal to the number of heroes leaves no room at all. The summon is refused even though
  // this table yields only orbs, which add no hero.
  Me().Data().armySizeCapData.cap = static_cast<int32_t>(Me().AllCharacters().size());
  Open();
  const size_t heroes = Me().AllCharacters().size();
  driver.Tap("\"FREE!\"");
  driver.Run(0.5);
  EXPECT_TRUE(heroSummon->HasFreeSummonReady()) << "the free summon is kept";
  EXPECT_EQ(Me().AllCharacters().size(), heroes);
  EXPECT_EQ(Orbs(), 0);
  EXPECT_EQ(Tavern().PendingReveals(), 0u);

  // The army cap's dialog offers the next step; gold that is short is refused, gold that suffices raises the cap.
  driver.Wait("\"Army cap reached\"");
  const int32_t cap = Me().Data().armySizeCapData.cap;
  auto& rules = GetContainer().Resolve<IArmyCapSizeManager>();
  const int32_t price = rules.NextUpgradeCostInGold();
  // Brings the gold to exactly the price, whatever the player had, which is why the balance is 0
  // once the cap is raised.
  Me().AddGold(price - static_cast<int32_t>(Me().Gold()));
  driver.Run(0.3);
  TakePicture(driver, "army_cap");
  driver.Tap("goldButton");
  driver.Gone("\"Army cap reached\"");
  EXPECT_EQ(Me().Gold(), 0);
  EXPECT_GT(Me().Data().armySizeCapData.cap, cap);
  driver.Tap("\"FREE!\"");
  EXPECT_EQ(Orbs(), ORBS_PER_DRAW) << "the army has room again";
}

TEST_F(TavernTest, AFreeSummonIsRevealedAndTheRevealClosesOnCollect) {
  Open();
  driver.Tap("\"FREE!\"");
  EXPECT_FALSE(heroSummon->HasFreeSummonReady());
  // Read straight after the tap, before the reveal is waited for; the same amount is checked again
  // after collecting, so a second grant on collect would show.
  EXPECT_EQ(Orbs(), ORBS_PER_DRAW) << "granted before the reveal";
  driver.Wait("\"COLLECT!\"");
  EXPECT_FALSE(driver.Sees("counter")) << "a single summon has no counter";
  EXPECT_EQ(Reveal().CurrentAnimationType(), SummonAnimationType::Orbs);
  TakePicture(driver, "summon_reveal_orbs");
  CollectReveal();
  driver.Gone("\"COLLECT!\"");
  EXPECT_EQ(Tavern().PendingReveals(), 0u);
  EXPECT_EQ(Orbs(), ORBS_PER_DRAW) << "granted once";
}

// A summoned hero floated over the scenery's hills: it stands on its shadow, the shadow under its feet and about its
// middle, at every shape of window.
class TavernLookTest : public TavernTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // The parameter is the window's width and height, and it goes to the base because the window
  // exists before SetUp runs.
  TavernLookTest() : TavernTest(GetParam().first, GetParam().second) {}

  // The free summon, made to give one hero, up to its reveal.
  void RevealAHero() {
    // Replaces the orbs-only table from SetUp before the tavern opens; the hero entry now has
    // weight 1, so the free summon is certain to give it.
    auto& table = heroSummon->config->possibleRewards.rewardProbabilities;
    table.clear();
    table.push_back(MakeRef<RewardProbability>(MakeRef<PlayerReward>(RewardType::hero, 1001, ORB_HERO), 1, 0));
    Open();
    driver.Tap("\"FREE!\"");
    driver.Wait("\"RECRUIT!\"");
    driver.Run(1);
  }
};

TEST_P(TavernLookTest, ASummonedHeroStandsOnItsShadow) {
  RevealAHero();
  ASSERT_EQ(Reveal().CurrentAnimationType(), SummonAnimationType::Hero);
  const Weak<SceneObject> shadow = Reveal().Object().Find("heroShadow");
  ASSERT_TRUE(shadow && shadow->IsActive());
  const Weak<LoadCharacterAvatar> avatar = Reveal().Object().Find("hero")->Get<LoadCharacterAvatar>();
  ASSERT_TRUE(avatar && avatar->Hero());
  const std::optional<Rect> figure = DrawnFigure(driver.GetEngine(), *avatar->Hero());
  ASSERT_TRUE(figure);
  const Rect ground = shadow->ScreenRect();
  // Screen rectangles have y up: the figure's feet are its lowest edge.
  EXPECT_GE(figure->min.y, ground.min.y) << "the feet sink below the shadow";
  // Together with the check above, the feet must lie within the shadow's height: for a shadow from
  // y 100 to 120, feet at 110 pass, 95 sink and 130 float.
  EXPECT_LE(figure->min.y, ground.max.y) << "the hero floats over its shadow";
  // The shadow's middle has to fall strictly between the figure's left and right edges; it need
  // not match the figure's centre, since a pose may lean to one side.
  EXPECT_GT(ground.Center().x, figure->min.x);
  EXPECT_LT(ground.Center().x, figure->max.x);
  TakePicture(driver,
              "summon_reveal_hero_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

// The revealed hero stood before a see-through frame, the tavern showing through it: what stands behind the hero is
// the reveal's own scenery, opaque, so that the screen looks the same with everything behind the reveal taken away.
TEST_P(TavernLookTest, NothingShowsThroughTheRevealBehindTheHero) {
  RevealAHero();
  ASSERT_EQ(Reveal().CurrentAnimationType(), SummonAnimationType::Hero);
  engine::Offscreen picture(driver.GetEngine());
  const auto grid = [&] {
    picture.Draw();
    std::vector<Color> pixels;
    for (int y = 0; y < 24; ++y) {
      for (int x = 0; x < 24; ++x) {
        // Samples the middle of each of 24 by 24 cells. At a width of 1920 the columns run from 40
        // to 1880, so the samples never touch the border. Multiplying before dividing keeps the
        // integer result exact enough for any window size.
        pixels.push_back(picture.PixelAt((2 * x + 1) * GetParam().first / 48, (2 * y + 1) * GetParam().second / 48));
      }
    }
    return pixels;
  };
  const std::vector<Color> shown = grid();
  // Everything but the reveal and what holds it goes.
  SceneObject* reveal = &Reveal().Object();
  std::vector<SceneObject*> holders;
  // Collects the reveal and all its ancestors up to the root. These must stay active, because
  // switching off an ancestor would hide the reveal too.
  for (SceneObject* each = reveal; each; each = each->Parent().Get()) holders.push_back(each);
  const auto holds = [&](const SceneObject* each) { return std::ranges::find(holders, each) != holders.end(); };
  for (SceneObject* root : driver.GetEngine().Scenes().Roots()) {
    if (!holds(root)) root->SetActive(false);
  }
  for (SceneObject* holder : holders) {
    // The reveal's own children are left alone, as they are the picture under test; at each level
    // above it, the siblings are switched off.
    if (holder == reveal) continue;
    for (const Weak<SceneObject>& child : holder->Children()) {
      if (!holds(child.Get())) child->SetActive(false);
    }
  }
  // The driver does not run between the two grids, so a difference comes from the hidden objects
  // and not from an animation moving on.
  const std::vector<Color> alone = grid();
  std::vector<std::string> through;
  for (size_t i = 0; i < shown.size(); ++i) {
    // Turns the index back into column and row: 50 becomes "2,2". Listing the cells shows where on
    // the screen the leak is.
    if (shown[i] != alone[i]) through.push_back(std::to_string(i % 24) + "," + std::to_string(i / 24));
  }
  EXPECT_THAT(through, testing::IsEmpty()) << "what shows through the reveal, on a grid of 24 by 24";
}

// Runs both of the look tests once for each window in the shared list, with the window's name in
// the test's name.
INSTANTIATE_TEST_SUITE_P(Windows, TavernLookTest, LookWindows(), WindowName);

TEST_F(TavernTest, AMultiSummonPaidInBrewTakesItOnceAndRevealsEveryDraw) {
  const int32_t draws = heroSummon->config->amountOfMultiSummon;
  UseUpFreeSummon();
  // One more than the price, so the single brew left over shows that the whole price was taken,
  // and taken once.
  Me().AddItemToInventory(PurchaseableItemTypes::Collectible, COMMON_BREW, draws * heroSummon->config->cost.amount + 1);
  Open();
  driver.Tap("multiSummon");
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::Collectible, COMMON_BREW), 1);
  // All the draws are granted by the tap itself, before the first reveal is collected; the last
  // check of the test finds the same total.
  EXPECT_EQ(Orbs(), draws * ORBS_PER_DRAW);
  for (int32_t i = 1; i <= draws; ++i) {
    driver.Wait(Format("\"Summon {0}/{1}\"", i, draws), 5);
    EXPECT_EQ(Reveal().CurrentSummonNumber(), i);
    CollectReveal();
  }
  driver.Gone("\"COLLECT!\"");
  EXPECT_EQ(Tavern().PendingReveals(), 0u);
  EXPECT_EQ(Orbs(), draws * ORBS_PER_DRAW);
}

// Analytics tells a summon that an advert paid for by the advert's name, as it tells the others apart.
TEST_F(TavernTest, ASummonReportsWhetherAnAdvertPaidForIt) {
  // Adverts are offered from the second day of play.
  Me().Data().playingStartTime -= 2 * 24 * 60 * 60 * 1000LL;
  Open();
  // Discards what was logged before, so that the next call returns just the free summon's event.
  Received();
  driver.Tap("\"FREE!\"");
  CollectReveal();
  EXPECT_THAT(Received(), testing::HasSubstr(R"("RewardedAd":"NA")"));
  // The advert is offered once the free summon is used up and its reveal collected.
  driver.Wait("\"WATCH!\"", 5);
  driver.Tap("\"WATCH!\"");
  CollectReveal();
  const std::string advert = Received();
  EXPECT_THAT(advert, testing::HasSubstr(R"("RewardedAd":"Ad")"));
  // The advert's field has to be text; a bare true would not fit beside the "NA" of the other
  // summons.
  EXPECT_THAT(advert, testing::Not(testing::HasSubstr(R"("RewardedAd":true)")));
}

// However the reveals are cut short, the diamonds are taken once and every draw that they paid for is granted once. A
// quit between the reveals is the summon journey's.
TEST_F(TavernTest, AMultiSummonCutShortBetweenRevealsGrantsEveryPaidDrawOnce) {
  bool first = true;
  for (const std::string cut : {"scene change", "closing"}) {
    SCOPED_TRACE(cut);
    // The fixture has already run SetUp for the first round. The second round starts a new player
    // and finds the hero summon again, so that nothing carries over from the first.
    if (!std::exchange(first, false)) SetUp();
    UseUpFreeSummon();
    const int32_t draws = heroSummon->config->amountOfMultiSummon;
    const int32_t price = TavernViewModel::DiamondCostForMultipleSummon(*heroSummon->config);
    Me().AddDiamonds(price);
    // Taken after the price is added and before the tap, so the expected balance is this figure
    // less one price, whatever the player owned before.
    const int64_t diamonds = Me().Diamonds();
    const int32_t orbs = Orbs();
    Open();
    driver.Tap("multiSummon");
    AcceptDiamonds();
    // Three of the ten reveals are collected and the fourth is showing, so the cut comes with
    // draws still unseen.
    for (int i = 0; i < 3; ++i) CollectReveal();
    driver.Wait("\"Summon 4/10\"", 5);
    if (cut == "scene change") {
      LoadScene("KingdomScene");
    } else {
      Reveal().Close();
      Tavern().Close();
      driver.Run(0.5);
    }
    EXPECT_EQ(Me().Diamonds(), diamonds - price);
    EXPECT_EQ(Orbs(), orbs + draws * ORBS_PER_DRAW);
    // Leaves time for a late second grant, which would push the orbs above the expected total.
    driver.Run(2);
    EXPECT_EQ(Orbs(), orbs + draws * ORBS_PER_DRAW) << "and no more";
  }
}

// The late player, in the kingdom, in a season.
class SeasonalBrewBarTest : public ScreenTest {
 protected:
  SeasonalBrewBarTest() : ScreenTest(HourAfterSaving(LateSave())) {}
  // Static because the constructor needs the save for its start time before the fixture exists;
  // the local static reads the file once and serves SetUp as well.
  static const std::string& LateSave() {
    static const std::string save = ReadSavedGame("late_game.json");
    return save;
  }

  void SetUp() override {
    StartFromSave(LateSave());
    LoadScene("KingdomScene");
    driver.Run(2);
  }
};

// The seasonal brew's pill shows the summon of the season that runs, and follows the season when it changes.
TEST_F(SeasonalBrewBarTest, TheSeasonalBrewsBarShowsTheSummonOfTheSeason) {
  auto& seasons = GetContainer().Resolve<ISeasonManager>();
  const Ref<Season> season = seasons.CurrentSeason();
  ASSERT_TRUE(season && season->Config().summonConfig) << "a season runs";
  const auto bar = MapScreensManager::Instance()->TopBar()->BarOf(TopPanelCurrency::SummonSeasonal);
  ASSERT_TRUE(bar);
  const auto icon = [&] {
    const SpriteRef& sprite = bar->Object().Find("icon")->Get<engine::Image>()->GetSprite();
    return sprite ? sprite->Address() : "";
  };
  const SummonDefinitions& definitions = GetContainer().Resolve<SummonDefinitions>();
  EXPECT_EQ(icon(), definitions.SafelyGetIcon(season->Config().summonConfig->iconSpriteIndex));

  const int32_t kept = std::exchange(season->Config().summonConfig->iconSpriteIndex, 1);
  // Raised by hand, since changing the config does not by itself announce a new season; the icon
  // is expected to follow at once, without the driver running.
  seasons.onSeasonUpdated();
  EXPECT_EQ(icon(), definitions.SafelyGetIcon(1));
  // Puts the season's own icon index back, since the config was changed in place.
  season->Config().summonConfig->iconSpriteIndex = kept;
}

// The top bar's brew pill shows the brew that the summon takes; the seasons' brews share one picture.
TEST_F(TavernTest, EachBrewsBarShowsThatBrew) {
  const ConsumableInventorySprites& sprites = PrefabeStoreManager::Instance().inventorySprites;
  const std::pair<TopPanelCurrency, const char*> brews[] = {
      {TopPanelCurrency::SummonCommon, "icons/items/brew@daily"},
      {TopPanelCurrency::SummonUncommon, "icons/items/brew@king"},
      {TopPanelCurrency::SummonPremium, "icons/items/brew@supreme"},
      {TopPanelCurrency::SummonSeasonal, "icons/items/brew@seasonal"},
      {TopPanelCurrency::SummonValor, "icons/items/brew@valor"},
  };
  for (const auto& [currency, address] : brews) {
    const SpriteRef sprite = sprites.GetSpriteForCurrency(currency);
    // Stops at a currency without a picture, naming it, before the sprite is dereferenced.
    ASSERT_TRUE(sprite) << ToString(currency);
    EXPECT_EQ(sprite->Address(), address);
  }
}

}  // namespace
}  // namespace velmora
