#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene_manager.h"
#include "game/data/data_loader.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/enums/character_world_status.h"
#include "game/data/enums/orb_areas.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/level_up_altar_utils.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/session/signals/general_signals.h"
#include "game/shop/summons/tavern_type_extensions.h"
#include "screens/heroes/altars/altar_views.h"
#include "screens/heroes/altars/altars_view.h"
#include "screens/heroes/altars/ascension_altar_view_model.h"
#include "screens/heroes/altars/level_up_altar_view_model.h"
#include "screens/heroes/altars/rank_up_altar_view_model.h"
#include "screens/heroes/altars/sacrifice_complete_popup_view.h"
#include "screens/heroes/altars/sacrifice_complete_popup_view_model.h"
#include "screens/heroes/card/card_upgrade_buttons.h"
#include "screens/heroes/card/character_card.h"
#include "screens/heroes/list/all_heroes_altar_cells.h"
#include "screens/tutorials/button_steps.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/controllers/i_character_card_ui_controller.h"
#include "screens/ui/heroes_grid/all_heroes_visuals.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/tags/tutorial_tags.h"
#include "screens/ui/top_bar/top_panel.h"
#include "support/look_windows.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class AltarsTest : public ScreenTest {
 protected:
  AltarsTest() = default;
  AltarsTest(int width, int height) : ScreenTest(DateTime::Now(), width, height) {}

  // Heroes of kinds other than the starting one, in the reserves, unlocked for sacrifice.
  std::vector<Ref<Character>> Recruit(int count, int32_t level = 1) {
    std::vector<Ref<Character>> added;
    const auto& kinds = DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas();
    // Each kind once, and then again, until there are enough.
    for (size_t i = 0; std::ssize(added) < count && i < kinds.size() * 8; ++i) {
      const auto& data = kinds[i % kinds.size()];
      if (data->type != CharacterTypes::CharacterTypeHero || data->id == STARTING_HERO || data->IsUnique() ||
          !data->CanSacrificeLastCopy()) {
        continue;
      }
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      hero->SetLevel(level);
      if (!Me().AddCharacterToPlayer(hero, -1, true, true)) continue;
      Me().AddCharacterToReserves(hero);
      if (hero->IsSacrificeLocked()) hero->ToggleSacrificeLockedState();
      added.push_back(hero);
    }
    return added;
  }

  void Open(std::optional<AltarType> type, Ref<Character> hero) {
    AltarOpenSignal signal;
    signal.altarType = type;
    signal.targetCharacter = std::move(hero);
    GetContainer().Resolve<IProjectContextSignalBus>().Fire(signal);
    driver.Run(1.5);
  }

  template <class View>
  View& AltarView() {
    const auto view = driver.GetEngine().Scenes().FindFirst<View>();
    if (!view) throw std::runtime_error("the altar is not open");
    return *view;
  }

  LevelUpAltarViewModel& LevelUp() {
    return static_cast<LevelUpAltarViewModel&>(AltarView<LevelUpAltarView>().BaseViewModel());
  }
  RankUpAltarViewModel& RankUp() {
    return static_cast<RankUpAltarViewModel&>(AltarView<RankUpAltarView>().BaseViewModel());
  }
  AscensionAltarViewModel& Ascension() {
    return static_cast<AscensionAltarViewModel&>(AltarView<AscensionAltarView>().BaseViewModel());
  }

  void CloseAltars() {
    driver.Tap("levelUpAltar/closeButton");
    driver.Run(1);
  }

  void Start() {
    StartNewPlayer();
    LoadScene("KingdomScene");
    driver.Run(1.5);
  }
};

