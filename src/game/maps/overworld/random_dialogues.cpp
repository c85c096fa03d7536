/*
 * Picks a random line, testing for an empty list first because there is no element to pick from
 * one.
 */
#include "game/maps/overworld/random_dialogues.h"

#include "core/json/archive.h"
#include "core/random/random_picks.h"

namespace velmora {

std::string RandomDialogues::Get() const { return texts.empty() ? "..." : RandomElement(texts); }

void RandomDialogues::Fields(Archive& a) { a("texts", texts); }

}  // namespace velmora
