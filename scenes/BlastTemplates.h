#pragma once
// The colour-bomb effect templates of the game scene: the bolt frame on the bomb ("RainbowAnim"), one bolt
// ("Rainbow_LineRenderer"), its hit spark, the sparkling trail along a bolt ("RainbowLine"), the pair of
// colour bombs that meet and burst ("Rainbow_Rainbow"), and the animator controllers they play.
#include <string>
#include <utility>
#include <vector>

namespace scenes {

// Registers the templates and their controllers; safe to call more than once.
void RegisterBlastTemplates();
// The templates the scene's pool lists (under its effect parent), with the copies built ahead.
std::vector<std::pair<std::string, int>> BlastPoolTemplates();

}  // namespace scenes
