#pragma once

#include <cstdint>

#include "core/collections/ordered_map.h"
#include "engine/view.h"
#include "game/data/summons/summon_config_data.h"

namespace velmora {

class ILocalPlayerProvider;
class IPlayerSummonManager;

// Opens the chat.
class ChatBubble : public Component {
 public:
  void Bind(Binder& b) override { b("button", button); }

 protected:
  void OnEnabled() override;

 private:
  void OnClick();

  Weak<Button> button;
};

// The summons bubble: how many summons the player can afford now, and a ribbon while one is free.
class RecruitBubble : public Component {
 public:
  void Bind(Binder& b) override;
  void ActionButtonTapped();
  void Refresh();
  // Summons paid in one currency count once, with the best of them; each free one counts as well.
  int32_t CountMaxPossibleSummons();

 protected:
  void OnEnabled() override;

 private:
  Weak<Text> actionTitle;
  Weak<Text> tokensCount;
  Weak<SceneObject> tokensNotification;
  Weak<SceneObject> extraTitleContainer;
  OrderedMap<SummonCurrency, int32_t> maxSummonsPerCurrency;
  Inject<ILocalPlayerProvider> localPlayerProvider;
  Inject<IPlayerSummonManager> summonManager;
};

}  // namespace velmora
