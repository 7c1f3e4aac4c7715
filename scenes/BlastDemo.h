#pragma once
// "BlastDemo": a developer scene that plays a stage and, whenever the player's turn comes, uses a booster
// the way a player would: the cross on a rhombus (a big cross), a hammer on a rocket, the colour
// booster on a plain block. Each start is logged with its frame, for screenshots of the blasts.

namespace scenes {

inline constexpr const char* kBlastDemoScene = "BlastDemo";

void RegisterBlastDemo();

}  // namespace scenes
