#pragma once
// The info popups' templates (rate us, more games, the two consent forms, the day's present), the map's
// social-page and more-games buttons with the stand-alone sound switches, and the consent asked on a
// first start.

class PopupManager;

namespace scenes {

// Registers the templates and their controller once; later calls keep them.
void RegisterInfoPopups();
// The map's corner buttons of this family and, on a cold start, the consent form the player still owes.
void AddMapInfoButtons(PopupManager* host);

}  // namespace scenes
