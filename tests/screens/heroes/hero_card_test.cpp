#include <gmock/gmock.h>

#include <optional>
#include <set>

#include "core/di/container.h"
#include "core/signals/signal_bus.h"
#include "core/time/timestamps.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/controls/slider.h"
#include "engine/controls/text_input.h"
#include "engine/controls/toggle.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_manager.h"
#include "game/battle/effects/character_battle_status.h"
#include "game/battle/effects/character_battle_status_data.h"
#include "game/battle/effects/stat_modifier.h"
#include "game/data/artifacts/artifact_data.h"
#include "game/data/data_loader.h"
#include "game/data/enums/character_types.h"
#include "game/data/game_colors.h"
#include "game/data/heroes/character_base_data.h"
#include "game/data/heroes/character_class_data.h"
#include "game/data/heroes/character_data.h"
#include "game/data/heroes/characters_base_data.h"
#include "game/heroes/abilities/ability.h"
#include "game/heroes/artifacts/player_artifacts_manager.h"
#include "game/heroes/character.h"
#include "game/heroes/training/hero_training_points_unlock_condition.h"
#include "game/heroes/training/tome_currency_bar_helper.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/items/consumable_item_data.h"
#include "game/player/items/item_ids.h"
#include "game/player/player.h"
#include "game/progress/unlocks/i_unlock_conditions_manager.h"
#include "game/progress/unlocks/unlock_item_type.h"
#include "game/save/collection/player_consumable_item.h"
#include "game/save/player_data.h"
#include "game/session/signals/general_signals.h"
#include "journeys/saved_game.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/hero_animations.h"
#include "screens/heroes/artifacts/character_card_artifacts.h"
#include "screens/heroes/card/character_card.h"
#include "screens/heroes/card/character_card_equipment.h"
#include "screens/heroes/inventory/backpack_manager.h"
#include "screens/maps_view/encounters/get_more_energy_popup.h"
#include "screens/party/i_party_mgmt_ui_controller.h"
#include "screens/ui/artifacts/upgrade_artifact_popup.h"
#include "screens/ui/avatars/character_training_bar.h"
#include "screens/ui/avatars/load_character_avatar.h"
#include "screens/ui/buttons/action_buttons.h"
#include "screens/ui/dialogs/character_ability_info.h"
#include "screens/ui/heroes_grid/all_heroes_filter_selection.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/rewards/reward_cell.h"
#include "screens/ui/top_bar/top_panel.h"
#include "support/pictures.h"
#include "support/screen_test.h"

namespace velmora {
namespace {

class HeroCardTest : public ScreenTest, public Tracked {
 protected:
  HeroCardTest() = default;
  HeroCardTest(int width, int height) : ScreenTest(DateTime::Now(), width, height) {}
  explicit HeroCardTest(DateTime now) : ScreenTest(now) {}

  void SetUp() override {
    StartNewPlayer();
    LoadScene("HomeScene");
  }

  Ref<Character> Hero() const { return Me().AllCharacters().front(); }

  // Another hero for the roster, of a kind that it does not have yet.
  Ref<Character> Recruit() {
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (data->type != CharacterTypes::CharacterTypeHero) continue;
      if (std::ranges::any_of(Me().AllCharacters(), [&](const auto& hero) { return hero->BaseId() == data->id; }))
        continue;
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      if (Me().AddCharacterToPlayer(hero, -1, true, true)) return hero;
    }
    return {};
  }

  // Another hero for the roster, with this many abilities.
  Ref<Character> RecruitWithAbilities(size_t count) {
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (data->type != CharacterTypes::CharacterTypeHero) continue;
      if (std::ranges::any_of(Me().AllCharacters(), [&](const auto& hero) { return hero->BaseId() == data->id; }))
        continue;
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      if (hero->Abilities().size() == count && Me().AddCharacterToPlayer(hero, -1, true, true)) return hero;
    }
    return {};
  }

  // Another hero for the roster, whose first ability carries a battle status.
  Ref<Character> RecruitWithAStatus() {
    for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
      if (data->type != CharacterTypes::CharacterTypeHero) continue;
      const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
      if (!hero->Abilities().empty() && hero->Abilities().front()->HasNativeBattleStatus() &&
          Me().AddCharacterToPlayer(hero, -1, true, true))
        return hero;
    }
    return {};
  }

  Weak<CharacterCard> Open(CharacterCardArgs args) {
    GetContainer().Resolve<ICharacterCardUIController>().Show(std::move(args));
    driver.Run(0.5);
    return driver.GetEngine().Scenes().FindFirst<CharacterCard>();
  }

  Weak<CharacterCard> OpenOn(std::vector<Ref<Character>> heroes, Ref<Character> current,
                             CardStates state = CardStates::Upgrade) {
    return Open({.charactersToLoad = std::move(heroes), .state = state, .currCharacter = std::move(current)});
  }

  IPlayerEnergyManager& TrainEnergy() const {
    return Me().GetEnergyManagerProvider().GetEnergyManager(EnergyType::Train);
  }

  // The level-up and rank-up buttons of a hero below the caps are shown, greyed with the tip of what opens their altar
  // while it is shut, and without the tip once it is open.
  void ExpectAltarButtonsExplainAShutAltar(CharacterCard& card, const Ref<Character>& hero) {
    ASSERT_LT(hero->Rank(), 6);
    const bool shut = !GetContainer().Resolve<IUnlockConditionsManager>().IsUnlocked(UnlockItemType::RankUpAltar);
    for (const char* button : {"levelUpButton", "rankUpButton"}) {
      const Weak<SceneObject> view = card.Object().Find(button);
      ASSERT_TRUE(view && view->IsActiveSelf()) << button << " is shown below the caps";
      EXPECT_EQ(view->Find("button")->Get<BigActionButton>()->IsInteractable(), !shut) << button;
      EXPECT_EQ(view->Find("tip")->IsActiveSelf(), shut) << button;
    }
  }

  // Artifacts of the game, each of another kind.
  static std::vector<Ref<ArtifactData>> Artifacts(size_t count) {
    std::vector<Ref<ArtifactData>> found;
    for (const Ref<ArtifactData>& artifact : DataLoader::GetAllArtifactsData()) {
      if (found.size() == count) break;
      if (artifact->IsSkin() || artifact->Stars() != 1 || artifact->isUnique) continue;
      found.push_back(artifact);
    }
    return found;
  }
};

// The card pages through its opener's list both ways round, and shows the paging arrows only for more than one hero.
TEST_F(HeroCardTest, PagesThroughTheListItWasGivenBothWaysRound) {
  const Ref<Character> second = Recruit();
  const Ref<Character> third = Recruit();
  const auto card = OpenOn({Hero(), second, third}, second);
  ASSERT_TRUE(card && card->IsShowing());
  EXPECT_EQ(card->CurrCharacterOriginal(), second);
  EXPECT_TRUE(driver.Sees(Format("\"{0}\"", second->DisplayName())));
  driver.Tap("nextButton");
  EXPECT_EQ(card->CurrCharacterOriginal(), third);
  driver.Tap("nextButton");
  EXPECT_EQ(card->CurrCharacterOriginal(), Hero()) << "from the last to the first";
  driver.Tap("prevButton");
  EXPECT_EQ(card->CurrCharacterOriginal(), third) << "and back from the first to the last";
  TakePicture(driver, "hero_card_new_player");
  driver.Tap("characterCard/window/CloseButton");
  driver.Run(0.5);
  EXPECT_FALSE(card->IsShowing());

  const auto alone = OpenOn({Hero()}, Hero());
  EXPECT_FALSE(driver.Sees("nextButton"));
  EXPECT_FALSE(driver.Sees("prevButton"));
}

