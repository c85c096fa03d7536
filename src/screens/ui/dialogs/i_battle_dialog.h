#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "core/ownership/ref.h"
#include "game/battle/battle_info.h"
#include "game/heroes/viewing/player_viewing_context.h"

// The interface of the battle dialog, which the encounters' BattleEvent implements, stands with the dialogs, so that
// the arena, the trials and the lessons that offer a battle reach it without the encounters' screens.

namespace velmora {

struct ErrorData;

// A check of the server's before the battle starts: it answers with the energy cost, or with an error.
using BattleValidation =
    std::function<void(Ref<BattleInfo>, std::function<void(int32_t)>, std::function<void(const ErrorData&)>)>;

// How the dialog shows a battle that it offers.
struct BattlePreviewOptions {
  // The heroes are laid out by their places on the board, else in the order of their waves.
  bool charsByPosition = true;
  // The enemy's wave shown first, kept within the waves there are.
  int32_t waveToFocusOnStart = 0;
  BattleValidation validateBeforeBattle = {};
  // Without a viewing context the heroes are looked at on the battle's tile, as healthy as where the dialog opens.
  std::optional<PlayerViewingContext> playerViewingContext = {};
};

// What a screen that offers a battle needs of the dialog before it.
class IBattleDialog {
 public:
  using PlayerBattleChoiceEventHandler = std::function<void(PlayerBattleChoice)>;
  using ValidateBeforeBattle = BattleValidation;

  virtual ~IBattleDialog() = default;

  virtual void PresentBattlePreview(Ref<BattleInfo> battleInfo, PlayerBattleChoiceEventHandler callback,
                                    BattlePreviewOptions options = {}) = 0;
  virtual void Dismiss() = 0;
  // For the lessons, which wait until the dialog stands ready: on show, come in, and, with `withQuickBattle`, its
  // quick battle offered to a tap.
  virtual bool StandsReady(bool withQuickBattle) const = 0;
};

}  // namespace velmora
