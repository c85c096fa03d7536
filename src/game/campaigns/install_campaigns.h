#pragma once

namespace velmora {

class Container;

// Campaigns and expeditions.
void InstallCampaigns(Container& container);

}  // namespace velmora