// The rename box asks for the name over the card with the hero's name as its hint, its field taking the keys at once:
// "Confirm" names the hero, "Cancel" or the back key leave the name as it was and the card open, and an empty name is
// not taken. It was a panel with no button, which the back key alone could close.
TEST_F(HeroCardTest, TheRenameBoxNamesTheHeroOrClosesLeavingTheName) {
  const auto card = OpenOn({Hero()}, Hero());
  const std::string name = Hero()->DisplayName();
  const auto ask = [&] {
    driver.Tap("renameButton");
    driver.Wait("\"Set hero name:\"");
    const auto field = driver.GetEngine()
                           .Scenes()
                           .Find("CharacterCardScene")
                           ->Root()
                           .Find("renameBox")
                           ->GetInChildren<engine::TextInput>();
    EXPECT_TRUE(field && field->IsFocused()) << "the field takes the keys at once";
  };
  for (const char* leave : {"tap \"Cancel\"", "back", "tap \"Confirm\""}) {
    SCOPED_TRACE(leave);
    ask();
    driver.Type("Ser");
    if (std::string_view(leave) == "back") {
      driver.Back();  // lets the field go, as a phone's back key closes its keyboard first
      driver.Back();
    } else if (std::string_view(leave) == "tap \"Cancel\"") {
      driver.Tap("\"Cancel\"");
    } else {
      driver.Type(std::string(12, '\b'));
      driver.Tap("\"Confirm\"");
    }
    driver.Gone("\"Set hero name:\"");
    EXPECT_TRUE(card->IsShowing());
    EXPECT_EQ(Hero()->DisplayName(), name);
  }
  ask();
  driver.Type("Ser Quill");
  driver.Tap("\"Confirm\"");
  driver.Gone("\"Set hero name:\"");
  EXPECT_EQ(Hero()->DisplayName(), "Ser Quill");
  EXPECT_TRUE(driver.Sees("nameText\"Ser Quill\"") || driver.Sees("\"Ser Quill\""));
  EXPECT_TRUE(card->IsShowing());
}

// Paging on from a hero's last ability, with an artifact's slot chosen, to a hero with fewer abilities: the slot let go
// as the next hero comes shows that hero's card, and reads no ability it lacks.
TEST_F(HeroCardTest, PagingOnFromAnAbilityThatTheNextHeroLacksWithASlotChosenShowsTheNextHero) {
  const Ref<Character> more = RecruitWithAbilities(3);
  const Ref<Character> fewer = RecruitWithAbilities(2);
  ASSERT_TRUE(more && fewer);
  const auto card = OpenOn({more, fewer}, more);
  driver.Tap("entry3");
  driver.Tap("slotHead/toggle");
  driver.Run(0.5);
  driver.Tap("nextButton");
  driver.Run(0.5);
  EXPECT_EQ(card->CurrCharacterOriginal(), fewer);
  EXPECT_TRUE(driver.Sees(Format("\"{0}\"", fewer->DisplayName())));
  // The card starts again on the hero's own entry.
  EXPECT_TRUE(driver.Sees("\"Hero Stats\"")) << driver.Look();
}

// Choosing an ability's entry has the figure act that ability out, and going back to the hero's own entry has it wave;
// the figure stood still whichever entry was chosen.
TEST_F(HeroCardTest, TheFigureActsOutTheChosenEntry) {
  const Ref<Character> hero = RecruitWithAbilities(3);
  ASSERT_TRUE(hero);
  const auto card = OpenOn({hero}, hero);
  size_t acted = 0;
  for (size_t i = 0; i < hero->Abilities().size() && !acted; ++i) {
    const Ability& ability = *hero->Abilities()[i];
    if (!ability.IsMoveAbility() && !ability.IsPassive()) acted = i + 1;
  }
  ASSERT_GT(acted, 0u);
  Weak<LoadCharacterAvatar> figure;
  for (const auto& avatar : card->Object().GetAllInChildren<LoadCharacterAvatar>()) {
    if (avatar->GetCharacter() == card->CurrCharacterCopy()) figure = avatar;
  }
  ASSERT_TRUE(figure && figure->Animations());
  engine::Animator& animator = *figure->Animations()->AnimationParams()->Get<engine::Animator>();
  std::vector<std::string> played;
  driver.GetEngine().GetAudio().onEffectPlayed.Add(
      this, [&played](const std::string& address) { played.push_back(address); });

  driver.Tap(Format("entry{0}", acted));
  EXPECT_EQ(animator.GetInteger("abilityId"), hero->Abilities()[acted - 1]->Id());
  EXPECT_THAT(played, testing::Contains("ui/ability_change")) << "choosing an entry has its own sound";
  driver.Run(2);
  driver.Tap("entry0");
  driver.Run(0.2);
  EXPECT_EQ(animator.StateName(), "Wave");
}

// A hero that is not in the list is reported and the first is shown; an empty list is refused by the advisor, and the
// card does not stay open.
TEST_F(HeroCardTest, AHeroMissingFromTheListShowsTheFirstAndNoHeroAtAllIsRefused) {
  const Ref<Character> other = Recruit();
  driver.Allow("Asked to see a character that didn't exist in the list!");
  const auto card = OpenOn({Hero()}, other);
  EXPECT_EQ(card->CurrCharacterOriginal(), Hero());
  driver.Tap("characterCard/window/CloseButton");
  driver.Run(0.5);

  OpenOn({}, {});
  driver.Wait(Format("\"{0}\"", CharacterCard::INVALID_HERO));
  EXPECT_FALSE(card->IsShowing());
}

// A list with a hole in it is shown without the hole: each hero is paged to with its own copy, where the copies closed
// up over the hole and the hero after it was shown with no copy at all.
TEST_F(HeroCardTest, AnEmptyPlaceInTheListIsLeftOut) {
  const Ref<Character> second = Recruit();
  const auto card = OpenOn({Hero(), nullptr, second}, second);
  ASSERT_TRUE(card && card->IsShowing());
  ASSERT_EQ(card->CharactersListCopy().size(), 2u);
  for (const Ref<Character>& expected : {second, Hero(), second}) {
    EXPECT_EQ(card->CurrCharacterOriginal(), expected);
    ASSERT_TRUE(card->CurrCharacterCopy());
    EXPECT_EQ(card->CurrCharacterCopy()->DisplayName(), expected->DisplayName());
    EXPECT_TRUE(driver.Sees(Format("\"{0}\"", expected->DisplayName())));
    driver.Tap("nextButton");
  }
}

// Points spent on the card change only the copy; the train button pays the training dummies, gives the copy's levels
// to the hero itself, and the card then shows no pending training.
TEST_F(HeroCardTest, TrainingPaysTheDummiesAndGivesTheCopysLevelsToTheHero) {
  const Ref<Character> hero = Hero();
  hero->SetUpgradePoints(4);
  hero->SetFreeUpgradePoints(0);
  Me().AddGold(1000);
  const int32_t damageLevel = hero->Abilities().front()->Data().damageLevel;
  const auto card = OpenOn({hero}, hero);
  driver.Tap("entry1");
  driver.Tap("Damage/plusButton");
  const Ref<Character> copy = card->CurrCharacterCopy();
  EXPECT_EQ(copy->UpgradePoints(), 3);
  EXPECT_EQ(copy->Abilities().front()->Data().damageLevel, damageLevel + 1);
  EXPECT_EQ(hero->UpgradePoints(), 4) << "the hero itself waits for the training";
  EXPECT_EQ(hero->Abilities().front()->Data().damageLevel, damageLevel);
  driver.Tap("Damage/minus");
  EXPECT_EQ(copy->UpgradePoints(), 4) << "a previewed level is given back";
  driver.Tap("Damage/plusButton");

  const auto& costs = GetContainer().Resolve<ICharacterTrainingBarViewModel>().TrainingCosts();
  ASSERT_EQ(costs.CostState(), ImmutableTrainingCosts::State::Pay);
  const int32_t dummies = costs.TrainingDummies();
  const int32_t goldCost = costs.Gold();
  ASSERT_GT(dummies, 0);
  const int32_t energy = TrainEnergy().EnergyRemaining();
  const int64_t gold = Me().Gold();
  TakePicture(driver, "hero_card_training");
  driver.Tap("trainButton");
  EXPECT_EQ(TrainEnergy().EnergyRemaining(), energy - dummies);
  EXPECT_EQ(Me().Gold(), gold - goldCost);
  EXPECT_EQ(hero->Abilities().front()->Data().damageLevel, damageLevel + 1);
  EXPECT_EQ(hero->UpgradePoints(), 3);
  driver.Run(0.2);
  EXPECT_FALSE(driver.Sees("trainButton")) << "nothing is left to train";
}

