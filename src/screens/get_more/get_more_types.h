#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "core/ownership/ref.h"
#include "core/text/enum.h"
#include "engine/assets/sprite.h"
#include "game/progress/saga/difficulty/hero_stages_manager.h"

namespace velmora {

class LiveEvent;

// What a get-more dialog is about.
VELMORA_ENUM(GetMoreViewType, Chests = 0, Orbs = 1, SummonTokens = 2, Heroes = 3, HeroSouls = 4, Tomes = 5, XP = 6,
             PillarsCurrency = 7);

// Where more can be had: one entry of a get-more dialog.
VELMORA_ENUM(GetMoreSourceType, StoryEpisode = 0, GuildEpisode = 1, Campaign = 2, Tournaments = 3, ChestShop = 4,
             ChestShopFree = 5, Treasury = 6, ShopOrbs = 7, ShopOffer = 8, LiveEvent = 9, Summon = 10, Shop = 11,
             DailyQuests = 12, WeeklyQuests = 13, Sacrifice = 14, GuildCampaign = 15, QuickChests = 16, Ravezezo = 17,
             Expeditions = 18, AutoExplore = 19, Diamonds = 20, Arena = 21, CompleteStage = 22, TomesExchange = 23,
             MonthlyQuests = 24, SeasonalQuests = 25, SeasonalBrewPacks = 26);

// Where a dialog was opened from, for analytics.
VELMORA_ENUM(GetMoreAnalyticsSource, PlusButton = 0, UIButton = 1);

// What an entry hands back when it is tapped: an episode to hunt chests in, a stage to complete, or a live event.
using GetMorePayload = std::variant<std::monostate, int32_t, StageAndDifficulty, Ref<LiveEvent>>;

// A source's text when it has none of its own; empty for the sources that always bring one.
std::string DefaultGetMoreTitle(GetMoreSourceType type);

// One source of a get-more dialog.
struct GetMoreGenericListItemViewModel {
  using GetMoreType = GetMoreSourceType;

  GetMoreGenericListItemViewModel(GetMoreSourceType type, std::optional<std::string> customTitle = {},
                                  engine::SpriteRef customSprite = {}, GetMorePayload payload = {});

  GetMoreSourceType type;
  // Empty for the kind's own picture.
  engine::SpriteRef sprite;
  std::string title;
  GetMorePayload meta;
};

}  // namespace velmora
