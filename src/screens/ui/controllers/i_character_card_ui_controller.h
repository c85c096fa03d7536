/*
 * Declares the controller interface that opens and closes the hero card, and the arguments that
 * set its state, its heroes and its callbacks.
 */
#pragma once

#include <functional>
#include <optional>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "game/heroes/viewing/player_viewing_context.h"

namespace velmora {

class Character;

VELMORA_ENUM(CardStates, ViewAndManage = 0, Recruit = 1, Purchase = 2, Upgrade = 3, ReadOnly = 4, Offer = 5,
             TavernPreview = 6);

struct CharacterCardArgs {
  // The heroes that the card pages through.
  std::vector<Ref<Character>> charactersToLoad{};
  CardStates state = CardStates::ViewAndManage;
  Ref<Character> currCharacter{};
  bool shouldShowRankupDialog = false;
  std::string upgradeDisabledReason{};
  // Both callbacks start empty, and calling an empty std::function throws, so test them before the
  // call.
  std::function<void()> onDismissAction{};
  std::function<void(Ref<Character>)> onRecruitButtonPressedAction{};
  // Holds nothing unless the caller sets it, so check before reading.
  std::optional<PlayerViewingContext> playerViewingContext{};
};

class ICharacterCardUIController {
 public:
  virtual ~ICharacterCardUIController() = default;
  virtual void Show(CharacterCardArgs args) = 0;
  virtual bool IsShowing() const = 0;
  virtual void Close() = 0;
};

}  // namespace velmora
