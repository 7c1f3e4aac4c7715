#pragma once

namespace scenes {

// The star chest's template ("Popup_StarChestOpen"): the chest, its reveal and the animation hooks that drive it.
void RegisterStarChestTemplates();

}  // namespace scenes