// Dummies bought in the energy popup that a training opened put the popup away and train at once, once: the same
// points are paid for with the dummies bought.
TEST_F(HeroCardTest, DummiesBoughtInThePopupThatTheTrainingOpenedTrainAtOnce) {
  const Ref<Character> hero = Hero();
  hero->SetUpgradePoints(2);
  hero->SetFreeUpgradePoints(0);
  Me().AddGold(1000);
  Me().AddDiamonds(10000);
  TrainEnergy().UseEnergy(TrainEnergy().EnergyRemaining());
  const int32_t damageLevel = hero->Abilities().front()->Data().damageLevel;
  OpenOn({hero}, hero);
  driver.Tap("entry1");
  driver.Tap("Damage/plusButton");
  driver.Tap("trainButton");
  driver.Run(0.5);
  const auto popup = driver.GetEngine().Scenes().FindFirst<GetMoreEnergyPopup>();
  ASSERT_TRUE(popup && popup->IsActive());
  driver.Tap("buyEnergyButton");
  driver.Tap("DiamondsButton");
  driver.Run(0.5);
  EXPECT_FALSE(popup->IsActive()) << "put away by the purchase";
  EXPECT_EQ(hero->Abilities().front()->Data().damageLevel, damageLevel + 1);
  EXPECT_EQ(hero->UpgradePoints(), 1);
}

// Without the training dummies the training opens the energy popup and pays nothing.
TEST_F(HeroCardTest, TrainingWithoutDummiesOpensTheEnergyPopupAndPaysNothing) {
  const Ref<Character> hero = Hero();
  hero->SetUpgradePoints(2);
  hero->SetFreeUpgradePoints(0);
  Me().AddGold(1000);
  TrainEnergy().UseEnergy(TrainEnergy().EnergyRemaining());
  const int32_t damageLevel = hero->Abilities().front()->Data().damageLevel;
  const auto card = OpenOn({hero}, hero);
  driver.Tap("entry1");
  driver.Tap("Damage/plusButton");
  const int64_t gold = Me().Gold();
  driver.Tap("trainButton");
  driver.Run(0.5);
  const auto popup = driver.GetEngine().Scenes().FindFirst<GetMoreEnergyPopup>();
  ASSERT_TRUE(popup);
  EXPECT_TRUE(popup->IsActive());
  EXPECT_EQ(Me().Gold(), gold);
  EXPECT_EQ(hero->Abilities().front()->Data().damageLevel, damageLevel);
  EXPECT_EQ(hero->UpgradePoints(), 2);
}

// Without the gold the merchant offers to make up the difference, and nothing is paid or trained.
TEST_F(HeroCardTest, TrainingWithoutTheGoldOffersItAndTrainsNothing) {
  const Ref<Character> hero = Hero();
  hero->SetUpgradePoints(2);
  hero->SetFreeUpgradePoints(0);
  const int32_t energy = TrainEnergy().EnergyRemaining();
  const int32_t damageLevel = hero->Abilities().front()->Data().damageLevel;
  const auto card = OpenOn({hero}, hero);
  driver.Tap("entry1");
  driver.Tap("Damage/plusButton");
  ASSERT_GT(GetContainer().Resolve<ICharacterTrainingBarViewModel>().TrainingCosts().Gold(), Me().Gold());
  driver.Tap("trainButton");
  driver.Run(0.5);
  EXPECT_TRUE(card->AlertDialog()) << "the gold-needed dialog";
  EXPECT_EQ(TrainEnergy().EnergyRemaining(), energy);
  EXPECT_EQ(hero->Abilities().front()->Data().damageLevel, damageLevel);
  EXPECT_EQ(hero->UpgradePoints(), 2);
}

// The level-up and rank-up buttons hand the hero to the altars and close the card.
TEST_F(HeroCardTest, TheAltarButtonsAskForTheirAltarWithTheHeroAndCloseTheCard) {
  std::vector<AltarOpenSignal> asked;
  GetContainer().Resolve<IProjectContextSignalBus>().Subscribe<AltarOpenSignal>(
      this, [&](const AltarOpenSignal& signal) { asked.push_back(signal); });
  for (const auto [open, type] : {std::pair{&CharacterCard::OnLevelUpClicked, AltarType::LevelUp},
                                  std::pair{&CharacterCard::OnRankupClicked, AltarType::RankUp}}) {
    const auto card = OpenOn({Hero()}, Hero());
    ((*card).*open)();
    driver.Run(0.5);
    EXPECT_FALSE(card->IsShowing());
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().altarType, type);
    EXPECT_EQ(asked.back().targetCharacter, Hero());
  }
  EXPECT_EQ(asked.size(), 2u);
}

// Opened to suggest a rank-up, the card hands its first hero to the rank-up altar and closes at once; a card that it
// covered comes back as it was, under the altar, and does not ask for the altar again.
TEST_F(HeroCardTest, ACardOpenedForARankUpGoesStraightToTheAltarAndACoveredCardComesBackAsItWas) {
  std::vector<AltarOpenSignal> asked;
  GetContainer().Resolve<IProjectContextSignalBus>().Subscribe<AltarOpenSignal>(
      this, [&](const AltarOpenSignal& signal) { asked.push_back(signal); });
  const Ref<Character> other = Recruit();
  const auto card = OpenOn({Hero()}, Hero());
  ASSERT_TRUE(card && card->IsShowing());
  Open({.charactersToLoad = {other}, .state = CardStates::ViewAndManage, .shouldShowRankupDialog = true});
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.back().altarType, AltarType::RankUp);
  EXPECT_EQ(asked.back().targetCharacter, other);
  driver.Run(0.5);
  EXPECT_EQ(asked.size(), 1u) << "the covered card does not ask again";
  EXPECT_EQ(card->CurrCharacterOriginal(), Hero()) << "the covered card has its own hero back";
  EXPECT_EQ(card->Characters(), std::vector{Hero()});
}

// The lock asks before it protects a hero from the altars, and asks again, by the hero's name, before it lets go; BACK
// leaves it as it was. The altar buttons show a shut altar's tip only while the altar is shut.
TEST_F(HeroCardTest, TheSacrificeLockAsksEachWayAndTheAltarButtonsExplainOnlyAShutAltar) {
  const Ref<Character> hero = Hero();
  if (hero->IsSacrificeLocked()) hero->ToggleSacrificeLockedState();  // the first hero starts out locked
  const auto card = OpenOn({hero}, hero);
  const Weak<SceneObject> icon = card->Object().Find("sacrificeLock/lockIcon");
  const SpriteRef open = icon->Get<Image>()->GetSprite();
  driver.Tap("sacrificeLock/lockButton");
  driver.Wait("\"My lord, lock hero? Lock prevents sacrificing. You can unlock anytime.\"");
  driver.Tap("\"LOCK\"");
  driver.Run(0.5);
  EXPECT_TRUE(hero->IsSacrificeLocked());
  EXPECT_NE(icon->Get<Image>()->GetSprite(), open);

  driver.Tap("sacrificeLock/lockButton");
  driver.Wait(Format("\"My lord, unlock {0}?\"", hero->DisplayName()));
  driver.Tap("\"BACK\"");
  driver.Run(0.5);
  EXPECT_TRUE(hero->IsSacrificeLocked()) << "going back changes nothing";
  driver.Gone(Format("\"My lord, unlock {0}?\"", hero->DisplayName()));
  driver.Tap("sacrificeLock/lockButton");
  driver.Wait(Format("\"My lord, unlock {0}?\"", hero->DisplayName()));
  driver.Tap("\"UNLOCK\"");
  driver.Run(0.5);
  EXPECT_FALSE(hero->IsSacrificeLocked());
  EXPECT_EQ(icon->Get<Image>()->GetSprite(), open);

  ExpectAltarButtonsExplainAShutAltar(*card, hero);
}

// Each presentation of the card marks its work with a source of its own, cancelled when the card leaves the stack:
// a card opened again does not start out cancelled.
TEST_F(HeroCardTest, EachPresentationHasAFreshCancellationSource) {
  const auto card = OpenOn({Hero()}, Hero());
  const Ref<CardCancellation> first = card->CancellationSource();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->isCancelled);
  driver.Tap("characterCard/window/CloseButton");
  driver.Run(0.5);
  EXPECT_TRUE(first->isCancelled);
  OpenOn({Hero()}, Hero());
  ASSERT_TRUE(card->CancellationSource());
  EXPECT_FALSE(card->CancellationSource()->isCancelled);
}

