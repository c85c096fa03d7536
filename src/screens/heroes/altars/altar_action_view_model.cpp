/*
 * Turns what is laid on an altar into a button state, a gold price and the upgrade itself, for
 * ascension, rank-up and level-up. The base class keeps the player, the target and the offering
 * and runs the click; the derived classes supply the price, the button state and the transaction.
 * Init must come before use, and Destroy ends the subscription to the player's gold. After an
 * upgrade the hero as it was before is kept through SetOriginalCopy, ready for the events that
 * follow.
 */
#include "screens/heroes/altars/altar_action_view_model.h"

#include "game/data/consts/altar_consts.h"
#include "game/data/consts/character_consts.h"
#include "game/data/economy/game_economy_data_object.h"
#include "game/data/game_colors.h"
#include "game/heroes/character.h"
#include "game/heroes/progression/altar_sacrifice.h"
#include "game/heroes/progression/ascension_altar_utils.h"
#include "game/heroes/progression/level_up_altar_utils.h"
#include "game/heroes/progression/rank_up_altar_utils.h"
#include "game/player/items/consumable_item_system.h"
#include "game/player/player.h"
#include "game/services/analytics/i_analytics_manager.h"
#include "screens/heroes/card/card_upgrade_buttons.h"

namespace velmora {

namespace SacrificeColors = GameColors::SacrificeAnimationPalette;

constexpr int32_t MAX_RANK = GameConsts::Characters::MAX_RANK;

void AltarActionViewModel::Init(Ref<Player> owner, Ref<Character> character, const Heroes& sacrifices,
                                IAnalyticsManager* analytics, bool interactable) {
  targetCharacter = std::move(character);
  // Drops the snapshot of an earlier upgrade, so a reused view model doesn't carry it over to the
  // new target.
  originalCopy = {};
  // Only the address is kept: the caller's collection must outlive its use here, and later changes
  // to it show in the price and button state.
  sacrificedCharacters = &sacrifices;
  player = std::move(owner);
  analyticsManager = analytics;
  shouldCtaBeInteractable = interactable;
  // Raised once all the fields above are set, since listeners may read the price and state at
  // once.
  OnRefreshRequired();
  // The old player is reached through subscribedPlayer, as player has already been overwritten.
  // Removing before adding keeps a single subscription when Init runs again with the same player.
  if (subscribedPlayer) subscribedPlayer->onPlayerGoldChanged.Remove(this, &AltarActionViewModel::OnGoldChanged);
  subscribedPlayer = player;
  if (subscribedPlayer) subscribedPlayer->onPlayerGoldChanged.Add(this, &AltarActionViewModel::OnGoldChanged);
}

// Clearing subscribedPlayer makes a second call do nothing. The target and player stay set.
void AltarActionViewModel::Destroy() {
  if (subscribedPlayer) subscribedPlayer->onPlayerGoldChanged.Remove(this, &AltarActionViewModel::OnGoldChanged);
  subscribedPlayer = {};
}

// The exact price is enough: 500 gold pays for 500, 499 does not. Without a player the answer is
// false, which also turns the button's text red.
bool AltarActionViewModel::DoesPlayerHaveEnoughGold() const { return player && player->Gold() >= GoldCost(); }

Color AltarActionViewModel::CtaTextColor() const {
  return DoesPlayerHaveEnoughGold() ? Color(1, 1, 1, 1) : Color(1, 0, 0, 1);
}

// The default rule, which derived classes replace or fall back on: no offering, no button.
CtaStates AltarActionViewModel::CtaState() const {
  return SacrificedCharacters().empty() ? CtaStates::Hidden : CtaStates::Shown;
}

// The null check here is what lets the PerformCharacterUpgrade overrides dereference player and
// target unchecked. A shortage of gold ends the click with OnMoreGoldNeeded and no upgrade.
void AltarActionViewModel::HandleCtaClicked() {
  if (!player || !targetCharacter) return;
  if (!DoesPlayerHaveEnoughGold()) {
    OnMoreGoldNeeded();
    return;
  }
  PerformCharacterUpgrade();
  // Raised after the upgrade, so listeners find the changed hero and the copy from before; the
  // animation is asked for last.
  OnCharacterUpgrade();
  if (ShouldPlaySacrificeAnimation()) OnSacrificeAnimationRequired();
}

// Ascension

AscendAltarActionViewModel::AscendAltarActionViewModel()
    : AltarActionViewModel({GameConsts::AscensionAltar::GAME_SOURCE, "Ascend", SacrificeColors::ASCEND_MAIN,
                            SacrificeColors::ASCEND_ANIMATED}) {}

// Stores its own values before calling the base Init, because that raises OnRefreshRequired and
// listeners would otherwise see the previous souls.
void AscendAltarActionViewModel::Init(Ref<Player> owner, Ref<Character> character, const Heroes& sacrifices,
                                      int32_t soulsCount, int32_t soulRank, IAnalyticsManager* analytics,
                                      bool interactable) {
  sacrificedHeroSoulsCount = soulsCount;
  sacrificedHeroSoulRank = soulRank;
  AltarActionViewModel::Init(std::move(owner), std::move(character), sacrifices, analytics, interactable);
}

int32_t AscendAltarActionViewModel::GoldCost() const {
  return TargetCharacter() ? TargetCharacter()->GoldCostToAscend() : 0;
}

// Depends on the target alone: the button shows with nothing offered as long as the hero has
// ascend levels left.
CtaStates AscendAltarActionViewModel::CtaState() const {
  return TargetCharacter() && TargetCharacter()->HasMoreAscendLevels() ? CtaStates::Shown : CtaStates::Hidden;
}

// The whole ascension is the game's own transaction, which checks what is offered before it spends anything.
void AscendAltarActionViewModel::PerformCharacterUpgrade() {
  AscensionAltarUtils::AscensionResult result =
      AscensionAltarUtils::Ascend(*player, *TargetCharacter(), SacrificedCharacters(), sacrificedHeroSoulsCount,
                                  sacrificedHeroSoulRank, analyticsManager);
  SetOriginalCopy(std::move(result.before));
}

// Rank-up

RankUpAltarActionViewModel::RankUpAltarActionViewModel()
    : AltarActionViewModel({"Rank Up Altar", "RankUp", SacrificeColors::RANK_MAIN, SacrificeColors::RANK_ANIMATED}) {}

// The orbs and the free rank-up provider go in first, as the refresh raised by the base Init may
// already ask for price and state.
void RankUpAltarActionViewModel::Init(Ref<Player> owner, Ref<Character> character, const Heroes& sacrifices,
                                      IAnalyticsManager* analytics, int32_t orbs, FreeRankUpProvider* freeRankUp) {
  orbsAmount = orbs;
  freeRankUpProvider = freeRankUp;
  AltarActionViewModel::Init(std::move(owner), std::move(character), sacrifices, analytics, true);
}

bool RankUpAltarActionViewModel::IsReadyToRankUp() const {
  return TargetCharacter() && player && RankUpAltarUtils::IsReadyToRankUp(*player, *TargetCharacter(), orbsAmount);
}

int32_t RankUpAltarActionViewModel::GoldCost() const {
  if (!TargetCharacter()) return 0;
  // Without a player the price comes from the hero and orbs alone; the full calculation needs the
  // player and takes the free rank-up provider into account.
  if (!player) return RankUpAltarUtils::OrbsGoldCost(*TargetCharacter(), orbsAmount);
  return RankUpAltarUtils::GoldCost(*player, *TargetCharacter(), orbsAmount, freeRankUpProvider);
}

// The order matters: a hero at MAX_RANK hides the button even with sacrifices chosen, and only
// below that can readiness energize it. Otherwise the base rule applies, so one sacrifice gives
// Shown and none gives Hidden.
CtaStates RankUpAltarActionViewModel::CtaState() const {
  if (TargetCharacter() && TargetCharacter()->Rank() >= MAX_RANK) return CtaStates::Hidden;
  if (IsReadyToRankUp()) return CtaStates::Energized;
  return AltarActionViewModel::CtaState();
}

// The whole rank-up is the game's own transaction.
void RankUpAltarActionViewModel::PerformCharacterUpgrade() {
  RankUpAltarUtils::RankUpResult result = RankUpAltarUtils::RankUp(*player, *TargetCharacter(), SacrificedCharacters(),
                                                                   orbsAmount, freeRankUpProvider, analyticsManager);
  SetOriginalCopy(std::move(result.before));
}

// Level-up

LevelUpAltarActionViewModel::LevelUpAltarActionViewModel()
    : AltarActionViewModel(
          {"Level Up Altar", "LevelUp", SacrificeColors::LEVEL_MAIN, SacrificeColors::LEVEL_ANIMATED}) {}

// The cost config and economy data are kept as plain pointers, so they must outlive this view
// model's use of them.
void LevelUpAltarActionViewModel::Init(Ref<Player> owner, Ref<Character> character, const Heroes& sacrifices,
                                       IAnalyticsManager* analytics, const HeroPointsCostConfig* costs,
                                       const GameEconomyDataObject* economy, int32_t fromSacrifice, int32_t fromItems) {
  heroPointsCostConfigProvider = costs;
  economyData = economy;
  xpFromSacrifice = fromSacrifice;
  xpFromItems = fromItems;
  AltarActionViewModel::Init(std::move(owner), std::move(character), sacrifices, analytics, true);
}

int32_t LevelUpAltarActionViewModel::GoldCost() const {
  if (!TargetCharacter() || !economyData) return 0;
  // Priced from the hero and the sacrificed characters; xp from items is not passed in.
  return LevelUpAltarUtils::GoldCost(*TargetCharacter(), SacrificedCharacters(), *economyData);
}

// Items alone can level a hero: with no sacrifices, xpFromItems of 1 gives Shown, while 0 falls to
// the base rule and gives Hidden.
CtaStates LevelUpAltarActionViewModel::CtaState() const {
  return xpFromItems >= 1 ? CtaStates::Shown : AltarActionViewModel::CtaState();
}

// The whole level-up is the game's own transaction.
void LevelUpAltarActionViewModel::PerformCharacterUpgrade() {
  LevelUpAltarUtils::LevelUpResult result =
      LevelUpAltarUtils::LevelUp(*player, *TargetCharacter(), SacrificedCharacters(), xpFromSacrifice, xpFromItems,
                                 economyData, heroPointsCostConfigProvider, analyticsManager);
  SetOriginalCopy(std::move(result.before));
}

}  // namespace velmora
