#pragma once
// Colours, sizes and picture names shared by the loader, the map and the tip screen.
#include "platform/math/Color.h"
#include "platform/math/Vector.h"

namespace scenes::front {

inline const engine::Color kNight = engine::Color::Hex(0x1A1446);
inline const engine::Color kInk = engine::Color::Hex(0x2B2D42);
inline const engine::Color kCream = engine::Color::Hex(0xFFF4DC);
inline const engine::Color kWoodInk = engine::Color::Hex(0x4E2A0C);
inline constexpr const char* kTerms = "Terms/Frontend";

// Loads the sprite manifest and the front end's term table once per run, and shows the texts in the
// system language until the saved one is known.
void LoadFrontResources();

// Makes the run-long object with the saved state and the data container when there is none yet; with
// load (a scene opened directly, without the loader) they also load as soon as they are awake.
void EnsureKeptServices(bool load);

}  // namespace scenes::front