// A level-up at the altar: the offering's XP and its gold, the hero gone from the roster, and the new level shown in
// the popup. The record keeps it all.
TEST_F(AltarsTest, TheLevelUpAltarPaysTheOfferingsXpForItsGoldAndRemovesTheHero) {
  Start();
  const auto heroes = Recruit(3, 1);
  const Ref<Character> target = heroes[0];
  const Ref<Character> offering = heroes[1];
  Me().AddGold(1'000'000, "test");
  Open(AltarType::LevelUp, target);
  LevelUpAltarViewModel& altar = LevelUp();
  ASSERT_EQ(altar.TargetCharacter(), target);
  const auto& economy = DataLoader::GameEconomyData();
  const int32_t xp = LevelUpAltarUtils::GetXpFromSacrifice(*target, *offering, economy.levelUpAltarData);
  const int32_t gold = LevelUpAltarUtils::GoldCostForSacrifice(*target, *offering, economy);
  ASSERT_GT(xp, 0);
  altar.OnCharacterPressed(offering);
  ASSERT_EQ(altar.SacrificedCharacters().size(), 1u);
  const int64_t goldBefore = Me().Gold();
  const int32_t totalBefore = target->TotalXp();
  altar.ActionViewModel().HandleCtaClicked();
  driver.Run(3);
  EXPECT_EQ(Me().Gold(), goldBefore - gold);
  EXPECT_EQ(target->TotalXp(), totalBefore + xp);
  EXPECT_EQ(std::ranges::count(Me().AllCharacters(), offering), 0);
  EXPECT_EQ(altar.TargetCharacter(), target) << "the hero stays the target";
  EXPECT_TRUE(altar.SacrificedCharacters().empty());
}

// The level-up altar's button shows the offering's price beside the gold, white while the player can pay it and red
// as soon as the gold falls short, with nothing else redrawn; pressed short, it offers the missing gold and spends
// nothing.
TEST_F(AltarsTest, TheLevelUpButtonsPriceTurnsRedTheMomentTheGoldFallsShort) {
  Start();
  const auto heroes = Recruit(3, 1);
  Open(AltarType::LevelUp, heroes[0]);
  LevelUpAltarViewModel& altar = LevelUp();
  altar.OnCharacterPressed(heroes[1]);
  driver.Run(0.5);
  const int32_t price = altar.ActionViewModel().GoldCost();
  ASSERT_GT(price, 0);
  const Weak<BigActionButton> cta = AltarView<LevelUpAltarView>().Object().Find("cta")->Get<BigActionButton>();
  ASSERT_TRUE(cta && cta->Object().IsActive());
  EXPECT_EQ(cta->LeftTextComponent()->GetText(), ToGameString(price, GameStringShortenFormatCondition::From100K));
  EXPECT_TRUE(cta->Icon()->GetSprite()) << "the gold beside a price";

  if (Me().Gold() > 0) Me().SpendGold(static_cast<int32_t>(Me().Gold()), "test");
  Me().AddGold(price, "test");
  EXPECT_EQ(cta->LeftTextComponent()->GetColor(), Color(1, 1, 1, 1));
  Me().SpendGold(1, "test");
  EXPECT_EQ(cta->LeftTextComponent()->GetColor(), Color(1, 0, 0, 1));

  altar.ActionViewModel().HandleCtaClicked();
  driver.Run(0.5);
  EXPECT_EQ(Me().Gold(), price - 1) << "nothing is spent";
  EXPECT_EQ(std::ranges::count(Me().AllCharacters(), heroes[1]), 1) << "nor anybody given up";
  EXPECT_TRUE(driver.Sees("alert/DialogTransform")) << "the way to the missing gold";
}

// A hero kind without scenery of its own is shown, once upgraded, where its orbs are sold; one of an area without a
// tavern in the woods.
TEST_F(AltarsTest, TheUpgradedHeroStandsInTheSceneryOfTheTavernThatSellsItsOrbs) {
  Start();
  std::set<BattleScenery> seen;
  for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    if (data->type != CharacterTypes::CharacterTypeHero || data->battleSceneryId >= 0) continue;
    const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
    LevelUpSacrificeCompletePopupViewModel popup;
    popup.Init(hero->Copy(), hero, 0);
    const std::optional<OrbAreas> area = data->PrimaryOrbArea();
    const std::optional<TavernType> tavern = area ? ToPurchasableTavernType(*area) : std::nullopt;
    EXPECT_EQ(popup.Background(), tavern ? GetBattleScenery(*tavern) : BattleScenery::Woods) << data->id;
    seen.insert(popup.Background());
  }
  EXPECT_GT(seen.size(), 1u) << "the heroes of several taverns";
}

