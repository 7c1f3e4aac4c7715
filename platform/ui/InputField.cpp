/*
 * Edits one line of text with a caret and reports changes and the end of editing. The text is kept
 * as UTF-8 while the caret counts code points, so each edit decodes, changes and encodes it again.
 * Edits end in Assign, which stores the text, updates the display and raises onValueChanged only
 * for a real change. Focus is shared with the UiSystem: activation claims it, and losing it comes
 * back through OnFocusLost to end the edit.
 */
#include "platform/ui/InputField.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

namespace engine::ui {
namespace {
// Decodes UTF-8, dropping malformed bytes.
std::u32string decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte tells the length, with 0 for a byte that cannot start a character. For C3
        // A9, n is 2 and the bits 3 and 29 (hex) join to E9.
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + size_t(n) > s.size()) {
            ++i;
            continue;
        }
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k < n; ++k) {
            unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((d >> 6) != 2) ok = false;
            cp = (cp << 6) | (d & 0x3F);
        }
        if (ok && !(cp >= 0xD800 && cp <= 0xDFFF) && cp <= 0x10FFFF) out.push_back(cp);
        // After a bad sequence only one byte is skipped, so a valid character right behind the
        // broken lead byte is still read.
        i += ok ? size_t(n) : 1;
    }
    return out;
}

std::string encode(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}
}  // namespace

void InputField::SetTextComponent(Text* t) {
    textComponent_ = t;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* g) {
    placeholder_ = g;
    ShowText();
}

// Judges one character against the text so far and the place it would go. The limit counts code
// points, not bytes, and zero or less means no limit.
bool InputField::Accepts(char32_t c, const std::u32string& cur, int at) const {
    if (c < 0x20 || c == 0x7F) return false;  // control characters never enter a one-line field
    if (characterLimit > 0 && int(cur.size()) >= characterLimit) return false;
    switch (contentType) {
        case ContentType::Standard: return true;
        case ContentType::IntegerNumber: return (c >= '0' && c <= '9') || (c == '-' && at == 0);
        case ContentType::DecimalNumber:
            return (c >= '0' && c <= '9') || (c == '-' && at == 0) ||
                   (c == '.' && cur.find(U'.') == std::u32string::npos);
        case ContentType::Alphanumeric:
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    }
    return false;
}

void InputField::Assign(std::string value, bool notify) {
    if (value == text_) {
        ShowText();
        return;
    }
    text_ = std::move(value);
    // Insert and the erasing keys use the caret as an offset into the decoded text, so it must not
    // stay beyond a shorter text's end.
    caret_ = std::min(caret_, int(decode(text_).size()));
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Insert(std::string_view utf8, bool notify) {
    std::u32string cur = decode(text_);
    bool changed = false;
    // Each accepted character joins cur before the next is judged, so the limit and the single
    // point also hold within one paste: "1.2.3" in an empty decimal field becomes "1.23". The
    // whole paste raises at most one event.
    for (char32_t c : decode(utf8)) {
        if (!Accepts(c, cur, caret_)) continue;
        cur.insert(cur.begin() + caret_, c);
        ++caret_;
        changed = true;
    }
    if (changed) Assign(encode(cur), notify);
}

void InputField::SetText(std::string_view value) { Replace(value, true); }
void InputField::SetTextWithoutNotify(std::string_view value) { Replace(value, false); }

// Filters the value as if typed into an empty field, without events, then puts the old text back
// so that Assign can tell whether anything changed. A value refused entirely leaves the field
// empty.
void InputField::Replace(std::string_view value, bool notify) {
    std::string old = std::move(text_);
    text_.clear();
    caret_ = 0;
    Insert(value, false);
    std::string fresh = std::move(text_);
    text_ = std::move(old);
    const int caret = caret_;
    Assign(std::move(fresh), notify);
    caret_ = caret;
}

void InputField::ProcessText(std::string_view utf8) {
    if (focused_ && IsInteractable()) Insert(utf8, true);
}

void InputField::ProcessKey(EditKey key) {
    if (!focused_) return;
    std::u32string cur = decode(text_);
    const int n = int(cur.size());
    switch (key) {
        case EditKey::Backspace:
            if (caret_ > 0) {
                cur.erase(cur.begin() + caret_ - 1);
                // Must come before Assign, which clamps the caret: at the end of "abc" it goes
                // from 3 to 2 and stays, while the other order would clamp to 2 and then step to
                // 1.
                --caret_;
                Assign(encode(cur), true);
            }
            break;
        case EditKey::Delete:
            if (caret_ < n) {
                cur.erase(cur.begin() + caret_);
                Assign(encode(cur), true);
            }
            break;
        case EditKey::Left: caret_ = std::max(0, caret_ - 1); break;
        case EditKey::Right: caret_ = std::min(n, caret_ + 1); break;
        case EditKey::Home: caret_ = 0; break;
        case EditKey::End: caret_ = n; break;
        case EditKey::Enter: DeactivateInputField(); break;
        case EditKey::Escape:
            // Restores the text from activation, with a change event only if it differs; onEndEdit
            // then carries the restored text.
            Assign(original_, true);
            DeactivateInputField();
            break;
    }
}

void InputField::ActivateInputField() {
    // A second activation returns here, so original_ keeps the text from the start of the edit.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    original_ = text_;
    caret_ = int(decode(text_).size());
    UiSystem::Of(gameObject()->world()).SetFocus(this);
    ShowText();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    UiSystem& ui = UiSystem::Of(gameObject()->world());
    // If the UiSystem still holds this field, clearing the focus ends the edit through
    // OnFocusLost; otherwise it is ended directly.
    if (ui.focused() == this) {
        ui.SetFocus(nullptr);  // calls OnFocusLost
        return;
    }
    EndEdit();
}

void InputField::OnFocusLost() { EndEdit(); }

void InputField::EndEdit() {
    if (!focused_) return;
    // Cleared before the event, so onEndEdit is raised once per edit and a listener that
    // deactivates the field again has no effect.
    focused_ = false;
    ShowText();
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerClick(PointerEventData& e) {
    if (e.button != 0) return;
    ActivateInputField();
}

void InputField::OnDisable() {
    // Disabling in mid-edit gives up the focus and still raises onEndEdit, before the base class
    // does its part.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Start() { ShowText(); }

// Either component may be absent; the placeholder shows only while the text is empty, even when
// the field has focus.
void InputField::ShowText() {
    if (Text* t = textComponent_.get()) t->text = text_;
    if (Graphic* p = placeholder_.get()) p->SetEnabled(text_.empty());
}

}  // namespace engine::ui
