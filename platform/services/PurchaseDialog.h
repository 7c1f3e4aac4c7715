#pragma once
// The simulated purchase service's screen: the dialog that asks the player to answer a test purchase, and
// the per-frame step that delivers the service's answers on the game thread. Internal to the service.
#include <string>

namespace engine::purchasing {

enum class PurchaseAnswer;

// What the screen reports back into the service.
struct PurchaseDialogEvents {
    // Once a frame, with the frame's unscaled time.
    static void Step(float dt);
    // The product the dialog should ask about now, or null for none.
    static const std::string* Asking();
    static void Answered(PurchaseAnswer answer);
};

class PurchaseDialog {
public:
    // Makes the screen in the current world when it has none (game thread); false without a world.
    static bool Ensure();
    // Whether the dialog can be shown to a player (a window, not a headless run).
    static bool CanAsk();
};

}  // namespace engine::purchasing
