#pragma once

namespace scenes {

// The daily roulette's template ("Popup_Roulette") with its wheel, won-item display and animations.
void RegisterRouletteTemplates();

}  // namespace scenes
