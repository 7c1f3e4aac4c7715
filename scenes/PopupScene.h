#pragma once
// The popups of the scenes: their templates and animator controllers, the run-long template list and the
// per-scene popup host.
#include <functional>
#include <string>

class PopupList;
class PopupManager;

namespace scenes {

// Registers every popup template and controller (once; later calls keep them).
void RegisterPopupTemplates();

// Scenes "Showcase_<popup>" (Ceremony, Ceremony2, MissionClear, MissionFail, BuyMoves, BuyBooster, UseBooster, Combo,
// MissionGuide): a stage with that popup opened over it, to look at.
void RegisterPopupShowcases();
// A scene named name: the base scene with a popup that open makes over it a moment after it starts.
void RegisterShowcase(const std::string& name, std::function<void(PopupManager&)> open,
                      const std::string& base = "GameScene");

// Points every entry of the list at the template of the same name, when one is registered.
void FillPopupList(PopupList& list);

// The scene's popup host (with its face to the match, StagePopups) on an interface canvas above everything else, with the run-long template list
// made when no live one exists. backKeyPop names the list entry the back key opens with no popup open
// ("Popup_GamePause" in a stage, "Pop_GameExit" on the map), or nothing.
PopupManager* AddPopupHost(const std::string& backKeyPop = "");

}  // namespace scenes
