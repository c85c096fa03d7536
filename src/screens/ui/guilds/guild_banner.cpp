/*
 * Turns the values stored in a guild's banner into sprites and a colour, and puts them on three
 * images. The index lookups search the lists bound from data and give a position, or the caller's
 * default when nothing matches. DisplayBanner reads the shared sprite store, looks up symbol and
 * shape with default 0, and parses the colour text directly, without going through the palette.
 */
#include "screens/ui/guilds/guild_banner.h"

#include <algorithm>

#include "screens/ui/tables/prefabe_store_manager.h"

namespace velmora {
namespace {

// Linear search on the entry's `value`; the first match wins if two entries share one. With values
// 10, 20, 30, a search for 20 gives 1 and a search for 99 gives defaultIndex. The default comes
// back as given, unchecked against the list's size.
template <class Entry>
int IndexOf(const std::vector<Entry>& entries, int32_t value, int defaultIndex) {
  const auto found = std::ranges::find(entries, value, &Entry::value);
  return found == entries.end() ? defaultIndex : static_cast<int>(found - entries.begin());
}

}  // namespace

void GuildBannerSprites::Symbol::Bind(Binder& b) {
  b("value", value);
  b.Optional("sprite", sprite);
}

void GuildBannerSprites::Shape::Bind(Binder& b) {
  b("value", value);
  b("outlineSprite", outlineSprite);
  b("colorSprite", colorSprite);
}

void GuildBannerSprites::Bind(Binder& b) {
  b("symbols", symbols);
  b("colors", colors);
  b("shapes", shapes);
}

Color GuildBannerSprites::GetColorFromGuildBannerColorString(const std::string& color) {
  return Color::Parse("#" + color).value_or(Color{});
}

int GuildBannerSprites::GetSymbolIndexByValue(int32_t value, int defaultIndex) const {
  return IndexOf(symbols, value, defaultIndex);
}

int GuildBannerSprites::GetShapeIndexByValue(int32_t value, int defaultIndex) const {
  return IndexOf(shapes, value, defaultIndex);
}

int GuildBannerSprites::GetColorIndexByValue(const Color& color, int defaultIndex) const {
  // Compares the squared distance over all four channels, so alpha counts too. One channel off by
  // 0.000001 gives 1e-12 and matches; one step of an 8-bit channel, 1/255, gives about 1.5e-5 and
  // does not.
  const auto near = [&](const Color& other) {
    const auto square = [](float a, float b) { return (a - b) * (a - b); };
    return square(color.r, other.r) + square(color.g, other.g) + square(color.b, other.b) + square(color.a, other.a) <
           1e-10f;
  };
  const auto found = std::ranges::find_if(colors, near);
  return found == colors.end() ? defaultIndex : static_cast<int>(found - colors.begin());
}

void GuildBanner::Bind(Binder& b) {
  Component::Bind(b);
  b("shapeImage", shapeImage);
  b("colorImage", colorImage);
  b("symbolImage", symbolImage);
}

void GuildBanner::DisplayBanner(const GuildBannerData& banner) {
  const GuildBannerSprites& sprites = PrefabeStoreManager::Instance().guildBannerSprites;
  const GuildBannerSprites::Symbol& symbol = sprites.GetSymbolByValue(banner.symbol);
  const GuildBannerSprites::Shape& shape = sprites.GetShapeByValue(banner.shape);
  symbolImage->SetSprite(symbol.sprite);
  shapeImage->SetSprite(shape.outlineSprite);
  colorImage->SetSprite(shape.colorSprite);
  colorImage->SetColor(GuildBannerSprites::GetColorFromGuildBannerColorString(banner.color));
  // Set on each call, in both directions, so an image hidden for one banner comes back for the
  // next that has a symbol sprite.
  symbolImage->Object().SetActive(static_cast<bool>(symbol.sprite));
}

}  // namespace velmora
