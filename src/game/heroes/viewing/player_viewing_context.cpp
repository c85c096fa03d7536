/*
 * Defines the shared ready-made contexts and the text form used in logs.
 */
#include "game/heroes/viewing/player_viewing_context.h"

#include "core/text/format.h"

namespace velmora {

// Its health behaviour stays InheritParentContext, so a push takes over that of the entry below.
// constinit sets all three up before any dynamic initialisation can read them.
constinit const PlayerViewingContext PlayerViewingContext::DEFAULT{};
constinit const PlayerViewingContext PlayerViewingContext::DEFAULT_HEAL{.healthBehaviour =
                                                                            ContextHealthBehaviour::Heal};
constinit const PlayerViewingContext PlayerViewingContext::DEFAULT_DONT_HEAL{.healthBehaviour =
                                                                                 ContextHealthBehaviour::DontHeal};

std::string PlayerViewingContext::ToString() const {
  return Format("[({0}, {1}, {2}]", location.ToString(), EnumName(difficulty), EnumName(healthBehaviour));
}

}  // namespace velmora
