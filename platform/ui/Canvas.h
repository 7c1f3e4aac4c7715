#pragma once
// The root of a UI tree, drawn over the world in screen pixels. A canvas with no canvas above it takes
// the whole screen; its CanvasScaler decides how many screen pixels one canvas unit is.
#include "platform/core/Behaviour.h"
#include "platform/math/Vector.h"

namespace engine::ui {

class RectTransform;

class Canvas : public Behaviour {
public:
    // Canvases draw and catch the pointer in this order (higher on top), then in the order they were enabled.
    int sortingOrder = 0;
    // A canvas inside another one sorts its subtree by its own sortingOrder only when this is set.
    bool overrideSorting = false;

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // Screen pixels per canvas unit.
    float scaleFactor() const { return scaleFactor_; }
    RectTransform* rectTransform() const;

    // Sizes a root canvas to the screen; the UI system calls it when the screen changes.
    void Refresh();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float scaleFactor_ = 1;
};

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

// Scales a root canvas so that its reference resolution fits the screen.
class CanvasScaler : public Behaviour {
public:
    Vector2 referenceResolution{720, 1280};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between them a blend in log space.
    float matchWidthOrHeight = 0;

    float ScaleFor(Vector2 screen) const;
    void OnEnable() override;
};

}  // namespace engine::ui
