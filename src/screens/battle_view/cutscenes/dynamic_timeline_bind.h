#pragma once

#include "engine/view.h"

namespace velmora {

class Character;
class IPlayerViewingContextManager;
class Player;
struct CutsceneMessage;
namespace engine {
class Timeline;
}

// Puts one of the player's own heroes, or a fixed hero, into a track of a cutscene's timeline, so that the cutscene
// shows the player's party.
class DynamicTimelineBind : public Component {
 public:
  void Bind(Binder& b) override;

  // The hero that the settings name, or none.
  Ref<Character> GetCharacterToLoad();
  void BindTimelineToHero(const Ref<Character>& hero);
  // The message's player, or else one made from the development player record.
  Ref<Player> GetPlayer();
  static Ref<Character> GetCharacterWithPreferredSerialId(const Player& player, int32_t serialId);
  Ref<Character> GetCharacterUsingPartyNumber(const Player& player) const {
    return HeroAtPartyNumber(player, partyNumber);
  }
  // Past the party's end the heroes outside it count on, in roster order; none beyond them.
  static Ref<Character> HeroAtPartyNumber(const Player& player, int32_t partyNumber);
  const Weak<SceneObject>& DynamicAvatar() const { return dynamicAvatar; }

 protected:
  void OnInjected() override;
  void OnDestroyed() override;

 private:
  Weak<SceneObject> dynamicAvatar;
  Weak<engine::Timeline> timeline;
  int32_t trackNumber = 0;
  int32_t partyNumber = -1;
  int32_t preCharID = -1;
  int32_t preferredCharacterSerialId = -1;
  bool isMining = false;
  Ref<Player> madePlayer;

  Inject<CutsceneMessage> intraSceneMessage;
  Inject<IPlayerViewingContextManager> viewingContexts;
  bool pushedContext = false;
};

}  // namespace velmora
