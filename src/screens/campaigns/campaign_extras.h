#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/text/enum.h"
#include "engine/view.h"

namespace velmora {

class Campaign;
class Character;
struct CampaignMapHexData;
struct RandomAreaSpecialLevel;

VELMORA_ENUM(CampaignExtraType, Goal = 0, Hero = 1, Orb = 2, Reward = 3, Party = 4, SpecialLevel = 5, Label = 6,
             Loading = 7);

// The picture of what a hex holds: a hero's orb, or the structure of a special level.
class CampaignExtraRewardLoader : public Component {
 public:
  void Bind(Binder& b) override;
  void Show(const std::string& address);
  std::string Shown() const;

 private:
  Weak<Image> reward;
};

// A hero who stands on a hex; the boss's mark when the hero leads the enemies there.
class CampaignExtraCharLoader : public Component {
 public:
  static constexpr float HERO_SCALE = 44;

  void Bind(Binder& b) override;
  void Load(int32_t heroId, bool isBoss);
  int32_t HeroId() const { return heroId; }

 private:
  Weak<SceneObject> Boss;
  TemplateRef heroTemplate;
  Weak<SceneObject> hero;
  int32_t heroId = 0;
};

// What stands on the hexes of a campaign's map besides their tiles: the goal's flag, a party, its owner's name, the
// mark of a party still on its way, a special level's structure, the orbs or the hero that the goal holds, and the
// feedback of a hex that cannot be entered.
class CampaignExtras : public Component {
 public:
  using Types = CampaignExtraType;
  // A hex's own extras, by kind.
  using Extras = std::map<Types, Weak<SceneObject>>;
  static constexpr float BLOCKED_SECONDS = 1;
  // A hero's figure on a hex, and how far apart a party's heroes stand.
  static constexpr float PARTY_HERO_SCALE = 30;
  static constexpr float PARTY_SPACING = 26;

  void Bind(Binder& b) override;

  // The hex's object of the kind, made on first use and shown again after.
  Weak<SceneObject> InitExtra(Extras& extras, Vector2 position, Types type);
  static void DestroyExtra(Extras& extras, Types type);
  static void ClearExtras(Extras& extras);

  void LoadGoal(Extras& extras, Vector2 position) { InitExtra(extras, position, Types::Goal); }
  // The heroes, by their kinds, side by side on the hex.
  void LoadParty(Extras& extras, Vector2 position, const std::vector<int32_t>& heroIds);
  // The orbs of a hero whom the player has, shown by the orb's picture.
  void LoadOrb(Extras& extras, Vector2 position, const Character& hero);
  // A hero to be found, standing on the hex.
  void LoadHero(Extras& extras, Vector2 position, int32_t heroId, bool isBoss);
  // The structure that a special level puts on its stage, at its level.
  void LoadSpecialLevel(Extras& extras, Vector2 position, const RandomAreaSpecialLevel& level);
  // What a hex that can still be played shows of itself: a special level's structure, or nothing for a level with a
  // special hero. True when the hex's own reward is to be drawn instead.
  bool LoadFromCampaign(const velmora::Campaign& campaign, const CampaignMapHexData& hex, Extras& extras,
                        Vector2 position);
  void LoadLoadingIndicator(Extras& extras, Vector2 position) { InitExtra(extras, position, Types::Loading); }
  static void DestroyLoadingIndicator(Extras& extras) { DestroyExtra(extras, Types::Loading); }
  // An empty text hides the label, which stays for later.
  void LoadLabel(Extras& extras, Vector2 position, const std::string& text);
  void LoadBlocked(Vector2 position);

 private:
  std::vector<TemplateRef> templates;
  TemplateRef blockedTemplate;
  TemplateRef heroTemplate;
  // Where the players' names go: over the clouds of the hexes around, which the name runs into.
  Weak<SceneObject> labelsRoot;
};

}  // namespace velmora
