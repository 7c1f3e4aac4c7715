#pragma once

namespace scenes {

inline constexpr const char* kPresentationDemoScene = "PresentationDemo";

// A scene that shows what the presentation layer draws: sprites in sorting order, rotated and scaled,
// masked inside and outside, a line and a trail, a shining material, and a line of text in each script the
// game's languages use. Its shapes can be dragged.
void RegisterPresentationDemo();

}  // namespace scenes