// An artifact taken from B and then replaced, while the choice list stays open, by one taken from C goes back to the
// very slot of B that it came from.
TEST_F(HeroCardTest, AnArtifactTakenFromAnotherHeroGoesBackToTheSlotItCameFrom) {
  const Ref<Character> b = Recruit();
  const Ref<Character> c = Recruit();
  const auto artifacts = Artifacts(2);
  ASSERT_EQ(artifacts.size(), 2u);
  PlayerArtifactsManager& manager = Me().ArtifactsManager();
  manager.AssignArtifactToHero(artifacts[0], *b, ArtifactPositions::Finger, false);
  manager.AssignArtifactToHero(artifacts[1], *c, ArtifactPositions::Neck, false);
  const auto card = OpenOn({Hero()}, Hero());
  card->Get<CharacterCardEquipment>()->ArtifactSet(ArtifactPositions::Head, artifacts[0], b);
  EXPECT_EQ(Hero()->GetArtifactForPosition(ArtifactPositions::Head), artifacts[0]);
  EXPECT_FALSE(b->GetArtifactForPosition(ArtifactPositions::Finger));
  card->Get<CharacterCardEquipment>()->ArtifactSet(ArtifactPositions::Head, artifacts[1], c);
  EXPECT_EQ(Hero()->GetArtifactForPosition(ArtifactPositions::Head), artifacts[1]);
  EXPECT_FALSE(c->GetArtifactForPosition(ArtifactPositions::Neck));
  EXPECT_EQ(b->GetArtifactForPosition(ArtifactPositions::Finger), artifacts[0]);
  EXPECT_FALSE(b->GetArtifactForPosition(ArtifactPositions::Neck)) << "not the slot emptied on C";
  EXPECT_EQ(card->CurrCharacterCopy()->GetArtifactForPosition(ArtifactPositions::Head), artifacts[1]);
}

// A hero that wears one artifact in both hands: upgrading the one in the right hand leaves the left hand's copy free
// to be salvaged, and not the other way round.
TEST_F(HeroCardTest, TheSalvageGridLeavesOutTheArtifactBeingUpgradedByItsSlot) {
  const auto artifact = Artifacts(1).front();
  const Ref<Character> hero = Hero();
  PlayerArtifactsManager& manager = Me().ArtifactsManager();
  manager.AssignArtifactToHero(artifact, *hero, ArtifactPositions::LHand, false);
  manager.AssignArtifactToHero(artifact, *hero, ArtifactPositions::RHand, false);
  const auto popup = OpenOn({hero}, hero)->Get<CharacterCardEquipment>()->ArtifactUpgradePopup();
  ASSERT_TRUE(popup);
  popup->LoadWithArtifact(RefTo(&Me()), artifact, hero, ArtifactPositions::RHand, false);
  driver.Run(0.5);
  ASSERT_TRUE(popup->IsUpgradeMode());
  std::map<ArtifactPositions, int32_t> left;
  for (const ArtifactEntry& entry : popup->Grid()->Shown()) {
    if (entry.owner == hero && entry.artifact == artifact) left[entry.position] = entry.item->itemAmount;
  }
  EXPECT_EQ(left[ArtifactPositions::RHand], 0) << "the artifact being upgraded";
  EXPECT_EQ(left[ArtifactPositions::LHand], 1);
  TakePicture(driver, "hero_card_artifact_upgrade");
}

// Both artifact lists put names of one rarity and one star in the order a reader expects, by letter before case, where
// comparing bytes put every capital first.
TEST_F(HeroCardTest, TheArtifactListsOrderNamesByLetterBeforeCase) {
  const Ref<Character> hero = Hero();
  const ArtifactTypes headType = hero->GetArtifactTypeForPosition(ArtifactPositions::Head);
  std::vector<Ref<ArtifactData>> alike;
  for (const Ref<ArtifactData>& artifact : DataLoader::GetAllArtifactsData()) {
    if (alike.size() == 3) break;
    if (artifact->artifactType != headType || artifact->Stars() != 1 || artifact->isUnique ||
        !artifact->IsCharacterAllowed(*hero)) {
      continue;
    }
    alike.push_back(artifact);
  }
  ASSERT_EQ(alike.size(), 3u);
  const std::vector<std::string> names{"Zeal Crown", "ember Crown", "Elder Crown"};
  for (size_t i = 0; i < alike.size(); ++i) {
    alike[i]->itemName = names[i];
    alike[i]->rarity = alike[0]->rarity;
    Me().AddItemToInventory(PurchaseableItemTypes::Artifact, alike[i]->itemID, 2);
  }
  const std::vector<std::string> expected{"Elder Crown", "ember Crown", "Zeal Crown"};
  const auto inOrder = [&](std::vector<std::string> shown) {
    std::erase_if(shown, [&](const std::string& name) { return std::ranges::find(names, name) == names.end(); });
    return shown;
  };

  const auto card = OpenOn({hero}, hero);
  driver.Tap("slotHead");
  driver.Run(0.5);
  const auto choices = driver.GetEngine().Scenes().FindFirst<CharacterCardArtifactSelection>();
  ASSERT_TRUE(choices) << "the slot opens its choices";
  std::vector<std::string> listed;
  for (const auto& cell : choices->Cells()) {
    if (cell->IsActive()) listed.push_back(cell->Artifact()->itemName);
  }
  EXPECT_EQ(inOrder(listed), expected) << "the slot's choices";

  const auto popup = card->Get<CharacterCardEquipment>()->ArtifactUpgradePopup();
  ASSERT_TRUE(popup);
  popup->LoadWithArtifact(RefTo(&Me()), alike[0], nullptr, ArtifactPositions::Head, false);
  driver.Run(0.5);
  std::vector<std::string> salvage;
  for (const ArtifactEntry& entry : popup->Grid()->Shown()) salvage.push_back(entry.artifact->itemName);
  EXPECT_EQ(inOrder(salvage), expected) << "the salvage grid";
  TakePicture(driver, "hero_card_salvage_by_name");
}

// The salvage grid's filters open their lists of choices below the button pressed; a choice narrows the grid and the
// button shows it, the same button closes its list again, and a type is shown by its icon.
TEST_F(HeroCardTest, TheSalvageFiltersChooseFromAListBelowTheirButton) {
  std::vector<Ref<ArtifactData>> artifacts;
  for (const Ref<ArtifactData>& candidate : Artifacts(40)) {
    if (std::ranges::none_of(artifacts, [&](const auto& a) { return a->artifactType == candidate->artifactType; }))
      artifacts.push_back(candidate);
  }
  ASSERT_GE(artifacts.size(), 3u);
  const Ref<Character> hero = Hero();
  PlayerArtifactsManager& manager = Me().ArtifactsManager();
  manager.AssignArtifactToHero(artifacts[0], *hero, ArtifactPositions::Head, false);
  manager.AssignArtifactToHero(artifacts[1], *hero, ArtifactPositions::LHand, false);
  Me().AddItemToInventory(PurchaseableItemTypes::Artifact, artifacts[2]->itemID, 1);
  const auto popup = OpenOn({hero}, hero)->Get<CharacterCardEquipment>()->ArtifactUpgradePopup();
  popup->LoadWithArtifact(RefTo(&Me()), artifacts[0], hero, ArtifactPositions::Head, false);
  driver.Run(0.5);
  const auto shown = [&] {
    std::set<int32_t> ids;
    for (const ArtifactEntry& entry : popup->Grid()->Shown()) {
      if (entry.item->itemAmount > 0) ids.insert(entry.artifact->itemID);
    }
    return ids;
  };
  EXPECT_EQ(shown(), (std::set<int32_t>{artifacts[1]->itemID, artifacts[2]->itemID}));

  driver.Tap("filter/Row/status");
  driver.Run(0.3);

  driver.Wait("\"Unequipped\"");
  TakePicture(driver, "hero_card_artifact_filter_status");
  driver.Tap("filter/Row/status");
  driver.Gone("\"Unequipped\"");
  driver.Tap("filter/Row/status");
  driver.Tap("\"Equipped\"");
  driver.Gone("\"Unequipped\"");
  EXPECT_EQ(shown(), std::set<int32_t>{artifacts[1]->itemID});
  EXPECT_TRUE(driver.Sees("filter/Row/status/row/label") && driver.Sees("\"Equipped\""));

  driver.Tap("filter/Row/types");
  driver.Wait("\"All Types\"");
  const std::string typeName(EnumName(artifacts[2]->artifactType));
  const auto tiles = popup->Object().GetAllInChildren<AllHeroesFilterSelectionHeroType>();
  const auto tile = std::ranges::find_if(
      tiles, [&](const auto& candidate) { return candidate->IsActive() && candidate->Type() == typeName; });
  ASSERT_NE(tile, tiles.end());
  TakePicture(driver, "hero_card_artifact_filter_types");
  (*tile)->HeroClicked();
  driver.Run(0.3);
  driver.Tap("filter/Row/status");
  driver.Tap("\"All Statuses\"");
  driver.Run(0.3);
  EXPECT_EQ(shown(), std::set<int32_t>{artifacts[2]->itemID});
  EXPECT_FALSE(driver.Sees("filter/Row/types/row/label")) << "a chosen type shows its icon alone";
  driver.Tap("clear");
  driver.Run(0.3);
  EXPECT_EQ(shown(), (std::set<int32_t>{artifacts[1]->itemID, artifacts[2]->itemID}));
}

