/*
 * Turns a currency of the top panel into the text component that shows it. GetForCurrency switches
 * the object off, lets PlayerTextTypeForCurrency add the component class that belongs to the
 * currency, and switches the object on again. From then on the component refreshes itself through
 * its own subscriptions. A currency without a class gives an empty reference and a logged error.
 */
#include "screens/ui/stats/player_stat_text_provider.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "screens/ui/stats/item_stat_texts.h"
#include "screens/ui/stats/player_texts.h"

namespace velmora {

// Adds a component on each call without looking for one that is already there, so a second call
// for the same object adds a second text.
Weak<PlayerStatText> PlayerTextTypeForCurrency(TopPanelCurrency currency, SceneObject& object) {
  using C = TopPanelCurrency;
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // currency that was added without a text.
  switch (currency) {
    case C::Gold:
      return object.Add<PlayerGoldText>();
    case C::Diamond:
      return object.Add<PlayerDiamondText>();
    case C::Hero:
      return object.Add<PlayerHeroesText>();
    case C::ScoutMap:
      return object.Add<PlayerScoutMapText>();
    case C::WorldEnergy:
      return object.Add<PlayerWorldEnergyText>();
    case C::TournamentEnergy:
      return object.Add<PlayerTournamentEnergyText>();
    // A refill has a class apart from that of the energy it belongs to, here and for the
    // tournament, guild and DedOvo arena energies.
    case C::FullRefillWorldEnergy:
      return object.Add<PlayerWorldEnergyRefillText>();
    case C::FullRefillTournamentEnergy:
      return object.Add<PlayerTournamentEnergyRefillText>();
    case C::Key:
      return object.Add<PlayerKeyText>();
    case C::Power:
      return object.Add<PlayerPowerText>();
    case C::GuildEnergy:
      return object.Add<PlayerGuildEnergyText>();
    case C::FullRefillGuildEnergy:
      return object.Add<PlayerGuildEnergyRefillText>();
    case C::Hammer:
      return object.Add<PlayerHammerText>();
    case C::TrainEnergy:
      return object.Add<PlayerTrainEnergyText>();
    // Easy to mix up: this currency gets PlayerHeroesLeftText, while CampaignPlayerHeroesLeftText
    // belongs to OfflineCampaignHeroesLeft further down.
    case C::CampaignHeroesLeft:
      return object.Add<PlayerHeroesLeftText>();
    case C::CampaignHeroesRevivalTimer:
      return object.Add<PlayerCampaignHeroesRefreshText>();
    case C::SummonCommon:
      return object.Add<PlayerSummonCommonText>();
    case C::SummonUncommon:
      return object.Add<PlayerSummonUncommonText>();
    case C::SummonArena:
      return object.Add<PlayerSummonArenaText>();
    case C::SummonHalloween:
      return object.Add<PlayerSummonHalloweenText>();
    case C::DedOvoArenaEnergy:
      return object.Add<PlayerDedOvoArenaEnergyText>();
    case C::FullRefillDedOvoArenaEnergy:
      return object.Add<PlayerDedOvoArenaEnergyRefillText>();
    case C::DedOvoScore:
      return object.Add<PlayerDedOvoScoreText>();
    case C::SummonChristmas:
      return object.Add<PlayerSummonChristmasText>();
    // This text and EvoItemText take their number from an injected provider, so they depend on
    // injection for more than the player.
    case C::HeroSoul:
      return object.Add<HeroSoulsText>();
    case C::GuildCampaignHeroesLeft:
      return object.Add<GuildCampaignPlayerHeroesLeftText>();
    // The tomes texts are one template with different keys. The key decides which item is counted
    // and which tier's colour is taken, so a case paired with the wrong alias would compile and
    // show another tome's amount.
    case C::BasicWisdomTomes:
      return object.Add<BasicWisdomTomesText>();
    case C::AdvancedWisdomTomes:
      return object.Add<AdvancedWisdomTomesText>();
    case C::ExpertWisdomTomes:
      return object.Add<ExpertWisdomTomesText>();
    case C::BasicForceTomes:
      return object.Add<BasicForceTomesText>();
    case C::AdvancedForceTomes:
      return object.Add<AdvancedForceTomesText>();
    case C::ExpertForceTomes:
      return object.Add<ExpertForceTomesText>();
    case C::BasicFaithTomes:
      return object.Add<BasicFaithTomesText>();
    case C::AdvancedFaithTomes:
      return object.Add<AdvancedFaithTomesText>();
    case C::ExpertFaithTomes:
      return object.Add<ExpertFaithTomesText>();
    case C::BasicValorTomes:
      return object.Add<BasicValorTomesText>();
    case C::AdvancedValorTomes:
      return object.Add<AdvancedValorTomesText>();
    case C::ExpertValorTomes:
      return object.Add<ExpertValorTomesText>();
    case C::OfflineCampaignHeroesLeft:
      return object.Add<CampaignPlayerHeroesLeftText>();
    case C::BronzePillarsCurrency:
      return object.Add<BronzePillarsCurrencyText>();
    case C::SilverPillarsCurrency:
      return object.Add<SilverPillarsCurrencyText>();
    case C::GoldPillarsCurrency:
      return object.Add<GoldPillarsCurrencyText>();
    case C::SummonPremium:
      return object.Add<PlayerSummonPremiumText>();
    // Prints the count together with the cap, such as 12/50, and offers no countdown although it
    // is a limited text.
    case C::ArmySizeCap:
      return object.Add<ArmySizeCapText>();
    case C::SummonSeasonal:
      return object.Add<PlayerSummonSeasonalText>();
    case C::EvoItem:
      return object.Add<EvoItemText>();
    case C::SummonValor:
      return object.Add<PlayerSummonValorText>();
  }
  // Reached by a value that has no case; the caller tests for this empty reference.
  return {};
}

Weak<PlayerStatText> PlayerStatTextProvider::GetForCurrency(TopPanelCurrency currency, SceneObject& parent) {
  // Made while its object is off, so that its services are there before it first runs.
  const bool wasActive = parent.IsActive();
  // An object that was already off is left alone and stays off, so its text first runs when
  // someone else enables the object.
  if (wasActive) parent.SetActive(false);
  const auto text = PlayerTextTypeForCurrency(currency, parent);
  // Logs the currency as a number and carries on, so the object is still switched back on and the
  // caller receives the empty reference.
  if (!text) VortisanLogger::LogError(Format("No player stat text for {0}", static_cast<int32_t>(currency)));
  // Comes after the component is added, so its first enable, which subscribes and reads the
  // number, happens with the object complete.
  if (wasActive) parent.SetActive(true);
  return text;
}

}  // namespace velmora
