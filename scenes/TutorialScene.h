#pragma once
// The game scene's guided tutorial: the dark screen, the guide with its text box, the pointing hand and the
// skip button, handed to the stage as its tutorial controller.

class PopupList;
class TutorialController;

namespace scenes {

struct GameBoardScene;

// Adds the tutorial to a game scene whose stage and camera exist; its object stays inactive until a
// tutorial starts.
TutorialController* AddTutorial(GameBoardScene& s);
// The help popups' templates and the showcases: "Showcase_Tutorial" (stage 1 with its tutorial running),
// "Showcase_MiniTutorial" and "Showcase_TutorialBook".
void RegisterTutorialScenes();
void RegisterTutorialPopups();
// Every mini-tutorial number opens the one mini-tutorial template, which holds every picture.
void FillMiniTutorials(PopupList& list);

}  // namespace scenes