// While hero training is locked its reason stands on the stats' rows only: an ability's rows, its status row among
// them, give their own reason for a refused upgrade, and the card keeps its opener's reason when it is put aside.
TEST_F(HeroCardTest, TheHeroStatsLockReasonStaysOnTheStatsRows) {
  const auto& condition = GetContainer().Resolve<IHeroTrainingPointsUnlockCondition>();
  ASSERT_FALSE(condition.IsUnlocked()) << "a new player has not opened the trials";
  const Ref<Character> hero = RecruitWithAStatus();
  ASSERT_TRUE(hero) << "some hero's first ability carries a status";
  hero->SetUpgradePoints(0);
  hero->SetFreeUpgradePoints(0);
  const auto card = OpenOn({hero}, hero);
  ASSERT_TRUE(card);
  EXPECT_EQ(card->UpgradeDisabledReason(), "");
  driver.Tap("entry1");
  const std::string lockText = condition.LockedReasonText();
  bool statusRowShown = false;
  for (const Weak<AbilityParam>& param : driver.GetEngine().Scenes().FindFirst<CharacterAbilityInfo>()->Params()) {
    if (!param->IsActive()) continue;
    statusRowShown |= param->GetRowType() == AbilityParam::RowType::Status;
    EXPECT_NE(param->DisabledReason(), lockText) << param->Object().Name();
  }
  EXPECT_TRUE(statusRowShown);
  driver.Tap("entry0");
  EXPECT_EQ(card->UpgradeDisabledReason(), "");
  for (const Weak<AbilityParam>& param : driver.GetEngine().Scenes().FindFirst<CharacterAbilityInfo>()->Params()) {
    if (param->IsActive() && param->GetRowType() == AbilityParam::RowType::HeroStats)
      EXPECT_EQ(param->DisabledReason(), lockText) << param->Object().Name();
  }
}

// A hero only looked at, as the choice of the first hero shows one, has nothing to spend or train: no points, no
// training bar and no orbs.
TEST_F(HeroCardTest, AHeroOnlyLookedAtShowsNoPointsTrainingOrOrbs) {
  const Ref<Character> stranger = Character::CreateWithBaseInitials(279);
  ASSERT_TRUE(OpenOn({stranger}, stranger, CardStates::ReadOnly));
  EXPECT_TRUE(driver.Sees("\"Wren\""));
  for (const char* part : {"pointsButton", "trainingBar", "orbsRow", "recruitRow"}) {
    EXPECT_FALSE(driver.Sees(part)) << part;
  }
  TakePicture(driver, "hero_card_read_only");
}

// The hero's bar on its platform shows its experience towards the next level, and follows a stint in the training
// grounds as the time goes.
TEST_F(HeroCardTest, TheHerosBarShowsItsExperienceAndFollowsItsTraining) {
  const Ref<Character> hero = Hero();
  hero->GainExperience(5, ExperienceSource::ConsumedXpItem);
  const auto card = OpenOn({hero}, hero);
  const Weak<SceneObject> bars = card->Object().Find("heroBars");
  ASSERT_TRUE(bars && bars->IsActive());
  const Weak<engine::Slider> xp = bars->Find("xpSlider")->Get<engine::Slider>();
  EXPECT_EQ(xp->MaxValue(), static_cast<float>(hero->ExperienceForNextLevel()));
  EXPECT_EQ(xp->Value(), static_cast<float>(hero->ExperienceTowardsNextLevel()));

  driver.Back();
  driver.Run(0.5);
  Me().UpdateCharacterInfo(hero, 0, CharacterWorldStatus::TrainingGrounds, {});
  hero->StartTrainingGrounds(false);
  OpenOn({hero}, hero);
  const float before = xp->Value();
  driver.Run(90);
  EXPECT_GT(hero->ExperienceTowardsNextLevel(), before) << "the stint gains experience";
  EXPECT_EQ(xp->Value(), static_cast<float>(card->CurrCharacterCopy()->ExperienceTowardsNextLevel()));
  EXPECT_GT(xp->Value(), before);
}

// A level bought in the preview marks its row, value and unit alike, in the colour of a level still to be paid, and
// can be given back; given back, the row reads as before and the points return.
TEST_F(HeroCardTest, ALevelBoughtInThePreviewMarksItsRowUntilItIsGivenBack) {
  const Ref<Character> hero = Hero();
  hero->SetUpgradePoints(30);
  const auto card = OpenOn({hero}, hero);
  driver.Tap("entry1");
  Weak<AbilityParam> row;
  for (const Weak<AbilityParam>& param : card->Object().GetInChildren<CharacterAbilityInfo>()->Params()) {
    const Weak<UpgradeButton> plus = param->IsActive() ? param->GetUpgradeButton() : Weak<UpgradeButton>();
    if (plus && plus->IsActive() && plus->Object().Find("plusButton")->Get<Button>()->IsInteractable()) {
      row = param;
      break;
    }
  }
  ASSERT_TRUE(row) << "a parameter that the points buy";
  const Weak<Text> value = row->Object().Find("paramValue")->Get<Text>();
  const Weak<Text> unit = row->Object().Find("paramDescription")->Get<Text>();
  const Color ink = value->GetColor();
  const Weak<Button> minus = row->Object().Find("minus")->Get<Button>();
  EXPECT_FALSE(minus->IsInteractable()) << "nothing to give back yet";

  row->Object().Find("plusButton")->Get<Button>()->onClick();
  driver.Run(0.2);
  EXPECT_LT(card->CurrCharacterCopy()->UpgradePoints(), 30);
  EXPECT_EQ(hero->UpgradePoints(), 30) << "the hero pays only when trained";
  EXPECT_EQ(value->GetColor(), AbilityParam::POTENTIAL_UPGRADE_POINT_COLOR);
  EXPECT_EQ(unit->GetColor(), AbilityParam::POTENTIAL_UPGRADE_POINT_COLOR);
  EXPECT_TRUE(minus->IsInteractable());
  TakePicture(driver, "hero_card_level_in_the_preview");

  minus->onClick();
  driver.Run(0.2);
  EXPECT_EQ(card->CurrCharacterCopy()->UpgradePoints(), 30);
  EXPECT_EQ(value->GetColor(), ink);
  EXPECT_EQ(unit->GetColor(), ink);
  EXPECT_FALSE(minus->IsInteractable());
}

// The opener's dismiss callback runs once as the card closes; one that throws is caught, and the card closes all the
// same. A later opening without a callback does not run the earlier one.
TEST_F(HeroCardTest, TheOpenersDismissCallbackRunsOnceAndOneThatThrowsDoesNotKeepTheCardOpen) {
  int dismissed = 0;
  const auto card = Open({.charactersToLoad = {Hero()}, .state = CardStates::Upgrade, .onDismissAction = [&dismissed] {
                            ++dismissed;
                            throw std::runtime_error("the opener's fault");
                          }});
  ASSERT_TRUE(card && card->IsShowing());
  driver.Tap("characterCard/window/CloseButton");
  driver.Run(0.5);
  EXPECT_EQ(dismissed, 1);
  EXPECT_FALSE(card->IsShowing());
  OpenOn({Hero()}, Hero());
  driver.Tap("characterCard/window/CloseButton");
  driver.Run(0.5);
  EXPECT_EQ(dismissed, 1);
}

