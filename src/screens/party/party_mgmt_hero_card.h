#pragma once

#include <vector>

#include "engine/view.h"
#include "game/maps/overworld/overworld_location.h"

namespace velmora {

class Character;
class ICharacterCardUIController;
class IGameProgressManager;
class ILocalPlayerProvider;
enum class CharacterWorldStatus : int32_t;

// The hero card over the army screen, beside it on its object: on its upgrades once the stage that opens hero training
// is won, and before that only to be looked at, saying why; a hero that is not the player's is only looked at.
class PartyMgmtHeroCard : public Component {
 public:
  // Said by the hero card while the player may not train heroes yet.
  static constexpr char UPGRADE_DISABLED_REASON[] = "My lord, complete a few more stages to unlock hero training.";

  // The card of the hero, paging through those heroes; nothing while the game has no card.
  void Show(const Ref<Character>& hero, std::vector<Ref<Character>> heroes);

  // Just before the card shows.
  Event<> onOpening;
  // The card closed: where the hero worked as it opened, and the heroes that it paged through.
  Event<CharacterWorldStatus, OverworldLocation, std::vector<int32_t>> onClosed;

 private:
  Inject<ICharacterCardUIController> characterCard;
  Inject<IGameProgressManager> gameProgressManager;
  Inject<ILocalPlayerProvider> localPlayerProvider;
};

}  // namespace velmora
