/*
 * Builds the text keys for story parties; GetStoryKey turns Story episode 0 into 1, so both give
 * `StagesSagaParty|Story|1`, while StoryKey takes the number as given.
 */
#include "game/progress/saga/player_party_key_provider.h"
#include "core/text/format.h"

namespace velmora {

std::string PlayerPartyKeyProvider::StoryKey(EpisodeType episodeType, int32_t episodeNumber) {
  return Format("{0}|{1}|{2}", SAGA_PARTY_TYPE_STAGES_KEY, EnumName(episodeType), episodeNumber);
}

std::string PlayerPartyKeyProvider::GetStoryKey(EpisodeType episodeType, int32_t episodeNumber) {
  const bool isPrologue = episodeType == EpisodeType::Story && episodeNumber == 0;
  return StoryKey(episodeType, isPrologue ? 1 : episodeNumber);
}

}  // namespace velmora
