#pragma once
// The stage editor's scene: the board of the game scene for test plays, under a desktop window's editor
// (the shown screen's cells in the middle, the painting tools on the left, the stage's lists on the right).

namespace scenes {

inline constexpr const char* kEditorSceneName = "PC_EditorScene";
// The editor's window: landscape, for a mouse.
inline constexpr int kEditorWidth = 1280;
inline constexpr int kEditorHeight = 800;

// Registers "PC_EditorScene", its stage list "EditorStageSelectScene" and the editor's marker templates (once).
void RegisterEditorScene();

}  // namespace scenes
