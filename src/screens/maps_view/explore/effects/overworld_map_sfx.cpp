#include "screens/maps_view/explore/effects/overworld_map_sfx.h"

#include "core/async/waits.h"
#include "core/signals/signal_bus.h"
#include "engine/audio/audio.h"
#include "game/maps/explore/explore_signals.h"

namespace velmora {

namespace {

// A piece shorter than this is not played round.
constexpr float SHORTEST_AMBIENCE_SECONDS = 1;

}  // namespace

void OverworldMapSFX::Bind(Binder& b) {
  Component::Bind(b);
  b.Optional("overworldAmbience", overworldAmbience);
  b.Optional("defeatFare", defeatFareClip);
  b.Optional("questStart", questStartClip);
}

void OverworldMapSFX::PlayClip(const std::string& clip) {
  if (!clip.empty()) GetAudio().PlayEffect(clip);
}

// It stops with the map: while a battle is fought, the map is hidden.
void OverworldMapSFX::OnEnabled() {
  if (!overworldAmbience.empty()) StartRoutine(PlayAmbience());
}

Task<> OverworldMapSFX::PlayAmbience() {
  const float length = GetAudio().Length(overworldAmbience);
  if (length < SHORTEST_AMBIENCE_SECONDS) co_return;
  while (true) {
    GetAudio().PlayEffect(overworldAmbience, AMBIENCE_VOLUME);
    co_await WaitSeconds(length);
  }
}

// The stage's first goal is set as the map is shown; each one after it is called.
void OverworldMapSFX::OnStarted() {
  UntilDestroyed().Subscribe<StageStateLoadedSignal>(*signalBus, &OverworldMapSFX::OnStageStateLoaded);
}

void OverworldMapSFX::OnStageStateLoaded(const StageStateLoadedSignal&) { PlayClip(questStartClip); }

}  // namespace velmora
