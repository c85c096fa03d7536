/*
 * Reads the player's numbers, formats them and hooks each text to the event that changes it. A
 * text's RegisterToEvent subscribes it until it is disabled. A change then leads back to
 * CurrentStatValue or StatFormat, which ask the managers again, since nothing is cached here.
 * Injected services and the local player may be absent, and the readers then fall back to zero or
 * to a plain form.
 */
#include "screens/ui/stats/player_texts.h"

#include "core/di/project_services_locator.h"
#include "core/signals/signal_bus.h"
#include "core/text/format.h"
#include "core/text/number_text.h"
#include "core/time/time_formatter.h"
#include "game/arena/dedovo/i_ded_ovo_stats_service.h"
#include "game/battle/armies/auto_battle_system.h"
#include "game/campaigns/strategies/character_filtered_counter.h"
#include "game/data/enums/character_faction.h"
#include "game/data/enums/purchaseable_item_types.h"
#include "game/heroes/character.h"
#include "game/heroes/health/health_revive_timer_handler.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/party/party_query.h"
#include "game/player/energy/i_player_energy_manager.h"
#include "game/player/player.h"
#include "game/progress/revive/i_revive_timing_manager.h"
#include "game/shop/summons/i_player_summon_manager.h"
#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {

namespace {

// The one shortening rule for both halves of an energy text, so that the remaining amount and the
// cap switch to the short form at the same size.
std::string Shortened(int64_t value) { return ToGameString(value, GameStringShortenFormatCondition::From100K); }

}  // namespace

int64_t PlayerStatValues::Gold(const Player& player) { return player.Gold(); }

int64_t PlayerStatValues::Diamonds(const Player& player) { return player.Diamonds(); }

int64_t PlayerStatValues::Heroes(const Player& player) { return static_cast<int64_t>(player.AllCharacters().size()); }

int64_t PlayerStatValues::ScoutingTokens(const Player& player) { return player.ScoutingTokens(); }

int64_t PlayerStatValues::ItemCount(const Player& player, PurchaseableItemTypes type, int32_t itemId) {
  return player.ItemAmount(type, itemId);
}

// Strength is worked out under the DEFAULT viewing context, so a context pushed by the screen on
// show does not colour the number. Without a context manager the result is 0, not a strength under
// an unknown context.
int64_t PlayerStatValues::Power(const Player& player) {
  auto* contexts = ProjectServicesLocator::TryLocate<IPlayerViewingContextManager>();
  if (!contexts) return 0;
  contexts->PushContext(PlayerViewingContext::DEFAULT, PlayerViewingContextSource::PlayerPowerText);
  const int32_t strength = AutoBattleSystem::CalcArmyStrength(player.AllCharacters());
  // Pops with the same source that was pushed. A return placed between the two calls would leave
  // the DEFAULT context in force for other code.
  contexts->PopContext(PlayerViewingContextSource::PlayerPowerText);
  return strength;
}

SpriteRef PlayerGoldText::Icon() const { return PrefabeStoreManager::Instance().goldSprite; }

SpriteRef PlayerDiamondText::Icon() const { return PrefabeStoreManager::Instance().diamondSprite; }

// Energies.

IPlayerEnergyManager* PlayerEnergyText::PlayerEnergyManager() const {
  // Looked up on each call and null without a provider or a local player, so callers test the
  // result and do not keep it.
  return energyManagerProvider && LocalPlayer() ? &energyManagerProvider->GetEnergyManager(Type()) : nullptr;
}

int64_t PlayerEnergyText::CurrentStatValue() const {
  const auto* energy = PlayerEnergyManager();
  return energy ? energy->EnergyRemaining() : 0;
}

// With a cap of 10, 9 is Under, 10 is AtCap and 12 is Over. A missing manager counts as Under.
AmountState PlayerEnergyText::CurrentValueAmountState() const {
  const auto* energy = PlayerEnergyManager();
  if (!energy || energy->EnergyCap() > energy->EnergyRemaining()) return AmountState::Under;
  return energy->EnergyCap() == energy->EnergyRemaining() ? AmountState::AtCap : AmountState::Over;
}

// Takes the number from the presented value, but decides whether to drop the cap from the
// manager's own remaining energy. With a cap of 10, 7 reads "7/10" and 12 reads "12".
std::string PlayerEnergyText::StatFormat() const {
  const auto* energy = PlayerEnergyManager();
  const std::string value = Shortened(CurrentPresentedValue());
  // The null test must stay first, because the last line reads the cap through this pointer.
  if (!energy || CurrentValueAmountState() == AmountState::Over) return value;
  return value + "/" + Shortened(energy->EnergyCap());
}

std::function<int64_t()> PlayerEnergyText::TimerSecondsFunc() const {
  // Holds the text weakly, as the function may outlive it, and then gives 0. The manager is looked
  // up on each call, so a change of player is followed.
  return [self = Weak(this)]() -> int64_t {
    const auto* energy = self ? self->PlayerEnergyManager() : nullptr;
    return energy ? energy->CurrentSecondsToNextGain() : 0;
  };
}

