#pragma once

namespace scenes {

// Scenes that open one reward popup over the map or a stage, to be looked at ("Showcase_Shop", ...).
void RegisterRewardShowcases();

}  // namespace scenes