// The hero points' button tells where the next hero points come from, and that there are none left at the top level;
// on a skill, whose counter shows skill points, it says nothing.
TEST_F(HeroCardTest, ThePointsButtonTellsWhereTheNextHeroPointsComeFrom) {
  const Ref<Character> hero = Hero();
  OpenOn({hero}, hero);
  driver.Tap("pointsButton");
  driver.Wait("\"My lord, reach * to get additional hero points\"");
  driver.Back();
  driver.Run(0.5);
  driver.Tap("entry1");
  driver.Tap("pointsButton");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("\"My lord, *\""));
  driver.Back();
  driver.Run(0.5);

  hero->SetLevel(210);
  OpenOn({hero}, hero);
  driver.Tap("pointsButton");
  driver.Wait("\"My lord, we already got all possible hero points\"");
}

// Only a hero stands on a platform of its rarity's colour; anyone else met in battle stands on the empty platform's.
TEST_F(HeroCardTest, OnlyAHeroStandsOnItsRaritysPlatform) {
  Ref<Character> enemy;
  for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    if (data->type == CharacterTypes::CharacterTypeEnemy) {
      enemy = Character::CreateWithBaseInitials(data->id);
      break;
    }
  }
  ASSERT_TRUE(enemy);
  const auto platform = [&] {
    return driver.GetEngine().Scenes().FindFirst<CharacterCard>()->Object().Find("platform");
  };
  ASSERT_TRUE(OpenOn({enemy}, enemy, CardStates::ReadOnly));
  EXPECT_EQ(platform()->Get<Image>()->GetColor(), GameColors::CommonColorPalette::EMPTY_CHARACTER_PLATFORM);
  driver.Back();
  driver.Run(0.5);
  ASSERT_TRUE(OpenOn({Hero()}, Hero(), CardStates::ReadOnly));
  EXPECT_EQ(platform()->Get<Image>()->GetColor(), GameColors::CommonColorPalette::ColorForRarity(Hero()->Rarity()));
}

// A tome cost is shown as payable only when the bag holds what is paid from it: the hero's free tomes are already
// left out of that amount.
TEST_F(HeroCardTest, TheTomeSlotComparesTheBagWithThePaidAmount) {
  const Ref<Character> hero = Hero();
  hero->SetFreeTomesByType(TomeType::Basic, 2);
  auto& bar = GetContainer().Resolve<ICharacterTrainingBarViewModel>();
  bar.Init(hero, hero->Copy(), Color::WHITE, Color::WHITE);
  const TomeClass tomeClass = bar.CurrentTomeClass();
  EXPECT_FALSE(bar.HasEnoughTomes(TomeType::Basic, tomeClass, 1)) << "the bag has none";
  Me().AddItemToInventory(PurchaseableItemTypes::Tome,
                          ConsumableItemSystem::TomeClassAndTypeToItemId(TomeType::Basic, tomeClass), 1);
  EXPECT_TRUE(bar.HasEnoughTomes(TomeType::Basic, tomeClass, 1));
  EXPECT_FALSE(bar.HasEnoughTomes(TomeType::Basic, tomeClass, 2));
}

// Upgrading a worn artifact with enough salvage pays its gold, destroys the picks, keeps the surplus points for the
// next upgrade and leaves the hero wearing the artifact with one more star.
TEST_F(HeroCardTest, AnUpgradePaysItsGoldSalvagesThePicksAndBanksTheSurplus) {
  const auto artifact = Artifacts(1).front();
  const Ref<Character> hero = Hero();
  PlayerArtifactsManager& manager = Me().ArtifactsManager();
  manager.AssignArtifactToHero(artifact, *hero, ArtifactPositions::Head, false);
  const int32_t needed = PlayerArtifactsManager::ArtifactUpgradePointsNeeded(*artifact);
  const int32_t value = PlayerArtifactsManager::ArtifactUpgradePointsValue(*artifact);
  const int32_t copies = (needed + value - 1) / value;
  Me().AddItemToInventory(PurchaseableItemTypes::Artifact, artifact->itemID, copies);
  const int32_t cost = PlayerArtifactsManager::ArtifactUpgradeGoldCost(*artifact);
  Me().AddGold(cost);
  const int64_t gold = Me().Gold();
  const auto popup = OpenOn({hero}, hero)->Get<CharacterCardEquipment>()->ArtifactUpgradePopup();
  popup->LoadWithArtifact(RefTo(&Me()), artifact, hero, ArtifactPositions::Head, false);
  driver.Run(0.5);
  const auto grid = popup->Grid();
  for (int32_t i = 0; i < copies; ++i) {
    const auto cell = std::ranges::find_if(grid->Cells(), [&](const auto& c) {
      return c->IsActive() && c->Artifact() == artifact && !c->Owner() && c->Item()->itemAmount > 0;
    });
    ASSERT_NE(cell, grid->Cells().end());
    (*cell)->CellButtonPressed();
  }
  EXPECT_EQ(popup->Progress(), copies * value);
  popup->UpgradeArtifactPressed();
  driver.Run(0.5);
  EXPECT_EQ(Me().Gold(), gold - cost);
  const Ref<ArtifactData> worn = hero->GetArtifactForPosition(ArtifactPositions::Head);
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->itemID, artifact->NextLevelArtifactID());
  EXPECT_EQ(Me().Data().artifactUnusedPoints, copies * value - needed);
  EXPECT_TRUE(manager.GetInventoryArtifacts(artifact->artifactType).empty()) << "every pick was salvaged";
  EXPECT_EQ(popup->Shown(), worn) << "the popup goes on with the next star";
}

// The backpack lists the orbs held, the rarer hero's first, and the artifacts that nobody wears; an empty tab says so.
TEST_F(HeroCardTest, TheBackpackListsTheOrbsHeldAndTheArtifactsNobodyWears) {
  driver.GetEngine().Scenes().Find("HomeScene")->GetContainer().Resolve<IPartyMgmtUIController>().ShowFormation();
  driver.Tap("inventory/Row/stateToggle");
  driver.Tap("\"Backpack\"");
  driver.Wait("\"Backpack\"");
  driver.Wait("\"No Orbs\"");
  driver.Tap("artifactsTab");
  driver.Wait("\"No Artifacts\"");
  const auto artifacts = Artifacts(2);
  Me().AddItemToInventory(PurchaseableItemTypes::Artifact, artifacts[0]->itemID, 2);
  Me().ArtifactsManager().AssignArtifactToHero(artifacts[1], *Hero(), ArtifactPositions::Head, false);
  driver.Run(0.5);
  const auto backpack = driver.GetEngine().Scenes().FindFirst<BackpackManager>();
  ASSERT_TRUE(backpack);
  std::vector<std::string> shown;
  for (const auto& cell : backpack->ArtifactCells()) {
    if (cell->IsActive()) shown.push_back(cell->Artifact()->itemName + " " + cell->AmountText()->GetText());
  }
  EXPECT_EQ(shown, std::vector<std::string>{artifacts[0]->itemName + " x2"});
  EXPECT_FALSE(driver.Sees("\"No Artifacts\""));
  TakePicture(driver, "hero_card_backpack");
}

// The backpack's grid sets its artifacts closer than a cell's width: each frame is drawn inside its place, clear of
// its neighbours', where they overlapped by the spacing.
TEST_F(HeroCardTest, TheBackpacksArtifactsStandApart) {
  const auto artifacts = Artifacts(3);
  for (const auto& artifact : artifacts) Me().AddItemToInventory(PurchaseableItemTypes::Artifact, artifact->itemID, 1);
  driver.GetEngine().Scenes().Find("HomeScene")->GetContainer().Resolve<IPartyMgmtUIController>().ShowFormation();
  driver.Tap("inventory/Row/stateToggle");
  driver.Tap("\"Backpack\"");
  driver.Wait("\"Backpack\"");
  driver.Tap("artifactsTab");
  driver.Run(0.5);
  const auto backpack = driver.GetEngine().Scenes().FindFirst<BackpackManager>();
  ASSERT_TRUE(backpack);
  std::vector<engine::Rect> frames;
  for (const auto& cell : backpack->ArtifactCells()) {
    if (cell->IsActive()) frames.push_back(cell->Object().Find("frame")->ScreenRect());
  }
  ASSERT_EQ(frames.size(), 3u);
  for (size_t i = 0; i < frames.size(); ++i) {
    for (size_t j = i + 1; j < frames.size(); ++j) EXPECT_FALSE(frames[i].Overlaps(frames[j])) << i << " and " << j;
  }
}

