/*
 * Keeps a switch's on/off state, shows it through the alpha of a graphic, and lets a group hold
 * its members to one on at a time. Setters and clicks go through Set, which may be refused by the
 * group's rule, then stores the state, has the group turn the others off and raises the event
 * last. Membership follows enabling: a toggle joins its group in OnEnable and leaves in OnDisable
 * or OnDestroy.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

#include "platform/ui/Graphic.h"

namespace engine::ui {

void Toggle::SetGraphic(Graphic* g) {
    graphic_ = g;
    ShowGraphic();
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (auto* old = group_.get()) old->UnregisterToggle(this);
    group_ = g;
    // An inactive toggle only remembers the group and joins it in OnEnable. One that is on when it
    // joins turns the others off.
    if (g && isActiveAndEnabled()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this, true);
    }
}

void Toggle::SetIsOn(bool value) { Set(value, true); }
void Toggle::SetIsOnWithoutNotify(bool value) { Set(value, false); }

void Toggle::Set(bool value, bool notify) {
    // Setting the same value raises no event, which also stops listeners that set each other's
    // toggles from going round for ever.
    if (isOn_ == value) return;
    ToggleGroup* g = group_.get();
    const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
    if (grouped && !value && !g->allowSwitchOff) {
        // Refused: the group needs one on, and this is it.
        bool another = false;
        for (auto& t : g->toggles_) another = another || (t && t.get() != this && t->isOn_);
        if (!another) return;
    }
    // Stored before the group is told, so listeners of the toggles being turned off already see
    // this one on. Their events come before this toggle's own.
    isOn_ = value;
    ShowGraphic();
    if (grouped && value) g->NotifyToggleOn(this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic_.get()) g->tint.a = isOn_ ? 1.f : 0.f;
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
    if (auto* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(this, true);
    }
}

void Toggle::OnDisable() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
    Selectable::OnDisable();
}

void Toggle::OnDestroy() {
    if (auto* g = group_.get()) g->UnregisterToggle(this);
}

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& p : toggles_)
        if (p == t) return;
    // Joining twice has no effect, and entries whose toggle is gone are swept out before the new
    // one goes to the end.
    std::erase_if(toggles_, [](auto& p) { return !p; });
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    std::erase_if(toggles_, [t](auto& p) { return !p || p.raw() == t; });
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    // Listeners called in the loop may enable, disable or regroup toggles and so change toggles_;
    // the copy keeps the iteration valid.
    auto list = toggles_;
    for (auto& p : list)
        if (p && p.get() != on && p->isOn_) {
            p->isOn_ = false;
            p->ShowGraphic();
            if (notify) p->onValueChanged.Invoke(false);
        }
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (auto& p : toggles_)
        if (p && p->isOn_) out.push_back(p.get());
    return out;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](auto& p) { return p && p->isOn_; });
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    const bool old = allowSwitchOff;
    // Lifted for the loop, as Set would otherwise refuse to turn off the last toggle on; the old
    // setting is put back afterwards.
    allowSwitchOff = true;
    auto list = toggles_;
    for (auto& p : list)
        if (p) p->Set(false, notify);
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    std::erase_if(toggles_, [](auto& p) { return !p; });
    auto on = ActiveToggles();
    if (!allowSwitchOff && on.empty() && !toggles_.empty()) {
        toggles_.front()->SetIsOn(true);
        return;
    }
    // Of several on, the one that joined first stays: with A off and B and C on, C is turned off.
    if (on.size() > 1) NotifyToggleOn(on.front(), true);
}

void ToggleGroup::Start() { EnsureValidState(); }

}  // namespace engine::ui