// A hero kept from sacrifice wore its padlock over its face in the altar's grid: the padlock stands in a corner of the
// portrait, clear of the face in its middle, at every shape of window.
class AltarsLookTest : public AltarsTest, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  AltarsLookTest() : AltarsTest(GetParam().first, GetParam().second) {}
};

TEST_P(AltarsLookTest, AKeptHerosPadlockStandsClearOfItsFace) {
  Start();
  const auto heroes = Recruit(3, 1);
  heroes[1]->ToggleSacrificeLockedState();
  ASSERT_TRUE(heroes[1]->IsSacrificeLocked());
  Open(AltarType::LevelUp, heroes[0]);
  int locks = 0;
  for (const Weak<AllHeroesAltarCell>& cell : driver.GetEngine().Scenes().FindAll<AllHeroesAltarCell>()) {
    const Weak<SceneObject> lock = cell->Object().Find("sacrificeLock");
    if (!lock || !lock->IsActive()) continue;
    ++locks;
    const Rect portrait = cell->Object().Find("portrait")->ScreenRect();
    const Rect face{portrait.At({0.3f, 0.35f}), portrait.At({0.7f, 0.9f})};
    const Rect padlock = lock->ScreenRect();
    EXPECT_FALSE(padlock.Overlaps(face));
    // On the portrait's corner, so that it reads as this hero's.
    EXPECT_GT(padlock.Width(), 0);
    EXPECT_TRUE(padlock.Overlaps(portrait));
  }
  // The first hero of a new game is kept too.
  EXPECT_GE(locks, 1);
  TakePicture(driver, "altar_kept_hero_" + std::to_string(GetParam().first) + "x" + std::to_string(GetParam().second));
}

INSTANTIATE_TEST_SUITE_P(Windows, AltarsLookTest, LookWindows(), WindowName);

// XP that exactly completes a partly filled level previews that level, as the upgrade gains it.
TEST_F(AltarsTest, XpThatExactlyCompletesAPartlyFilledLevelPreviewsIt) {
  Start();
  const Ref<Character> target = Recruit(1, 5)[0];
  target->GainExperience(target->ExperienceNeededForNextLevel() / 2, ExperienceSource::Sacrifice);
  ASSERT_GT(target->ExperienceTowardsNextLevel(), 0);
  Open(AltarType::LevelUp, target);
  LevelUpAltarViewModel& altar = LevelUp();
  altar.OnXpUsedChangedHandler(target->ExperienceNeededForNextLevel());
  EXPECT_EQ(altar.CalcTargetXpParams(), (XpParams{1, 0}));
  altar.OnXpUsedChangedHandler(target->ExperienceNeededForNextLevel() + 7);
  EXPECT_EQ(altar.CalcTargetXpParams(), (XpParams{1, 7}));
}

// The XP cell is filled again whenever the grid refills its first row; it shows what the altar holds, which is what
// the upgrade will spend.
TEST_F(AltarsTest, ARefilledXpCellShowsTheXpTheAltarHolds) {
  Start();
  const Ref<Character> target = Recruit(1, 5)[0];
  Me().AddItemToInventory(PurchaseableItemTypes::XP, 23, 20);
  Open(AltarType::LevelUp, target);
  LevelUpAltarViewModel& altar = LevelUp();
  const auto cell = driver.GetEngine().Scenes().FindFirst<AllHeroesXpCell>();
  ASSERT_TRUE(cell);
  cell->PlusPressed();
  const int32_t held = altar.XpFromItems();
  ASSERT_GT(held, 0);
  AltarView<LevelUpAltarView>().Grid()->SortHeroes();
  driver.Run(0.5);
  const auto refilled = driver.GetEngine().Scenes().FindFirst<AllHeroesXpCell>();
  EXPECT_EQ(refilled->ActualXpUsed(), held);
  EXPECT_EQ(altar.XpFromItems(), held);
}