// The XP button uses the fewest XP items that make the next level; the copy shown is then made again from the hero.
TEST_F(HeroCardTest, TheXpButtonLevelsTheHeroUpWithItemsFromTheBag) {
  const Ref<Character> hero = Hero();
  for (const Ref<ConsumableItemData>& item : DataLoader::GetConsumbaleItems()) {
    if (item->type == PurchaseableItemTypes::XP) Me().AddItemToInventory(*item, 20);
  }
  const int32_t level = hero->Level();
  const auto card = OpenOn({hero}, hero);
  const Ref<Character> before = card->CurrCharacterCopy();
  driver.Tap("xpPlusButton");
  driver.Run(0.5);
  EXPECT_EQ(hero->Level(), level + 1);
  EXPECT_NE(card->CurrCharacterCopy(), before);
  EXPECT_EQ(card->CurrCharacterCopy()->Level(), level + 1);
  driver.Run(8);
}

// A recruit met on the road is shown with the Recruit button, which hands it to the road and closes the card.
TEST_F(HeroCardTest, TheRecruitButtonHandsTheHeroToItsOpenerAndClosesTheCard) {
  const Ref<Character> stranger = Character::CreateWithBaseInitials(Recruit()->BaseId());
  Me().RemoveCharacterFromPlayer(Me().AllCharacters().back(), true);
  std::vector<Ref<Character>> recruited;
  const auto card = Open({.charactersToLoad = {stranger},
                          .state = CardStates::Recruit,
                          .currCharacter = stranger,
                          .onRecruitButtonPressedAction = [&](Ref<Character> hero) { recruited.push_back(hero); }});
  driver.Tap("\"Recruit\"");
  driver.Run(0.5);
  EXPECT_EQ(recruited, std::vector{stranger});
  EXPECT_FALSE(card->IsShowing());
}

// The late player, in a season that boosts some heroes.
class LateHeroCardTest : public HeroCardTest {
 protected:
  LateHeroCardTest() : HeroCardTest(HourAfterSaving(LateSave())) {}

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

TEST_F(LateHeroCardTest, AnOpenAltarsButtonsHaveNothingToExplain) {
  ASSERT_TRUE(GetContainer().Resolve<IUnlockConditionsManager>().IsUnlocked(UnlockItemType::RankUpAltar));
  for (const Ref<Character>& hero : Me().AllCharacters()) {
    if (hero->Rank() >= 6 || hero->Level() >= 210) continue;
    ExpectAltarButtonsExplainAShutAltar(*OpenOn({hero}, hero), hero);
    return;
  }
  FAIL() << "no hero below the caps";
}

// The orbs asked for from a hero's card are for that very hero: the rank-up altar that the dialog leads to opens on
// it, not on a copy of higher rank.
TEST_F(LateHeroCardTest, OrbsAskedForFromACardLeadToTheAltarOfThatHero) {
  const Ref<Character> lower = Recruit();
  ASSERT_TRUE(lower);
  const Ref<Character> higher = Character::CreateWithBaseInitials(lower->BaseId());
  higher->RankUpCharacter();
  ASSERT_TRUE(Me().AddCharacterToPlayer(higher, -1, true, true));
  ASSERT_LT(lower->Rank(), higher->Rank());
  std::vector<AltarOpenSignal> asked;
  GetContainer().Resolve<IProjectContextSignalBus>().Subscribe<AltarOpenSignal>(
      this, [&](const AltarOpenSignal& signal) { asked.push_back(signal); });
  OpenOn({lower, higher}, lower);
  driver.Tap("getMoreOrbsButton");
  driver.Wait("\"Rank Up altar\"");
  driver.Run(0.6);
  driver.Tap("\"Rank Up altar\"");
  driver.Run(0.5);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked.back().altarType, AltarType::RankUp);
  EXPECT_EQ(asked.back().targetCharacter, lower);
}

// The top bar follows the chosen entry: a skill shows the training dummies and the gold; the stats, once hero points
// can be trained, the tomes of the hero's class and the gold; a hero only looked at shows nothing to pay with.
TEST_F(LateHeroCardTest, TheTopBarShowsWhatTheChosenEntryIsPaidWith) {
  ASSERT_TRUE(GetContainer().Resolve<IHeroTrainingPointsUnlockCondition>().IsUnlocked());
  const Ref<Character> hero = Hero();
  OpenOn({hero}, hero);
  const auto bar = MapScreensManager::NullableInstance()->TopBar();
  ASSERT_TRUE(bar);
  const std::vector<TopPanelCurrency> tomes =
      TomeCurrencyBarHelper::GetCurrenciesListForTomeClass(hero->ClassInfo().tomeClass, false);
  ASSERT_EQ(tomes.size(), 3u);
  EXPECT_EQ(bar->CurrentState().ltrPanel, tomes);
  EXPECT_EQ(bar->CurrentState().rtlPanel, std::vector{TopPanelCurrency::Gold});
  driver.Tap("entry1");
  EXPECT_EQ(bar->CurrentState().ltrPanel, std::vector{TopPanelCurrency::TrainEnergy});
  EXPECT_EQ(bar->CurrentState().rtlPanel, std::vector{TopPanelCurrency::Gold});
  driver.Back();
  driver.Run(0.5);

  OpenOn({hero}, hero, CardStates::ReadOnly);
  EXPECT_TRUE(bar->CurrentState().ltrPanel.empty());
  EXPECT_TRUE(bar->CurrentState().rtlPanel.empty());
}

// A boost's row on the stats counts the boost's time down and leaves the card when it runs out; a boost without an
// end lasts.
TEST_F(LateHeroCardTest, ABoostsRowCountsItsTimeDownAndLeavesWhenItEnds) {
  const Ref<CharacterBattleStatusData> boost = Character::SeasonalBoostData();
  ASSERT_TRUE(boost) << "the season boosts its heroes";
  const Ref<Character> hero = Hero();
  hero->Data()->boostType = boost->id;
  hero->Data()->boostEndTime = 0;
  OpenOn({hero}, hero);
  driver.Drag("heroInfo/ScrollView", {0, -600});
  driver.Wait("HeroBoost");
  EXPECT_TRUE(driver.Sees("\"% ALL STATS\"")) << "the season's boost raises every stat";
  EXPECT_FALSE(driver.Sees("HeroBoost/boostTimer")) << "a boost without an end shows no time";
  driver.Tap("window/CloseButton");
  driver.Gone("characterCard/window");

  hero->Data()->boostEndTime = ToTimestamp(DateTime::Now().AddSeconds(3));
  OpenOn({hero}, hero);
  driver.Drag("heroInfo/ScrollView", {0, -600});
  driver.Wait("HeroBoost/boostTimer");
  driver.Run(4);
  EXPECT_FALSE(driver.Sees("HeroBoost"));
}

struct WindowSize {
  int width = 0;
  int height = 0;
};

// The card of a hero only looked at, the card of a kind that joins for its orbs, and the salvage filters' lists, at
// both window shapes; with VELMORA_SHOTS set they are kept as pictures.
class HeroCardPicturesTest : public HeroCardTest, public testing::WithParamInterface<WindowSize> {
 protected:
  HeroCardPicturesTest() : HeroCardTest(GetParam().width, GetParam().height) {}

  std::string Name(const std::string& what) const {
    return what + "_" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height);
  }
};

