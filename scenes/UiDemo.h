#pragma once
// "UiDemo": a developer scene that shows the UI layer at work. A popup with a button over a board of
// colliders, a language toggle group (English and Korean), a scrolling list of 200 rows, an input field and
// a looping animation, every text through the term table "Terms/UiDemo".

namespace scenes {

inline constexpr const char* kUiDemoScene = "UiDemo";

void RegisterUiDemo();

}  // namespace scenes
