/*
 * Archives a link's name and address as two strings.
 */
#include "game/data/places/whitelisted_url.h"

#include "core/json/archive.h"

namespace velmora {

void WhitelistedUrl::Fields(Archive& a) {
  a("name", name);
  a("url", url);
}

}  // namespace velmora
