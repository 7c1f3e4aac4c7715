#pragma once

namespace scenes {

// The map's reward corner: the player's gold at the top and the roulette button beneath it.
void AddMapRewards();

}  // namespace scenes
