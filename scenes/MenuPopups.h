#pragma once
// The menu popups' templates (settings, language, exit question, pause, cloud-save messages), the map's
// settings button and the stage's pause button.

namespace scenes {

// Registers the templates and their controller once; later calls keep them.
void RegisterMenuPopups();
// A settings button in the map's top corner, opening the settings through the scene's popup host.
void AddMapMenuButton();
// A pause button in the stage's top corner, opening the pause popup through the scene's popup host.
void AddPauseButton();

}  // namespace scenes
