#pragma once
// The game scene's guided tutorial: the dark screen, the guide with its text box, the pointing hand and the
// skip button, handed to the stage as its tutorial controller.

class TutorialController;

namespace scenes {

struct GameBoardScene;

// Adds the tutorial to a game scene whose stage and camera exist; its object stays inactive until a
// tutorial starts.
TutorialController* AddTutorial(GameBoardScene& s);
// "Showcase_Tutorial": stage 1 (or the stage chosen) with its tutorial running.
void RegisterTutorialScenes();

}  // namespace scenes
