#include "server/functions/content_functions.h"

#include <nlohmann/json.hpp>

#include "game/backend/contract/server_contract.h"
#include "server/content/server_content.h"
#include "server/functions/function_registry.h"

namespace velmora::server {

void AddContentFunctions(FunctionRegistry& functions, const ServerContent& content) {
  const auto addList = [&](const char* name, const char* key, auto listAt) {
    functions.Add(name, [=](const FunctionCall& call) { return Json{{key, ToTree(listAt(call.now))}}; });
  };
  addList(ServerContract::Functions::SALES_GET, "sales", [&](int64_t now) { return ListedAt(content.sales, now); });
  addList(ServerContract::Functions::EVENTS_GET, "events", [&](int64_t now) { return content.EventsAt(now); });
  addList(ServerContract::Functions::FEATURED_HEROES_GET, "events",
          [&](int64_t now) { return ListedAt(content.featuredHeroes, now); });
  addList(ServerContract::Functions::SEASONS_GET, ServerContract::Replies::ITEMS,
          [&](int64_t) { return content.seasons; });
  // An offer is never announced: whatever is listed can be bought.
  addList(ServerContract::Functions::OFFERS_GET, "offers", [&](int64_t now) {
    std::vector<BackendOfferDTO> offers = ListedAt(content.offers, now);
    std::erase_if(offers, [now](const BackendOfferDTO& offer) { return offer.startTime > now; });
    return offers;
  });
}

}  // namespace velmora::server
