/*
 * Checks the numbers that the top bar and similar labels show for a player's currencies, by
 * changing the player's data and reading the text before, during and after its count. Two readings
 * matter: the presented value, which is the number the count has reached, and the label's string,
 * which adds caps, shortening and colour tags. Some texts also depend on a shared provider or
 * counter taken from the container, such as the chosen soul rank, so a test sets that too.
 */
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/time/time_formatter.h"
#include "core/time/time_provider.h"
#include "dialog_fixture.h"
#include "engine/audio/audio.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/player/army/i_army_cap_size_manager.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/item_ids.h"
#include "game/progress/revive/i_revive_timing_manager.h"
#include "game/save/player_data.h"
#include "game/save/player_health_refresh_data.h"
#include "game/session/signals/general_signals.h"
#include "screens/ui/stats/item_stat_texts.h"
#include "screens/ui/stats/player_stat_text_provider.h"
#include "screens/ui/stats/stat_value_providers.h"
#include "support/pictures.h"

namespace velmora {
namespace {

class StatTextTest : public AlertDialogTest {
 protected:
  // The first half second runs before the listener is added, so sounds played while the scene
  // opens do not reach the record of effects.
  StatTextTest() {
    driver.Run(0.5);
    effects = "";
    engine.GetAudio().onEffectPlayed.Add(&listener, [this](const std::string& effect) { effects += effect + " "; });
  }

  // A text of that currency on a label of its own, as the top bar makes them.
  Weak<PlayerStatText> TextOf(TopPanelCurrency currency) {
    const auto object = engine.Scenes().ActiveScene()->Root().CreateChild(std::string(EnumName(currency)));
    object->Add<Text>();
    return container.Resolve<IPlayerStatTextProvider>().GetForCurrency(currency, *object);
  }
  Weak<PlayerStatText> GoldBar() {
    return MapScreensManager::NullableInstance()->TopBar()->BarOf(TopPanelCurrency::Gold)->StatText();
  }
  static std::string Shown(const Weak<PlayerStatText>& text) { return text->StatText()->GetText(); }