void PlayerEnergyText::RegisterToEvent(Player& /*player*/) {
  // With no manager at this moment nothing is subscribed, and the text waits for its next
  // registration.
  if (auto* energy = PlayerEnergyManager()) UntilDisabled().Add(energy->onEnergyChanged, &PlayerEnergyText::Changed);
}

// The arena's score.

int64_t PlayerDedOvoScoreText::CurrentStatValue() const { return dedOvoStatsService ? dedOvoStatsService->Score() : 0; }

void PlayerDedOvoScoreText::RegisterToEvent(Player& /*player*/) {
  // Subscribes only where the signal has been declared on this bus; elsewhere the text still shows
  // the score but does not follow it.
  if (!signalBus || !signalBus->IsSignalDeclared<DedOvoScoreChangedSignal>()) return;
  UntilDisabled().Subscribe<DedOvoScoreChangedSignal>(*signalBus, &PlayerDedOvoScoreText::OnScoreChanged);
}

// The signal serves only as notice of a change; the score it may carry is not read.
void PlayerDedOvoScoreText::OnScoreChanged(const DedOvoScoreChangedSignal& /*signal*/) { PlayerStatChanged(true); }

// Summons.

int64_t PlayerSummonText::CurrentStatValue() const {
  // The local player is only tested here, not passed on: with nobody in session the count is 0.
  return summonManager && LocalPlayer() ? summonManager->GetCurrencyCount(Currency()) : 0;
}

// Campaign heroes.

std::string HeroesLeftText::StatFormat() const { return Format("{0}/{1}", CurrentPresentedValue(), MaxHeroes()); }

// Health changes alter the first number, and both numbers are read afresh in StatFormat's string.
void HeroesLeftText::RegisterToEvent(Player& player) {
  UntilDisabled().Add(player.onPlayerCharactersHealthChanged, &HeroesLeftText::PlayerStatChanged);
}

int64_t CampaignPlayerHeroesLeftText::CurrentStatValue() const {
  const auto player = LocalPlayer();
  if (!player) return 0;
  // Label is virtual and returns a new string, so it is fetched once and not for each hero.
  const std::string label = Label();
  return PartyQuery::GetCharactersCount(player->AllCharacters(), Faction(),
                                        [&](const Character& hero) { return hero.IsAliveWithLabel(label); });
}

// Uses the same faction as CurrentStatValue but no health test, so the first number is drawn from
// the heroes counted here. With 30 heroes, 12 of them down under the label, the text reads
// "18/30".
int64_t CampaignPlayerHeroesLeftText::MaxHeroes() const {
  const auto player = LocalPlayer();
  return player ? PartyQuery::GetCharactersCount(player->AllCharacters(), Faction()) : 0;
}

// Defined here because the header only declares the enum and does not know its enumerators.
std::optional<CharacterFaction> GuildCampaignPlayerHeroesLeftText::Faction() const { return CharacterFaction::Hive; }

int64_t PlayerHeroesLeftText::CurrentStatValue() const {
  return characterFilteredCounter ? characterFilteredCounter->CountCurrentResult() : 0;
}

// The total needs the player's heroes handed in, while the current count comes from the counter's
// own state. Without a counter both are 0.
int64_t PlayerHeroesLeftText::MaxHeroes() const {
  const auto player = LocalPlayer();
  return player && characterFilteredCounter ? characterFilteredCounter->CountTotal(player->AllCharacters()) : 0;
}

void PlayerHeroesLeftText::RegisterToEvent(Player& player) {
  // Keeps the health subscription of the base; the counter's event is added to it, as a new result
  // can also come from the counter itself.
  HeroesLeftText::RegisterToEvent(player);
  if (characterFilteredCounter)
    UntilDisabled().Add(characterFilteredCounter->onCountCurrentResultUpdated, &PlayerHeroesLeftText::ChangedQuietly);
}

std::string PlayerCampaignHeroesRefreshText::StatFormat() const {
  // The campaign on show sets the counter's label: a guild campaign's heroes stand again on its own day.
  const std::string label = characterFilteredCounter ? characterFilteredCounter->MatchData().healthLabel
                                                     : CharacterFilteredCounter::BaseMatchData{}.healthLabel;
  // Without a timing manager the text formats 0 seconds. The label matters because the remaining
  // time is asked per label.
  const int64_t seconds = reviveTimingManager ? reviveTimingManager->RemainingSeconds(label) : 0;
  return TimeFormatter::FormatSecondsText(seconds);
}

void PlayerCampaignHeroesRefreshText::RegisterToEvent(Player& /*player*/) {
  // The tick is the only thing that moves this text on, so without the handler it keeps the time
  // it last showed.
  if (healthReviveTimerHandler)
    UntilDisabled().Add(healthReviveTimerHandler->OnTick, &PlayerCampaignHeroesRefreshText::ChangedQuietly);
}

}  // namespace velmora
