#pragma once

namespace scenes {

// The coin-reward animation ("GetCoin") and the reward popups' templates and controllers.
void RegisterRewardTemplates();

}  // namespace scenes
