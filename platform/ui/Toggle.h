#pragma once
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class ToggleGroup;

// An on/off switch; its graphic (the check mark) shows while it is on. In a group, at most one is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    UiEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes. In a group that does not allow switching off,
    // the last toggle on stays on.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    Graphic* graphic() const { return graphic_.get(); }
    void SetGraphic(Graphic* g);
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* g);

    void OnPointerClick(PointerEventData& e) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = false;
    Ptr<Graphic> graphic_;
    Ptr<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    // The toggles on, in the order they joined.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    void SetAllTogglesOff(bool notify = true);
    const std::vector<Ptr<Toggle>>& toggles() const { return toggles_; }

    // With switching off disallowed, one toggle is on once the group starts (the first, when none is).
    void Start() override;

private:
    friend class Toggle;
    void RegisterToggle(Toggle* t);
    void UnregisterToggle(Toggle* t);
    void NotifyToggleOn(Toggle* t, bool notify);
    void EnsureValidState();

    std::vector<Ptr<Toggle>> toggles_;
};

}  // namespace engine::ui
