/*
 * Decides how a stage button looks for the player's progress and hands the single current-stage
 * marker from button to button. The button that shows the marker and the marker's parent are
 * recorded separately, so taking and dropping work in either order.
 */
#include "frontend/StageButtonLook.h"

#include "frontend/StageButton.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace stagelook {
namespace {
const engine::Color kLockedOutline{0.34f, 0.34f, 0.34f, 1};
const engine::Color kLockedShadow{0.56f, 0.56f, 0.46f, 1};
const engine::Color kOpenOutline{0.11f, 0.35f, 0, 1};
const engine::Color kOpenShadow{0.66f, 0.66f, 0.48f, 1};
}  // namespace

// With present level 7, stages up to 7 are cleared, 8 is current and 9 onwards are locked.
State StateOf(int stage, int presentLevel) {
    if (stage > presentLevel + 1) return State::Locked;
    return stage == presentLevel + 1 ? State::Current : State::Cleared;
}

// The previous holder is not told and still points at the marker; DropMarker sorts that out when
// that button is next updated.
void TakeMarker(StageButton& button, engine::GameObject* marker) {
    if (!marker) return;
    marker->transform()->SetParent(button.transform(), false);
    marker->transform()->SetAsFirstSibling();
    if (auto* rt = engine::ui::RectOf(marker->transform())) {
        // Both anchors sit at the button's centre, so the zero offset holds for any button size.
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetAnchoredPosition({0, 0});
    }
    marker->SetActive(true);
    button.SetTint(marker);
}

void DropMarker(StageButton& button, engine::Transform* home) {
    engine::GameObject* marker = button.GetTint();
    if (!marker) return;
    // The marker may have moved on to another button already.
    if (marker->transform()->parent() == button.transform()) {
        // Only the button that is still the parent may send the marker home and hide it; otherwise
        // a late drop would take it from the new current stage.
        marker->transform()->SetParent(home, false);
        marker->SetActive(false);
    }
    button.SetTint(nullptr);
}

void Colour(StageButton& button, State state) {
    const bool locked = state == State::Locked;
    if (auto* o = button.GetOutline()) o->effectColor = locked ? kLockedOutline : kOpenOutline;
    // An outline is a shadow too; colour the plain shadow only when it is a separate effect.
    if (auto* s = button.GetShadow(); s && static_cast<void*>(s) != static_cast<void*>(button.GetOutline()))
        s->effectColor = locked ? kLockedShadow : kOpenShadow;
}

}  // namespace stagelook

#include "core/SpriteContainer.h"

// Null when the scene has no object of that name or the object lacks the component. Each call
// searches again, as nothing is cached.
SpriteContainer* stagelook::FindSpriteContainer() {
    engine::GameObject* holder = engine::GameObject::Find("SpriteContainer");
    return holder ? holder->GetComponent<SpriteContainer>() : nullptr;
}
