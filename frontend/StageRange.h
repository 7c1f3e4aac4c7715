#pragma once
// The stages the map may offer: from 1 to the last stage that has a stage file, never beyond the game's
// stage count.

namespace stagerange {

// The highest stage number the lists number a button with. Counts the stage files once per resources
// folder; the game's stage count bounds it.
int LastStage();
// n held within 1 .. LastStage().
int Clamp(int n);
// The next stage to play for a saved highest cleared stage, never beyond the last one.
int NextStage(int presentLevel);

}  // namespace stagerange
