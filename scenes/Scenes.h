#pragma once
// The authored scenes: every builder and template the game asks for by name.

namespace scenes {

inline constexpr const char* kFirstScene = "FirstScene";

// Registers every scene builder and template; safe to call more than once.
void RegisterAll();

}  // namespace scenes