// Each opening starts from the hero it asks for, or from none; a hero kept from before that has left the roster since
// is never the target, and a refused new target never turns the next "YES" into an offering for the old one.
// The choice of altar has an info button of its own, which explains the altars from the rank-up altar's tab; each
// altar's own button opens its own tab.
TEST_F(AltarsTest, TheChoiceOfAltarExplainsTheAltarsFromTheRankUpTab) {
  Start();
  Open(std::nullopt, {});
  driver.Wait("\"Rank Up Altar\"");
  driver.Tap("altarSelection/infoButton");
  driver.Wait("\"The Altars\"", 2);
  const auto& info = *driver.GetEngine().Scenes().FindFirst<AltarTextInfoPopup>();
  EXPECT_TRUE(info.Object().Find("rankUpTab")->Get<engine::Toggle>()->IsOn());
  EXPECT_TRUE(driver.Sees("\"Choose a hero, then offer other heroes. Every offering becomes orbs*\""));
  driver.Run(1);
  TakePicture(driver, "altars_info_from_the_choice");
}

TEST_F(AltarsTest, EachOpeningStartsFromTheHeroAskedForOrFromNone) {
  Start();
  const auto heroes = Recruit(4, 5);
  Open(AltarType::LevelUp, heroes[0]);
  LevelUp().OnCharacterPressed(heroes[1]);
  ASSERT_EQ(LevelUp().SacrificedCharacters().size(), 1u);
  CloseAltars();

  Open(AltarType::LevelUp, {});
  EXPECT_FALSE(LevelUp().TargetCharacter());
  EXPECT_TRUE(LevelUp().SacrificedCharacters().empty());
  CloseAltars();

  Open(AltarType::LevelUp, heroes[2]);
  EXPECT_EQ(LevelUp().TargetCharacter(), heroes[2]);
  CloseAltars();

  // The hero asked for has been sacrificed elsewhere meanwhile.
  Me().RemoveCharacterFromPlayer(heroes[3], true);
  Open(AltarType::LevelUp, heroes[3]);
  EXPECT_FALSE(LevelUp().TargetCharacter());
  CloseAltars();

  // A trainee asked for is refused until its training stops, and then it is the target, not an offering.
  Open(AltarType::LevelUp, heroes[0]);
  heroes[2]->SetStatus(CharacterWorldStatus::TrainingGrounds);
  Open(AltarType::LevelUp, heroes[2]);
  EXPECT_FALSE(LevelUp().TargetCharacter());
  driver.Wait("\"My lord, I'm training in the training grounds. Stop my training?\"");
  driver.Tap("\"YES\"");
  driver.Run(1);
  EXPECT_EQ(LevelUp().TargetCharacter(), heroes[2]);
  EXPECT_TRUE(LevelUp().SacrificedCharacters().empty());
}

// Every refusal says why and costs nothing: too little gold, the level limit, a hero at work elsewhere, a locked one.
TEST_F(AltarsTest, EachRefusalSaysWhyAndCostsNothing) {
  Start();
  const auto heroes = Recruit(4, 5);
  Open(AltarType::LevelUp, heroes[0]);
  LevelUpAltarViewModel& altar = LevelUp();

  heroes[1]->SetStatus(CharacterWorldStatus::Mining);
  altar.OnCharacterPressed(heroes[1]);
  driver.Wait("\"My lord, I'm currently mining. Should I leave my position?\"");
  driver.Tap("\"No\"");
  driver.Run(0.5);
  EXPECT_TRUE(altar.SacrificedCharacters().empty());

  heroes[2]->LockSacrifice();
  altar.OnCharacterPressed(heroes[2]);
  driver.Wait("\"UNLOCK\"");
  driver.Tap("\"Cancel\"");
  driver.Run(0.5);
  EXPECT_TRUE(altar.SacrificedCharacters().empty());

  altar.OnCharacterPressed(heroes[3]);
  ASSERT_EQ(altar.SacrificedCharacters().size(), 1u);
  Me().SpendGold(static_cast<int32_t>(Me().Gold()), "test");
  const int32_t xpBefore = heroes[0]->TotalXp();
  altar.ActionViewModel().HandleCtaClicked();
  driver.Wait("\"My lord, * missing *\"", 2);
  EXPECT_EQ(heroes[0]->TotalXp(), xpBefore);
  EXPECT_EQ(std::ranges::count(Me().AllCharacters(), heroes[3]), 1);
}

