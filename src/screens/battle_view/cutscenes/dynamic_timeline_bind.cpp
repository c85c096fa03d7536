#include "screens/battle_view/cutscenes/dynamic_timeline_bind.h"

#include "engine/animation/timeline.h"
#include "game/data/data_loader.h"
#include "game/heroes/character.h"
#include "game/heroes/viewing/i_player_viewing_context_manager.h"
#include "game/player/player.h"
#include "game/save/player_data.h"
#include "game/session/scenes/scene_messages.h"
#include "screens/figures/avatar_animation_params.h"
#include "screens/figures/figure_builder.h"
#include "screens/ui/effects/motion_effects.h"

namespace velmora {

void DynamicTimelineBind::Bind(Binder& b) {
  Component::Bind(b);
  b("timeline", timeline);
  b("trackNumber", trackNumber);
  b("partyNumber", partyNumber);
  b("preCharID", preCharID);
  b("preferredCharacterSerialId", preferredCharacterSerialId);
  b("isMining", isMining);
}

void DynamicTimelineBind::OnInjected() {
  if (partyNumber < 0 && preCharID < 0) return;
  // A cutscene may follow a scene that took its context away (the intro's night ends in one): its heroes see the
  // default world, as the player's are seen while the game builds them.
  pushedContext =
      viewingContexts->PushContext(PlayerViewingContext::DEFAULT_HEAL, PlayerViewingContextSource::GameFlowInit);
  const Ref<Character> hero = GetCharacterToLoad();
  if (!hero) {
    Object().SetActive(false);
    return;
  }
  BindTimelineToHero(hero);
}

void DynamicTimelineBind::OnDestroyed() {
  if (pushedContext) viewingContexts->PopContext(PlayerViewingContextSource::GameFlowInit);
}

Ref<Player> DynamicTimelineBind::GetPlayer() {
  if (intraSceneMessage->input && intraSceneMessage->input->player) return intraSceneMessage->input->player;
  if (!madePlayer) madePlayer = MakeRef<Player>(DataLoader::LoadDebugPlayerData());
  return madePlayer;
}

Ref<Character> DynamicTimelineBind::GetCharacterToLoad() {
  const Ref<Player> player = GetPlayer();
  if (preCharID != -1) {
    const bool hasOwnPlayer = intraSceneMessage->input && intraSceneMessage->input->player;
    if (hasOwnPlayer) {
      for (const Ref<Character>& hero : player->AllCharacters()) {
        if (hero && hero->BaseId() == preCharID) return hero;
      }
    }
    return MakeRef<Character>(preCharID, 1, player.Get(), 1, 0);
  }
  if (preferredCharacterSerialId != -1) {
    if (Ref<Character> preferred = GetCharacterWithPreferredSerialId(*player, preferredCharacterSerialId))
      return preferred;
  }
  return GetCharacterUsingPartyNumber(*player);
}

Ref<Character> DynamicTimelineBind::GetCharacterWithPreferredSerialId(const Player& player, int32_t serialId) {
  for (const Ref<Character>& hero : player.AllCharacters()) {
    if (hero && hero->SerialId() == serialId) return hero;
  }
  return nullptr;
}

Ref<Character> DynamicTimelineBind::HeroAtPartyNumber(const Player& player, int32_t partyNumber) {
  std::vector<Ref<Character>> party;
  for (const Ref<Character>& hero : player.Party()) {
    if (hero) party.push_back(hero);
  }
  if (partyNumber < static_cast<int32_t>(party.size())) return party[static_cast<size_t>(partyNumber)];
  int32_t index = partyNumber - static_cast<int32_t>(party.size());
  for (const Ref<Character>& hero : player.AllCharacters()) {
    if (!hero || std::ranges::find(party, hero) != party.end()) continue;
    if (index-- == 0) return hero;
  }
  return nullptr;
}

void DynamicTimelineBind::BindTimelineToHero(const Ref<Character>& hero) {
  const auto avatar = InstantiateFigure(hero->CharClass(), Object());
  dynamicAvatar = &avatar->Object();
  dynamicAvatar->SetLocalPosition({0, 0});
  // Several heroes of one cutscene cross each other: the lower one stands in front.
  dynamicAvatar->Add<SortObjectByY>();
  avatar->SetCharacter(hero);
  avatar->ToggleDefaultEquipment(!isMining);
  avatar->ToggleMiningEquipment(isMining);
  timeline->SetActor(trackNumber, dynamicAvatar);
}

}  // namespace velmora