TEST_P(HeroCardPicturesTest, TheReadOnlyAndRecruitCardsAndTheSalvageFilterLists) {
  const Ref<Character> stranger = Character::CreateWithBaseInitials(279);
  const auto card = OpenOn({stranger}, stranger, CardStates::ReadOnly);
  ASSERT_TRUE(card);
  TakePicture(driver, Name("hero_card_read_only"));
  card->Close();
  driver.Run(0.5);

  Me().AddEvoItem(279, 30, "test");
  ASSERT_TRUE(OpenOn({stranger}, stranger, CardStates::TavernPreview));
  driver.Wait("recruitByOrbsButton");
  driver.Run(1.5);
  TakePicture(driver, Name("hero_card_recruit_by_orbs"));
  driver.GetEngine().Scenes().FindFirst<CharacterCard>()->Close();
  driver.Run(0.5);

  const auto artifact = Artifacts(1).front();
  Me().ArtifactsManager().AssignArtifactToHero(artifact, *Hero(), ArtifactPositions::Head, false);
  Me().AddItemToInventory(PurchaseableItemTypes::Artifact, artifact->itemID, 2);
  const auto popup = OpenOn({Hero()}, Hero())->Get<CharacterCardEquipment>()->ArtifactUpgradePopup();
  popup->LoadWithArtifact(RefTo(&Me()), artifact, Hero(), ArtifactPositions::Head, false);
  driver.Run(0.5);
  driver.Tap("filter/Row/rarity");
  driver.Wait("\"Uncommon\"");
  TakePicture(driver, Name("hero_card_salvage_rarity_list"));
  driver.Tap("filter/Row/types");
  driver.Wait("\"All Types\"");
  TakePicture(driver, Name("hero_card_salvage_types_list"));
}

// A hero who may wear a skin has a seventh slot in the row of the card's artifacts, and the row still stands inside
// the card, its slots on the parchment rather than over the frame.
TEST_P(HeroCardPicturesTest, TheArtifactSlotsStayOnTheCardWhenTheSkinsSlotShows) {
  Ref<Character> dressed;
  for (const auto& data : DataLoader::GetCharactersBaseData().InitializedCharactersBaseDatas()) {
    if (data->type != CharacterTypes::CharacterTypeHero) continue;
    const Ref<Character> hero = Character::CreateWithBaseInitials(data->id);
    if (std::ranges::any_of(DataLoader::GetSkinsData(),
                            [&](const auto& skin) { return skin->IsCharacterAllowed(*hero); }) &&
        Me().AddCharacterToPlayer(hero, -1, true, true)) {
      dressed = hero;
      break;
    }
  }
  ASSERT_TRUE(dressed);
  const auto card = OpenOn({dressed}, dressed);
  ASSERT_TRUE(card);
  driver.Run(0.5);
  const SceneObject& row = *card->Object().Find("artifacts");
  ASSERT_TRUE(row.Find("slotSkin")->IsActiveSelf());
  // The parchment: the card's window within its padding, 24 units on the left and 40 on the right of its 720.
  const engine::Rect window = card->Object().Find("window")->ScreenRect();
  const float unit = window.Width() / 720;
  for (const auto& slot : row.Children()) {
    if (!slot->IsActiveSelf()) continue;
    const engine::Rect at = slot->ScreenRect();
    EXPECT_GE(at.min.x, window.min.x + 24 * unit - 1) << slot->Name();
    EXPECT_LE(at.max.x, window.max.x - 40 * unit + 1) << slot->Name();
  }
  TakePicture(driver, Name("hero_card_with_a_skins_slot"));
}

// With the explanations shown, an ability's status row opens that status's details; the back key closes them first.
TEST_P(HeroCardPicturesTest, AStatusRowOpensItsDetailsWhileExplanationsShow) {
  const Ref<Character> hero = RecruitWithAStatus();
  ASSERT_TRUE(hero) << "some hero's first ability carries a status";
  const auto card = OpenOn({hero}, hero);
  driver.Tap("entry1");
  driver.Drag("heroInfo/ScrollView", {0, -400});
  driver.Run(0.5);
  driver.Tap("BattleStatus");
  driver.Run(0.5);
  EXPECT_FALSE(driver.Sees("abilityDialog")) << "a row opens nothing while it shows its value";
  driver.Tap("paramsInfoButton");
  driver.Wait("\"Tap to view details\"");
  TakePicture(driver, Name("hero_card_explanations"));
  driver.Tap("BattleStatus");
  driver.Wait("abilityDialog");
  driver.Run(0.5);
  TakePicture(driver, Name("hero_card_status_details"));
  EXPECT_TRUE(driver.Sees("\"" + hero->Abilities().front()->GetCurrentBattleStatus()->Name() + "\""));
  driver.Back();
  driver.Gone("abilityDialog");
  EXPECT_TRUE(card && card->IsActive()) << "the back key closed the details, not the card";
}

// An artifact that blunts two kinds of attack shows on the defence's row as one line for each kind, each naming its own
// kind; the lines stand under the row's name, and nothing on the row runs over anything else or out of the row.
TEST_P(HeroCardPicturesTest, TheDefencesPartsAgainstEachKindOfAttackStandApartOnTheirRow) {
  const Ref<Character> hero = Hero();
  std::optional<std::pair<Ref<ArtifactData>, ArtifactPositions>> worn;
  for (const Ref<ArtifactData>& artifact : DataLoader::GetAllArtifactsData()) {
    const bool countersTwo = std::ranges::any_of(artifact->modifiers, [](const StatModifier& modifier) {
      return modifier.type == StatModifierTypes::CounterAbility && modifier.abilityTypes.size() >= 2;
    });
    if (!countersTwo || artifact->IsSkin()) continue;
    for (const ArtifactPositions at : {ArtifactPositions::Head, ArtifactPositions::Neck, ArtifactPositions::LHand,
                                       ArtifactPositions::RHand, ArtifactPositions::Feet, ArtifactPositions::Finger}) {
      if (hero->GetArtifactTypeForPosition(at) == artifact->artifactType) worn = {artifact, at};
    }
    if (worn) break;
  }
  ASSERT_TRUE(worn) << "some artifact that the first hero can wear counters two kinds of attack";
  Me().ArtifactsManager().AssignArtifactToHero(worn->first, *hero, worn->second, false);
  const auto card = OpenOn({hero}, hero);
  ASSERT_TRUE(card);
  driver.Run(0.5);
  TakePicture(driver, Name("hero_card_defence_parts"));

  const SceneObject& row = *card->Object().Find("HeroDefense");
  std::vector<std::string> parts;
  for (const char* sub : {"sub1", "sub2", "sub3"}) {
    const Weak<SceneObject> line = row.Find(sub);
    if (line && line->IsActive()) parts.push_back(line->Find("description")->Get<Text>()->GetText());
  }
  const std::vector<AbilityType>& kinds =
      std::ranges::find(worn->first->modifiers, StatModifierTypes::CounterAbility, &StatModifier::type)->abilityTypes;
  ASSERT_EQ(parts.size(), kinds.size()) << "one line for each kind";
  for (const std::string& part : parts) {
    EXPECT_EQ(part.find(','), std::string::npos) << part << " names one kind";
    EXPECT_EQ(std::ranges::count(parts, part), 1) << part << " once";
  }

  const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
    return inner.min.x >= outer.min.x - 0.5f && inner.max.x <= outer.max.x + 0.5f &&
           inner.min.y >= outer.min.y - 0.5f && inner.max.y <= outer.max.y + 0.5f;
  };
  const engine::Rect bounds = row.ScreenRect();
  std::vector<std::pair<std::string, engine::Rect>> shown;
  for (const Weak<Text>& text : row.GetAllInChildren<Text>(Search::ActiveOnly)) {
    if (text->GetText().empty()) continue;
    shown.emplace_back(text->GetText(), text->Object().ScreenRect());
  }
  for (const char* button : {"minus", "plus"}) {
    if (const Weak<SceneObject> view = row.Find(button); view && view->IsActive()) {
      shown.emplace_back(button, view->ScreenRect());
    }
  }
  for (size_t i = 0; i < shown.size(); ++i) {
    const engine::Rect& a = shown[i].second;
    EXPECT_TRUE(inside(bounds, a)) << shown[i].first << " stands out of its row";
    for (size_t j = i + 1; j < shown.size(); ++j) {
      if (inside(a, shown[j].second) || inside(shown[j].second, a)) continue;  // a button's own words
      EXPECT_FALSE(a.Overlaps(shown[j].second)) << shown[i].first << " over " << shown[j].first;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, HeroCardPicturesTest, testing::Values(WindowSize{750, 1334}, WindowSize{720, 1600}),
                         [](const auto& info) { return std::to_string(info.param.width); });

}  // namespace
}  // namespace velmora
