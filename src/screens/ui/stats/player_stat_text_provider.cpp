#include "screens/ui/stats/player_stat_text_provider.h"

#include "core/log/vortisan_logger.h"
#include "core/text/format.h"
#include "screens/ui/stats/player_texts.h"

namespace velmora {

Weak<PlayerStatText> PlayerStatTextProvider::GetForCurrency(TopPanelCurrency currency, SceneObject& object) {
  using C = TopPanelCurrency;
  const auto energy = [&](EnergyType type) -> Weak<PlayerStatText> {
    const auto text = object.Add<PlayerEnergyText>();
    text->SetType(type);
    return text;
  };
  const auto summon = [&](SummonCurrency type) -> Weak<PlayerStatText> {
    const auto text = object.Add<PlayerSummonText>();
    text->SetCurrency(type);
    return text;
  };
  switch (currency) {
    case C::Gold:
      return object.Add<PlayerGoldText>();
    case C::Diamond:
      return object.Add<PlayerDiamondText>();
    case C::Hero:
      return object.Add<PlayerHeroesText>();
    case C::WorldEnergy:
      return energy(EnergyType::World);
    case C::TournamentEnergy:
      return energy(EnergyType::Tournament);
    case C::GuildEnergy:
      return energy(EnergyType::Guild);
    case C::TrainEnergy:
      return energy(EnergyType::Train);
    case C::DedOvoArenaEnergy:
      return energy(EnergyType::DedOvoArena);
    case C::SummonCommon:
      return summon(SummonCurrency::COMMON);
    case C::SummonUncommon:
      return summon(SummonCurrency::UNCOMMON);
    case C::SummonArena:
      return summon(SummonCurrency::ARENA);
    case C::SummonHalloween:
      return summon(SummonCurrency::HALLOWEEN);
    case C::SummonChristmas:
      return summon(SummonCurrency::CHRISTMAS);
    case C::SummonPremium:
      return summon(SummonCurrency::PREMIUM);
    case C::SummonSeasonal:
      return summon(SummonCurrency::SEASONAL);
    case C::SummonValor:
      return summon(SummonCurrency::VALOR);
    default:
      VortisanLogger::LogError(Format("No player stat text for {0}", EnumName(currency)));
      return {};
  }
}

}  // namespace velmora
