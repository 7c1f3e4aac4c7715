#pragma once

namespace scenes {

// The map's reward corner: the player's gold at the top, the roulette button beneath it and the daily gift's
// button while today's gift is still to take.
void AddMapRewards();

}  // namespace scenes