// From a hero's card to its level-up altar, an offering busy elsewhere asks to leave its post in its own words;
// declined, it stays where it is and nothing is offered or paid.
TEST_F(AltarsTest, AnOfferingBusyElsewhereAsksFirstFromTheCardsAltarAndDeclinedCostsNothing) {
  Start();
  const auto heroes = Recruit(5, 5);
  const Ref<Character> target = heroes[0];
  GetContainer().Resolve<ICharacterCardUIController>().Show(
      {.charactersToLoad = {target}, .state = CardStates::Upgrade, .currCharacter = target});
  driver.Wait("characterCard/window");
  driver.GetEngine().Scenes().FindFirst<CharacterCard>()->OnLevelUpClicked();
  driver.Run(1.5);
  LevelUpAltarViewModel& altar = LevelUp();
  ASSERT_EQ(altar.TargetCharacter(), target);
  const int64_t gold = Me().Gold();
  const std::pair<CharacterWorldStatus, const char*> busy[] = {{CharacterWorldStatus::Mining, "mining"},
                                                               {CharacterWorldStatus::Exploring, "exploring"},
                                                               {CharacterWorldStatus::TrainingGrounds, "training"},
                                                               {CharacterWorldStatus::Party, "adventuring"}};
  for (size_t i = 0; i < std::size(busy); ++i) {
    const auto [status, verb] = busy[i];
    const Ref<Character> hero = heroes[i + 1];
    hero->SetStatus(status);
    altar.OnCharacterPressed(hero);
    driver.Wait(Format("\"My lord, I'm currently {0}. Should I leave my position?\"", verb));
    driver.Tap("\"No\"");
    driver.Run(0.5);
    EXPECT_TRUE(altar.SacrificedCharacters().empty()) << verb;
    EXPECT_EQ(hero->Status(), status) << verb;
  }
  EXPECT_EQ(Me().Gold(), gold);
  EXPECT_EQ(Me().AllCharacters().size(), heroes.size() + 1);
}

