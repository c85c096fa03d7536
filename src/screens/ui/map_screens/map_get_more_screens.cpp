/*
 * Readies the shared get-more popup for one kind of need and shows it. The public methods differ
 * in the Prepare call they wrap in a callback; ShowGetMore finds the view, runs the callback and
 * then opens the screen. The variants named for the top HUD first read from its value providers
 * which rank or hero is meant.
 */
#include "screens/ui/map_screens/map_get_more_screens.h"

#include "core/log/vortisan_logger.h"
#include "engine/scene/scene_object.h"
#include "game/heroes/character.h"
#include "game/player/player.h"
#include "game/session/i_local_player_provider.h"
#include "screens/ui/map_screens/map_screen_views.h"
#include "screens/ui/map_screens/map_screens_manager.h"
#include "screens/ui/stats/stat_value_providers.h"

namespace velmora {

// `prepare` runs before this returns and is not kept, so callbacks may capture the caller's locals
// by reference. When the popup is missing it does not run at all.
void MapGetMoreScreens::ShowGetMore(const std::function<void(IGetMoreView&)>& prepare) {
  const Weak<IGetMoreView> popup = view ? view->Get<IGetMoreView>() : nullptr;
  if (!popup) {
    VortisanLogger::LogReportedError("Tried to show the get-more popup but it was null!", "MapScreenManager");
    return;
  }
  prepare(*popup);
  screens.ShowScreen(view, false);
}

void MapGetMoreScreens::ShowGetMoreSummonTokens(SummonCurrency currency) {
  ShowGetMore([currency](IGetMoreView& popup) { popup.PrepareSummonTokens(currency); });
}

void MapGetMoreScreens::ShowGetMoreHeroSoulsAccordingToTopHud() {
  // Without a provider the rank falls back to 0.
  const int32_t rank = heroSoulsTextValueProvider ? heroSoulsTextValueProvider->GetRank() : 0;
  ShowGetMore([rank](IGetMoreView& popup) { popup.PrepareHeroSouls(rank); });
}

void MapGetMoreScreens::ShowGetMoreEvoItems(int32_t characterId) {
  ShowGetMore([this, characterId](IGetMoreView& popup) {
    const Ref<Player> player = localPlayerProvider ? localPlayerProvider->LocalPlayer() : nullptr;
    // The popup needs a Character, so one is made from the id just for this; `false` tells it that
    // this is not a hero from the army.
    popup.PrepareEvoItems(MakeRef<Character>(characterId, 1, Weak<IPlayer>(player.Get()), 1), false);
  });
}

void MapGetMoreScreens::ShowGetMoreEvoItemsForHero(Ref<Character> hero) {
  // A null hero opens nothing and logs nothing.
  if (!hero) return;
  ShowGetMore([hero](IGetMoreView& popup) { popup.PrepareEvoItems(hero, true); });
}

void MapGetMoreScreens::ShowGetMoreEvoItemsAccordingToTopHud() {
  ShowGetMoreEvoItems(evoItemTextValueProvider ? evoItemTextValueProvider->GetCharacterBaseId() : 0);
}

void MapGetMoreScreens::ShowGetMoreTomes(TomeClass tomeClass, std::optional<TomeType> tomeType) {
  ShowGetMore([tomeClass, tomeType](IGetMoreView& popup) { popup.PrepareTomes(tomeClass, tomeType); });
}

void MapGetMoreScreens::ShowGetMoreXp(Ref<Character> hero, std::function<void(Ref<Character>)> onSuccess) {
  // Captured by reference so that both can be moved on into the popup, which relies on the
  // callback running within this call.
  ShowGetMore([&hero, &onSuccess](IGetMoreView& popup) { popup.PrepareXp(std::move(hero), std::move(onSuccess)); });
}

void MapGetMoreScreens::ShowGetMoreChests() {
  ShowGetMore([](IGetMoreView& popup) { popup.PrepareChests(); });
}

void MapGetMoreScreens::ShowGetMorePillarsCurrency() {
  ShowGetMore([](IGetMoreView& popup) { popup.PreparePillarsCurrency(); });
}

}  // namespace velmora
