#pragma once

namespace scenes {

// The tip screen of a scene change ("Popup_LoadingTutorial") and the advert spinner ("Popup_Loading").
void RegisterFrontPopups();

}  // namespace scenes
