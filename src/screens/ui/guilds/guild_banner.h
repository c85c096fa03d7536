#pragma once

#include "engine/view.h"
#include "game/guilds/records/guild_banner_data.h"

namespace velmora {

// The pieces that guild banners are made of, as the sprite store lists them. A banner keeps only the values, so they
// never change meaning; a value that no entry has gives the first entry.
struct GuildBannerSprites {
  struct Symbol {
    int32_t value = 0;
    // A symbol without a picture draws none.
    SpriteRef sprite;

    void Bind(Binder& b);
  };
  struct Shape {
    int32_t value = 0;
    SpriteRef outlineSprite;
    // The field, in white for the guild's colour.
    SpriteRef colorSprite;

    void Bind(Binder& b);
  };

  // The guild's colour: "#" and the banner's text; transparent black for one that does not read.
  static Color GetColorFromGuildBannerColorString(const std::string& color);

  int GetSymbolIndexByValue(int32_t value, int defaultIndex) const;
  int GetShapeIndexByValue(int32_t value, int defaultIndex) const;
  // Colours that differ by less than rounding are one.
  int GetColorIndexByValue(const Color& color, int defaultIndex) const;
  const Symbol& GetSymbolByValue(int32_t value) const { return symbols.at(GetSymbolIndexByValue(value, 0)); }
  const Shape& GetShapeByValue(int32_t value) const { return shapes.at(GetShapeIndexByValue(value, 0)); }

  void Bind(Binder& b);

  std::vector<Symbol> symbols;
  // The palette that guilds choose from.
  std::vector<Color> colors;
  std::vector<Shape> shapes;
};

// A guild's banner: its shape's outline over its field in the guild's colour, and its symbol.
class GuildBanner : public Component {
 public:
  void Bind(Binder& b) override;
  void DisplayBanner(const GuildBannerData& banner);

 private:
  Weak<Image> shapeImage;
  Weak<Image> colorImage;
  Weak<Image> symbolImage;
};

}  // namespace velmora
