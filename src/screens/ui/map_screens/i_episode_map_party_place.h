#pragma once

namespace velmora {

// Where the party stands on the episode map, which the map's view tells a lesson that waits for the party's walk:
// it finds the view on the scene so. Nowhere while the party walks.
class IEpisodeMapPartyPlace {
 public:
  virtual ~IEpisodeMapPartyPlace() = default;
  virtual bool PartyStandsOnStage() const = 0;
  virtual bool PartyStandsOnBreadcrumb() const = 0;
};

}  // namespace velmora
