#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ownership/ref.h"
#include "game/data/enums/object_rarity.h"

namespace velmora {

struct CharacterBaseData;
struct CharacterData;
struct OfferData;
struct PlayerReward;

// Rolls the contents of the offers made for each player: three artifacts packs and three hero orb packs. Every roll
// draws from the game's random source, so two rolls of one id differ.
namespace OffersGenerator {

using Heroes = std::vector<Ref<CharacterBaseData>>;

// Null, with an error, for an id of neither kind.
Ref<OfferData> GenerateOfferWithID(const std::vector<Ref<CharacterData>>& characters, const std::string& bundleId);
// `offerNumber` 1 to 3: rare, epic and legendary.
Ref<OfferData> GetRandomArtifactsOffer(Ref<OfferData> offer, int32_t offerNumber);
// A copy of the authored record of the same id, with orbs for the player's heroes.
Ref<OfferData> GetRandomOrbsOffer(const OfferData& offer, const std::vector<Ref<CharacterData>>& existingCharacters);
void AddRandomOrbRewards(OfferData& offer, const std::vector<Ref<CharacterData>>& existingCharacters);
// Six artifacts of the number's rarity, no two of one type.
std::vector<Ref<PlayerReward>> ChooseArtifacts(int32_t offerNumber);
ObjectRarity GetRarityForOfferNumber(int32_t offerNumber);
// 1, 3 and 5.
int32_t ArtifactOfferNumberToOfferTier(int32_t artifactOfferNumber);
std::string BackgroundForArtifactOfferByOfferNumber(int32_t offerNumber);

// Heroes that may be sold: buyable, not kept out of offers, not already in the offer, real heroes of that rarity.
Heroes GetFilteredCharactersForPurchase(const Heroes& fromCharacters, ObjectRarity rarity,
                                        const std::vector<int32_t>& existingCharacterRewardIds);
// -1 when none passes.
int32_t GetRandomCharacterBaseId(const Heroes& fromCharacters, ObjectRarity rarity,
                                 const std::vector<int32_t>& existingCharacterRewardIds);
Ref<PlayerReward> ChooseCharacter(ObjectRarity rarity, int32_t rank, int32_t level,
                                  const std::vector<int32_t>& existingCharacterRewardIds);
// `existingArtifactIds` may be null: nothing is avoided then.
Ref<PlayerReward> ChooseRandomArtifact(ObjectRarity rarity, const std::vector<int32_t>* existingArtifactIds);
Ref<PlayerReward> ChooseRandomHeroOrb(ObjectRarity rarity, int32_t amount,
                                      const std::vector<int32_t>& existingCharacterRewardIds);
// One entry per saved hero: a hero owned twice is listed twice.
Heroes ConvertCharacterDataToBaseData(const std::vector<Ref<CharacterData>>& characters);

}  // namespace OffersGenerator

}  // namespace velmora