  // Each effect's name is followed by a space, so one exact comparison checks which sounds played
  // and how often.
  std::string effects;
  // Goes before `effects`, and the sounds of the teardown with it.
  Tracked listener;
};

TEST_F(StatTextTest, AGainEasesInOverASecondWithItsEffectsOnceAndASmallOneLandsAtOnce) {
  const auto gold = GoldBar();
  const int64_t before = gold->CurrentPresentedValue();
  gold->SetShowGainEffects(true);
  player->AddGold(1000, "test");
  driver.Run(0.5);
  EXPECT_GT(gold->CurrentPresentedValue(), before);
  EXPECT_LT(gold->CurrentPresentedValue(), player->Gold());
  driver.Run(0.6);
  EXPECT_EQ(gold->CurrentPresentedValue(), player->Gold());
  EXPECT_EQ(effects, "ui/purchase ") << "the armed sound plays once, and the arming is spent";
  EXPECT_FALSE(gold->ShowGainEffects());

  player->SpendGold(2, "test");
  // No frame has run since the spending, so the number was set directly; the 500 below is given
  // time to count.
  EXPECT_EQ(gold->CurrentPresentedValue(), player->Gold()) << "a change of 2 needs no count";
  player->SpendGold(500, "test");
  driver.Run(1.1);
  EXPECT_EQ(gold->CurrentPresentedValue(), player->Gold()) << "spending counts down the same way";
}

TEST_F(StatTextTest, ACountThatFloatsCannotLandOnEndsAfterThreeSecondsOnTheExactValue) {
  const auto gold = GoldBar();
  // 1,000,000,033 has no float of its own, so the eased value stays more than 2 away.
  player->AddGold(1'000'000'033 - player->Gold(), "test");
  // Floats near a billion lie 64 apart: the neighbours are 1,000,000,000 and 1,000,000,064, which
  // miss the goal by 33 and 31. Neither is within 2 of it, so only the time limit ends the count:
  // still off at 2 s, exact at 3.2 s.
  driver.Run(2);
  EXPECT_NE(gold->CurrentPresentedValue(), player->Gold());
  driver.Run(1.2);
  EXPECT_EQ(gold->CurrentPresentedValue(), 1'000'000'033);
}

TEST_F(StatTextTest, AChangeWhileTheTextIsOffShowsAtOnceWhenItIsBack) {
  const auto gold = GoldBar();
  gold->Object().SetActive(false);
  player->AddGold(5000, "test");
  gold->Object().SetActive(true);
  // No frame runs between the object's return and this check, so the text has to catch up as it is
  // switched on.
  EXPECT_EQ(gold->CurrentPresentedValue(), player->Gold());
}

TEST_F(StatTextTest, AnEnergyShowsItsCapUntilItGoesBeyondIt) {
  auto& energy = container.Resolve<IEnergyManagerProvider>().GetEnergyManager(EnergyType::World);
  const auto text = TextOf(TopPanelCurrency::WorldEnergy);
  // The player may start on either side of the cap. Any surplus is used up first, so the amount
  // added next is never negative and the energy ends exactly at its cap.
  if (energy.EnergyRemaining() > energy.EnergyCap()) energy.UseEnergy(energy.EnergyRemaining() - energy.EnergyCap());
  energy.AddEnergy(energy.EnergyCap() - energy.EnergyRemaining());
  driver.Run(1.1);
  const std::string cap = std::to_string(energy.EnergyCap());
  EXPECT_EQ(Shown(text), cap + "/" + cap);
  energy.AddEnergy(5);
  driver.Run(1.1);
  EXPECT_EQ(Shown(text), std::to_string(energy.EnergyCap() + 5)) << "above the cap, no slash";
}

TEST_F(StatTextTest, EveryCurrencyOfTheTopBarHasItsText) {
  for (int32_t value = 0; value <= 46; ++value) {
    EXPECT_TRUE(TextOf(static_cast<TopPanelCurrency>(value))) << value;
  }
  EXPECT_FALSE(PlayerTextTypeForCurrency(static_cast<TopPanelCurrency>(47), *GoldBar()->Object().Parent()));
}

TEST_F(StatTextTest, TomesShortenFromAThousandAndTakeTheColourOfTheirTier) {
  container.DeclareSignal<UpdateTopPanelCurrencyColor>();
  const auto advancedForce = TextOf(TopPanelCurrency::AdvancedForceTomes);
  const auto basicWisdom = TextOf(TopPanelCurrency::BasicWisdomTomes);
  EXPECT_EQ(Shown(basicWisdom), "0");
  player->AddItemToInventory(PurchaseableItemTypes::Tome, ConsumableItemSystem::ITEM_ID_BASIC_WISDOM_TOME, 1234);
  // The text is read without running a frame, so this amount does not count up as gold does. The
  // expected string comes from the shared formatter, so the test holds the choice of shortening
  // from 1,000, not the formatter's own output.
  EXPECT_EQ(Shown(basicWisdom), ToGameString(1234, GameStringShortenFormatCondition::From1K));
  EXPECT_EQ(basicWisdom->Group(), CurrencyGroup::Tomes);

  auto& bus = container.Resolve<IProjectContextSignalBus>();
  const Color red{1, 0, 0, 1};
  // The signal names the Wisdom tome but the Force text is checked: the colour goes by tier, so
  // the basic Wisdom text must stay as it was.
  bus.Fire(UpdateTopPanelCurrencyColor{.color = red, .currencyType = TopPanelCurrency::AdvancedWisdomTomes});
  EXPECT_EQ(advancedForce->StatText()->GetColor(), red) << "any class of the tier";
  EXPECT_NE(basicWisdom->StatText()->GetColor(), red);
  const Color green{0, 1, 0, 1};
  bus.Fire(UpdateTopPanelCurrencyColor{.color = green, .currencyType = TopPanelCurrency::Gold});
  EXPECT_EQ(advancedForce->StatText()->GetColor(), red) << "gold is no tier";
}

TEST_F(StatTextTest, HeroSoulsShowTheAltarsRankOrAllRanks) {
  auto& souls = container.Resolve<IHeroSoulsTextValueProvider>();
  const auto text = TextOf(TopPanelCurrency::HeroSoul);
  player->AddItemToInventory(PurchaseableItemTypes::HeroSoul, ConsumableItemSystem::HeroSoulItemIdForRank(1), 2);
  player->AddItemToInventory(PurchaseableItemTypes::HeroSoul, ConsumableItemSystem::HeroSoulItemIdForRank(3), 5);
  // With 2 souls of rank 1 and 5 of rank 3, a rank picks its own count, while 0 and 7 both give
  // the sum, 7.
  const struct {
    int32_t rank;
    int64_t shown;
  } cases[] = {{0, 7}, {7, 7}, {3, 5}, {1, 2}};
  for (const auto& [rank, shown] : cases) {
    souls.SetRank(rank);
    driver.Run(1.1);
    EXPECT_EQ(text->CurrentPresentedValue(), shown) << rank;
  }
}

TEST_F(StatTextTest, TheArmyIsCountedAgainstItsCap) {
  const auto text = TextOf(TopPanelCurrency::ArmySizeCap);
  const int32_t cap = container.Resolve<IArmyCapSizeManager>().CurrentArmyCap();
  const auto heroes = static_cast<int64_t>(player->AllCharacters().size());
  ASSERT_LT(heroes, cap);
  EXPECT_EQ(Shown(text), Format("{0}/{1}", heroes, cap));
  // The number is set by hand, with no heroes added, so only the formatting is tested: with a cap
  // of 50 it would be a red 50, then /50. The assertion above keeps the first check on the plain
  // form.
  text->SetCurrentPresentedValue(cap);
  EXPECT_EQ(Shown(text), Format("<color=#FF5039>{0}</color>/{0}", cap)) << "a full army shows its number in red";
}

TEST_F(StatTextTest, OrbsWithNoHeroChosenIgnoreTheProvider) {
  const auto text = TextOf(TopPanelCurrency::EvoItem);
  auto& orbs = container.Resolve<IEvoItemTextValueProvider>();
  EXPECT_EQ(Shown(text), "0");
  const int32_t hero = CharacterAlertDialog::MERCHANT_ID;
  const int32_t before = player->GetEvoItemBalance(hero);
  player->AddEvoItem(hero, 12, "test");
  // The orbs were added before the hero was chosen, so choosing one has to make the text read that
  // hero's balance afresh.
  orbs.SetCharacterBaseId(hero);
  driver.Run(1.5);
  EXPECT_EQ(text->CurrentPresentedValue(), before + 12);
}

TEST_F(StatTextTest, TheReviveCountdownIsThatOfTheCampaignOnShow) {
  auto& counter = container.Resolve<CharacterFilteredCounter>();
  const auto& timing = container.Resolve<IReviveTimingManager>();
  const DateTime now = container.Resolve<ITimeProvider>().Now();
  PlayerHealthRefreshData& times = *player->Data().playerHealthRefreshData;
  for (const char* label : {"Campaigns", "G_Campaign"}) times.AddOrSetHealthLabelData(label, now.ToFileTime(), 0);
  times.AddRefreshOnDateForHealthLabel("G_Campaign", now.AddHours(1).ToFileTime());
  // Only the guild label was given a refresh an hour ahead. Were both countdowns equal, the checks
  // below would pass whichever label the text used.
  ASSERT_NE(timing.RemainingSeconds("Campaigns"), timing.RemainingSeconds("G_Campaign"));

  const auto countdownOf = [&](const char* label) {
    return TimeFormatter::FormatSecondsText(timing.RemainingSeconds(label));
  };
  counter.SetMatchData({.healthLabel = "G_Campaign"});
  EXPECT_EQ(Shown(TextOf(TopPanelCurrency::CampaignHeroesRevivalTimer)), countdownOf("G_Campaign"))
      << "a guild campaign's heroes stand again on its own day";
  // Match data without a label falls back to "Campaigns". A new text is made after each change, so
  // this covers what a text reads when created, not a live update.
  counter.SetMatchData({});
  EXPECT_EQ(Shown(TextOf(TopPanelCurrency::CampaignHeroesRevivalTimer)), countdownOf("Campaigns"));
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

TEST_F(StatTextTest, AClassOfTomesStandsAsOneGroupWhoseLastBarLeadsToMoreTomes) {
  const auto bar = MapScreensManager::NullableInstance()->TopBar();
  using C = TopPanelCurrency;
  ASSERT_TRUE(bar->ShowState(
      {.ltrPanel = {}, .rtlPanel = {C::BasicWisdomTomes, C::AdvancedWisdomTomes, C::ExpertWisdomTomes, C::Gold}}));
  driver.Run(0.2);
  // Only the last bar of the group is wider, 170 against 120, and it is also the only one of the
  // two checked below that takes taps.
  const auto width = [&](C currency) { return bar->BarOf(currency)->Object().SizeDelta().x; };
  EXPECT_EQ(width(C::BasicWisdomTomes), 120);
  EXPECT_EQ(width(C::AdvancedWisdomTomes), 120);
  EXPECT_EQ(width(C::ExpertWisdomTomes), 170);
  EXPECT_FALSE(bar->BarOf(C::BasicWisdomTomes)->IsInteractive());
  EXPECT_TRUE(bar->BarOf(C::ExpertWisdomTomes)->IsInteractive());
  TakePicture(driver, "tome_stats");
  // More tomes come from the get-more popup, which this scene does not have.
  EXPECT_THAT([&] { driver.Tap("ExpertWisdomTomes/pill"); },
              testing::ThrowsMessage<engine::DriverFailure>(testing::HasSubstr("get-more popup")));
}

}  // namespace
}  // namespace velmora