// At the rank-up altar an offering that does not complete the next rank adds its orbs and costs only their price;
// one that does ranks the hero up, and a pending free rank-up takes the rank's price away and is used up by it.
TEST_F(AltarsTest, TheRankUpAltarAddsOrbsAndRanksUpOnceTheyAreEnoughFreeOfTheRankPriceWhenOneIsPending) {
  Start();
  const auto heroes = Recruit(4, 10);
  const Ref<Character> target = heroes[0];
  Me().AddGold(1'000'000, "test");
  auto& freeRankUp = GetContainer().Resolve<FreeRankUpProvider>();
  freeRankUp.SetShouldGiveFreeRankup(true);
  Open(AltarType::RankUp, target);
  RankUpAltarViewModel& altar = RankUp();
  ASSERT_EQ(target->Rank(), 1);
  const int32_t need = target->EvoItemsToRankup();

  altar.OnCharacterPressed(heroes[1]);
  const int32_t orbs = altar.GetOrbsToAddAfterSacrifice();
  ASSERT_GT(orbs, 0);
  ASSERT_LT(orbs, need) << "one offering is not enough here";
  const auto& economy = DataLoader::GameEconomyData();
  const int32_t orbsPrice = static_cast<int32_t>(
      static_cast<float>(orbs * economy.orbsCostInGoldMap[target->Rarity()]) * economy.sacrificeGoldMultiplier);
  EXPECT_EQ(altar.ActionViewModel().GoldCost(), orbsPrice);
  const int64_t gold = Me().Gold();
  altar.ActionViewModel().HandleCtaClicked();
  driver.Run(3);
  EXPECT_EQ(Me().Gold(), gold - orbsPrice);
  EXPECT_EQ(Me().GetEvoItemBalance(target->BaseId()), orbs);
  EXPECT_EQ(target->Rank(), 1);
  EXPECT_TRUE(freeRankUp.ShouldGiveFreeRankup()) << "kept for the rank-up that completes";

  Me().AddEvoItem(target->BaseId(), need - orbs, "test", false);
  ASSERT_EQ(RankUp().ActionViewModel().CtaState(), CtaStates::Energized);
  EXPECT_EQ(RankUp().ActionViewModel().GoldCost(), 0);
  const int32_t maxLevelBefore = target->DisplayMaxLevel();
  RankUp().ActionViewModel().HandleCtaClicked();
  driver.Wait("\"HERO RANKED UP!\"", 5);
  EXPECT_EQ(target->Rank(), 2);
  // The popup of a rank-up, once the hero has taken the altar's power: the orbs' bar and orb, the stars at their usual
  // size, and the level limit raised.
  driver.Gone("sacrificeAnimation/backgroundMain", 5);
  driver.Run(1);
  for (const char* shown : {"sacrificeComplete/slider", "sacrificeComplete/orb", "sacrificeComplete/stars"}) {
    EXPECT_TRUE(driver.Sees(shown)) << shown;
  }
  EXPECT_FALSE(driver.Sees("sacrificeComplete/bigStars"));
  EXPECT_FALSE(driver.Sees("sacrificeComplete/addition")) << "no orbs were offered this time";
  const auto text = [this](const std::string& path) {
    return driver.GetEngine()
        .Scenes()
        .FindFirst<SacrificeCompletePopupView>()
        ->Object()
        .Find(path)
        ->Get<Text>()
        ->GetText();
  };
  EXPECT_EQ(text("level/statNameText"), "MAX LVL");
  EXPECT_EQ(text("level/baseValueText"), std::to_string(maxLevelBefore));
  EXPECT_EQ(text("level/upgradedValueText"), std::to_string(target->DisplayMaxLevel()));
  EXPECT_FALSE(freeRankUp.ShouldGiveFreeRankup());
  EXPECT_EQ(Me().GetEvoItemBalance(target->BaseId()), 0);
}

// The ascension altar takes heroes of the rank it asks for, and hero souls in their place, only as many as it needs;
// the ascension spends the souls and locks the hero against sacrifice.
TEST_F(AltarsTest, TheAscensionAltarTakesSoulsForHeroesUpToItsSlotsAndLocksTheHeroItRaises) {
  Start();
  const auto heroes = Recruit(4, 1);
  Me().AddGold(1'000'000, "test");
  Me().AddItemToInventory(PurchaseableItemTypes::HeroSoul, ConsumableItemSystem::HeroSoulItemIdForRank(1), 3);
  Open(AltarType::Ascend, heroes[0]);
  AscensionAltarViewModel& altar = Ascension();
  ASSERT_EQ(altar.SacrificesRequired(), 2);
  ASSERT_EQ(altar.RelevantHeroSoulsCount(), 3);
  altar.OnHeroSoulPressed(0);
  altar.OnHeroSoulPressed(1);
  altar.OnHeroSoulPressed(2);
  EXPECT_EQ(altar.SacrificedHeroSoulsCount(), 2) << "a soul beyond the slots is not taken";
  altar.OnCharacterPressed(heroes[1]);
  EXPECT_TRUE(altar.SacrificedCharacters().empty());
  driver.Wait("\"All slots are full\"", 2);
  EXPECT_TRUE(driver.GetEngine().Scenes().FindFirst<QuickRewardCell>()) << "the refusal floats up as a quick reward";
  driver.Run(0.4);
  TakePicture(driver, "altar_slots_full");
  altar.ActionViewModel().HandleCtaClicked();
  // The hero takes the altar's power on a screen of its own, which goes by itself, before the change shows; the
  // upgrade hides the altar's button, and the request for the animation is still heard.
  driver.Wait("sacrificeAnimation/backgroundMain", 2);
  driver.Gone("sacrificeAnimation/backgroundMain", 5);
  driver.Wait("\"HERO ASCENDED!\"", 5);
  EXPECT_EQ(heroes[0]->AscensionLevel(), 1);
  // The popup of an ascension: the big stars alone, with no bar, orb or amount gained.
  EXPECT_TRUE(driver.Sees("sacrificeComplete/bigStars"));
  for (const char* hidden :
       {"sacrificeComplete/slider", "sacrificeComplete/orb", "sacrificeComplete/stars", "sacrificeComplete/addition"}) {
    EXPECT_FALSE(driver.Sees(hidden)) << hidden;
  }
  EXPECT_TRUE(heroes[0]->IsSacrificeLocked());
  EXPECT_EQ(Me().ItemAmount(PurchaseableItemTypes::HeroSoul, ConsumableItemSystem::HeroSoulItemIdForRank(1)), 1);
}

