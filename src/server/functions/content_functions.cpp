/*
 * Registers functions that reply with lists of the server's content. Each call works its list out
 * anew from the content and the call's own time, and sends it as an object with that list under
 * one key. Nothing is kept between calls or written.
 */
#include "server/functions/content_functions.h"

#include <nlohmann/json.hpp>

#include "core/json/list_keys.h"
#include "game/backend/contract/server_contract.h"
#include "game/shop/offers/backend_offer_dto.h"
#include "server/content/server_content.h"
#include "server/functions/function_registry.h"

namespace velmora::server {

void AddContentFunctions(FunctionRegistry& functions, const ServerContent& content) {
  const auto addList = [&](const char* name, const char* key, auto listAt) {
    // The key and `listAt` are copied, as the registry calls this after `addList` is gone.
    functions.Add(name, [=](const FunctionCall& call) { return Json{{key, ToTree(listAt(call.now))}}; });
  };
  addList(ServerContract::Functions::SALES_GET, JsonHelper::ListKeys::SALES,
          [&](int64_t now) { return ListedAt(content.sales, now); });
  addList(ServerContract::Functions::EVENTS_GET, JsonHelper::ListKeys::EVENTS,
          [&](int64_t now) { return content.EventsAt(now); });
  addList(ServerContract::Functions::FEATURED_HEROES_GET, JsonHelper::ListKeys::EVENTS,
          [&](int64_t now) { return ListedAt(content.featuredHeroes, now); });
  // Seasons are sent whole, whatever the time.
  addList(ServerContract::Functions::SEASONS_GET, ServerContract::Replies::ITEMS,
          [&](int64_t) { return content.seasons; });
  // An offer is never announced: whatever is listed can be bought.
  addList(ServerContract::Functions::OFFERS_GET, AllBackendOffersDto::Keys::OFFERS, [&](int64_t now) {
    std::vector<BackendOfferDTO> offers = ListedAt(content.offers, now);
    // An offer that starts exactly now stays.
    std::erase_if(offers, [now](const BackendOfferDTO& offer) { return offer.startTime > now; });
    return offers;
  });
}

}  // namespace velmora::server
