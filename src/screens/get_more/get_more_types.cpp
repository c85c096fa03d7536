/*
 * Builds the rows of the get-more dialogs, with a fixed title per source for callers that give
 * none.
 */
#include "screens/get_more/get_more_types.h"

#include "game/data/consts/get_more_consts.h"

namespace velmora {

// The switch has no default, so a compiler that checks enum coverage can point out a newly added
// source that has no case here.
std::string DefaultGetMoreTitle(GetMoreSourceType type) {
  using namespace GameConsts::GetMore;
  using enum GetMoreSourceType;
  switch (type) {
    case StoryEpisode:
      return ITEM_TITLE_STORY_EPISODE;
    case GuildEpisode:
      return ITEM_TITLE_GUILD_EPISODE;
    case Campaign:
      return ITEM_TITLE_CAMPAIGN;
    case Tournaments:
      return ITEM_TITLE_TOURNAMENTS_COMPETE;
    case ChestShop:
      return ITEM_TITLE_CHEST_SHOP_BUY;
    case ChestShopFree:
      return ITEM_TITLE_CHEST_SHOP_FREE;
    case Treasury:
      return ITEM_TITLE_TREASURY;
    case ShopOrbs:
    case ShopOffer:
    case Shop:
      return ITEM_TITLE_SHOP;
    case LiveEvent:
      return ITEM_TITLE_LIVE_EVENT;
    case Summon:
      return ITEM_TITLE_SUMMON;
    case DailyQuests:
      return ITEM_TITLE_DAILY_QUESTS;
    case WeeklyQuests:
      return ITEM_TITLE_WEEKLY_QUESTS;
    case Sacrifice:
      return ITEM_TITLE_SACRIFICE;
    case GuildCampaign:
      return ITEM_TITLE_GUILD_CAMPAIGN;
    case QuickChests:
      return ITEM_TITLE_QUICK_CHESTS;
    case AutoExplore:
      return ITEM_TITLE_AUTO_EXPLORE;
    case Arena:
      return ITEM_TITLE_ARENA_COMPETE;
    case CompleteStage:
      return ITEM_TITLE_COMPLETE_STAGE;
    case MonthlyQuests:
      return ITEM_TITLE_MONTHLY_QUESTS;
    case SeasonalQuests:
      return ITEM_TITLE_SEASONAL_QUESTS;
    case SeasonalBrewPacks:
      return ITEM_TITLE_SEASONAL_BREWS_PACKS;
    // These sources reach the empty string below, so their rows need a title from the caller, as
    // the tomes dialog does with ITEM_TITLE_EXCHANGE_TOMES.
    case Ravezezo:
    case Expeditions:
    case Diamonds:
    case TomesExchange:
      break;
  }
  return "";
}

// The title is chosen by whether customTitle holds a value, not by its content: an optional
// holding "" stays blank and does not fall back to the default. Inside the initializers, type
// means the argument rather than the member.
GetMoreGenericListItemViewModel::GetMoreGenericListItemViewModel(GetMoreSourceType type,
                                                                 std::optional<std::string> customTitle,
                                                                 engine::SpriteRef customSprite, GetMorePayload payload)
    : type(type),
      sprite(std::move(customSprite)),
      title(customTitle ? std::move(*customTitle) : DefaultGetMoreTitle(type)),
      meta(std::move(payload)) {}

}  // namespace velmora