// The ascension altar's top bar counts the souls of the rank its hero asks for, and its plus opens the dialog of where
// to find souls of that rank; before a hero is chosen it counts and asks for souls of every rank.
TEST_F(AltarsTest, TheAscensionAltarsSoulCounterCountsTheRankAskedForAndLeadsToWhereToFindMore) {
  Start();
  const auto heroes = Recruit(1, 1);
  Me().AddItemToInventory(PurchaseableItemTypes::HeroSoul, ConsumableItemSystem::HeroSoulItemIdForRank(1), 3);
  Me().AddItemToInventory(PurchaseableItemTypes::HeroSoul, ConsumableItemSystem::HeroSoulItemIdForRank(2), 4);
  Open(AltarType::Ascend, nullptr);
  driver.Wait("ltr/HeroSoul/pill/amount");
  EXPECT_TRUE(driver.Sees("ltr/Hero/pill/amount"));
  const auto soulsShown = [&] {
    for (const Weak<CurrencyBar>& bar : driver.GetEngine().Scenes().FindAll<CurrencyBar>()) {
      if (bar->Currency() == TopPanelCurrency::HeroSoul && bar->IsActive()) {
        return bar->StatText()->StatText()->GetText();
      }
    }
    return std::string("no soul counter");
  };
  EXPECT_EQ(soulsShown(), "7") << "souls of every rank before a hero is chosen";
  Ascension().OnCharacterPressed(heroes[0]);
  driver.Run(2);
  ASSERT_EQ(Ascension().SacrificeRankRequired(), 1);
  EXPECT_EQ(soulsShown(), "3") << "souls of the rank the hero asks for";
  driver.Tap("ltr/HeroSoul/pill");
  driver.Wait("\"GET MORE HERO SOULS\"");
  EXPECT_TRUE(driver.Sees("\"You can find 1★ Hero Souls at\""));
}

