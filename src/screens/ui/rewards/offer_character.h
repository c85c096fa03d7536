#pragma once

#include <functional>
#include <string>

#include "core/di/inject.h"
#include "core/ownership/ref.h"
#include "engine/view.h"
#include "screens/ui/announcements/event_announcement_parts.h"

namespace velmora {

class ArtifactStars;
class IPlayerViewingContextManager;
class Character;
class CharacterStars;
class QuestCharLoader;
class RarityLabel;
class TooltipHandler;
struct PlayerReward;

// One reward of an offer: a hero standing on its shadow with its rarity and stars, an artifact on the colour of its
// rarity, or an icon with its amount and a word on a tap; with no reward, the "+ More" that stands for the rest.
class OfferCharacter : public Component, public IEventRewardCell {
 public:
  static constexpr char MORE_TEXT[] = "+ More";
  static constexpr char COLLECTED_TEXT[] = "Collected";
  static constexpr float ICON_Y = 8;

  void Bind(Binder& b) override;
  // An empty reward is the "+ More" cell.
  void Init(Ref<PlayerReward> reward, bool setupMask, bool hideStars) override;
  void Init(Ref<Character> character, bool setupMask, bool hideStars);
  void InitWithAndMore(bool setupMask) { Init(Ref<PlayerReward>{}, setupMask, false); }
  // Kept for a figure made later, and given at once to one on show.
  void SetCharacterScale(int32_t scale);
  void MarkAsCollected();
  void HideRarityAndTitle();
  void CellPressed();
  void DisplayTooltip(const std::string& text);

  const Ref<PlayerReward>& Reward() const { return reward; }
  const Weak<SceneObject>& Figure() const { return charVisuals; }
  const std::string& Description() const;
  // The words that a tap on a reward shows: its amount in yellow and what it is.
  static std::string TooltipText(const PlayerReward& reward);

  std::function<void(const Ref<PlayerReward>&)> onRewardPressed;

 private:
  void PrepareForReuse();
  void SetupWithReward();
  void SetupArtifact();

  // A hero is drawn, and a tap answered, as the player's own heroes are seen, whatever screen lies under the cell.
  Inject<IPlayerViewingContextManager> viewingContexts;
  Weak<Text> rewardDescription, title, subtitle;
  Weak<SceneObject> figureHolder;
  Weak<SceneObject> charVisuals;
  Weak<Image> rewardSprite, rewardIconBG, shadow, collectedCheckmark;
  Weak<ArtifactStars> artifactStars;
  Weak<CharacterStars> heroStars;
  Weak<RarityLabel> rarityLabel;
  Weak<TooltipHandler> tooltipHandler;
  Ref<PlayerReward> reward;
  Ref<Character> character;
  float defaultScale = 1;
  float skinScale = 1.5f;
  int32_t characterScale = 125;
};

}  // namespace velmora
