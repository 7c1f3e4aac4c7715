#pragma once
// The scenes the front end moves between, by the names their builders are registered under.

namespace scenenames {
inline constexpr const char* kLoadScene = "LoadScene";
inline constexpr const char* kMainScene = "MainScene";
inline constexpr const char* kGameScene = "GameScene";
inline constexpr const char* kEditorScene = "PC_EditorScene";
inline constexpr const char* kEditorStageSelectScene = "EditorStageSelectScene";
}  // namespace scenenames
