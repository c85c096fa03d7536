#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "core/ownership/weak.h"

namespace velmora {

namespace engine {
class SceneObject;
}  // namespace engine
class Character;
class IEvoItemTextValueProvider;
class IGetMoreView;
class IHeroSoulsTextValueProvider;
class ILocalPlayerProvider;
class MapScreensManager;
enum class SummonCurrency : int32_t;
enum class TomeClass : int32_t;
enum class TomeType : int32_t;

// Where more of a currency comes from, for the screens facade: the scene's one shared get-more popup, readied for the
// kind that the player lacks and shown over the open screens. One that the scene lacks is reported as an error.
class MapGetMoreScreens {
 public:
  // `view` is the facade's object of the popup, set by the scene's template.
  MapGetMoreScreens(MapScreensManager& screens, const Weak<engine::SceneObject>& view) : screens(screens), view(view) {}

  void ShowGetMoreSummonTokens(SummonCurrency currency);
  // The souls of the rank that the top bar shows.
  void ShowGetMoreHeroSoulsAccordingToTopHud();
  // The orbs of a hero of that kind, new to the player.
  void ShowGetMoreEvoItems(int32_t characterId);
  void ShowGetMoreEvoItemsForHero(Ref<Character> hero);
  void ShowGetMoreEvoItemsAccordingToTopHud();
  void ShowGetMoreTomes(TomeClass tomeClass, std::optional<TomeType> tomeType);
  void ShowGetMorePillarsCurrency();
  void ShowGetMoreChests();
  void ShowGetMoreXp(Ref<Character> hero, std::function<void(Ref<Character>)> onSuccess);

 private:
  void ShowGetMore(const std::function<void(IGetMoreView&)>& prepare);

  MapScreensManager& screens;
  const Weak<engine::SceneObject>& view;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IHeroSoulsTextValueProvider> heroSoulsTextValueProvider;
  Inject<IEvoItemTextValueProvider> evoItemTextValueProvider;
};

}  // namespace velmora