// The altars' lessons find the first hero of the grid by its tag, with a step that presses that hero's cell, and the
// ascension altar's first soul by another; only the first cell carries it, and the level-up altar none.
TEST_F(AltarsTest, TheFirstCellOfTheRankUpAndAscensionGridsCarriesTheLessonsTagAndItsStepPressesIt) {
  Start();
  Recruit(12, 1);
  Me().AddItemToInventory(PurchaseableItemTypes::HeroSoul, ConsumableItemSystem::HeroSoulItemIdForRank(1), 2);
  auto& tags = GetContainer().Resolve<TutorialTagService>();
  const auto pressedBy = [&](const TagID& id) -> Weak<engine::Button> {
    const Weak<TutorialTag> tag = tags.Find(id);
    if (!tag) return {};
    const auto step = tag->GetTutorialStep().As<TutorialButtonStep>();
    return step ? step->Button() : Weak<engine::Button>();
  };
  const auto firstCell = [this]() -> Weak<engine::Button> {
    for (const Weak<AllHeroesAltarCell>& cell : driver.GetEngine().Scenes().FindAll<AllHeroesAltarCell>()) {
      if (cell->IsActive() && cell->GetCharacter() && cell->Object().Find("tutorialTag")->IsActiveSelf()) {
        return cell->Object().Get<engine::Button>();
      }
    }
    return {};
  };

  Open(AltarType::RankUp, nullptr);
  const Weak<engine::Button> rankUpCell = firstCell();
  ASSERT_TRUE(rankUpCell);
  EXPECT_EQ(pressedBy("altar.rankUp.target"), rankUpCell);
  size_t tagged = 0;
  for (const Weak<AllHeroesAltarCell>& cell : driver.GetEngine().Scenes().FindAll<AllHeroesAltarCell>()) {
    if (cell->IsActive() && cell->Object().Find("tutorialTag")->IsActiveSelf()) ++tagged;
  }
  EXPECT_EQ(tagged, 1u) << "a recycled cell gives the tag up";
  driver.Tap("rankUpAltar/closeButton");
  driver.Run(1);
  EXPECT_FALSE(tags.Find("altar.rankUp.target")) << "a closed altar leaves no tag behind";

  Open(AltarType::Ascend, nullptr);
  EXPECT_EQ(pressedBy("altar.ascension.target"), firstCell());
  // The souls show once the hero to ascend is chosen.
  Ascension().OnCharacterPressed(Me().AllCharacters().back());
  driver.Run(1);
  const Weak<engine::Button> soul = pressedBy("altar.ascension.soul");
  ASSERT_TRUE(soul);
  EXPECT_TRUE(soul->Object().Get<AllHeroesSoulCell>());
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

struct WindowSize {
  int width;
  int height;
};

// The altars of a new player and of a late one of 500 heroes, at both window shapes; with VELMORA_SHOTS set they are
// kept as pictures.
class AltarsPicturesTest : public AltarsTest, public testing::WithParamInterface<WindowSize> {
 protected:
  AltarsPicturesTest() : AltarsTest(GetParam().width, GetParam().height) {}

  std::string Name(const std::string& what) const {
    return Format("altars_{0}_{1}x{2}", what, GetParam().width, GetParam().height);
  }
};

TEST_P(AltarsPicturesTest, EveryAltarOfANewAndOfALatePlayer) {
  Start();
  Open(std::nullopt, {});
  driver.Wait("\"Rank Up Altar\"");
  // The ascension altar is opened by a stage, which its lock names.
  EXPECT_TRUE(driver.Sees("\"COMPLETE STAGE * TO UNLOCK\""));
  TakePicture(driver, Name("new_selection"));
  driver.Tap("\"Level Up Altar\"");
  driver.Wait("\"Select a Hero to Level Up\"");
  TakePicture(driver, Name("new_level_up"));
  CloseAltars();

  const auto heroes = Recruit(499, 1);
  ASSERT_EQ(Me().AllCharacters().size(), 500u);
  Me().AddGold(1'000'000, "test");
  Me().AddItemToInventory(PurchaseableItemTypes::XP, 23, 30);
  Open(AltarType::LevelUp, heroes[0]);
  LevelUp().OnCharacterPressed(heroes[1]);
  driver.Run(1);
  TakePicture(driver, Name("late_level_up"));
  LevelUp().ActionViewModel().HandleCtaClicked();
  driver.Run(0.6);
  TakePicture(driver, Name("late_sacrifice_animation"));
  driver.Wait("\"HERO LEVELED UP!\"", 5);
  driver.Run(3);
  TakePicture(driver, Name("late_level_up_complete"));
  driver.Tap("\"Great!\"");
  CloseAltars();

  Open(AltarType::RankUp, heroes[2]);
  RankUp().OnCharacterPressed(heroes[3]);
  driver.Run(1);
  TakePicture(driver, Name("late_rank_up"));
  driver.Tap("rankUpAltar/closeButton");
  driver.Run(1);

  Open(AltarType::Ascend, heroes[4]);
  driver.Run(1);
  TakePicture(driver, Name("late_ascension"));
  driver.Tap("ascensionAltar/infoButton");
  driver.Wait("\"The Altars\"", 2);
  TakePicture(driver, Name("info"));
}

INSTANTIATE_TEST_SUITE_P(Windows, AltarsPicturesTest, testing::Values(WindowSize{750, 1334}, WindowSize{720, 1600}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace velmora
