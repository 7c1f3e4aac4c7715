#pragma once
// A one-line text entry. A click focuses it; while focused it takes typed text and editing keys from
// the UI system (which the keyboard backend feeds). Enter or a press elsewhere ends the edit; Escape
// ends it and restores the text it had when the edit began.
#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine::ui {

class Text;

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape };
enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

class InputField : public Selectable, public IPointerClickHandler {
public:
    ContentType contentType = ContentType::Standard;
    // Characters (not bytes); 0 for no limit.
    int characterLimit = 0;
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    Text* textComponent() const { return textComponent_.get(); }
    void SetTextComponent(Text* t);
    // Shown while the text is empty.
    Graphic* placeholder() const { return placeholder_.get(); }
    void SetPlaceholder(Graphic* g);

    const std::string& text() const { return text_; }
    // Filtered by the content type and cut to the limit; raises onValueChanged when it changes.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);

    bool isFocused() const { return focused_; }
    // Caret position in characters.
    int caretPosition() const { return caret_; }
    void ActivateInputField();
    void DeactivateInputField();

    void ProcessText(std::string_view utf8);
    void ProcessKey(EditKey key);

    void OnPointerClick(PointerEventData& e) override;
    void OnDisable() override;
    void Start() override;

private:
    friend class UiSystem;
    void OnFocusLost();
    void Assign(std::string value, bool notify);
    bool Accepts(char32_t c, const std::u32string& cur, int at) const;
    void Insert(std::string_view utf8, bool notify);
    void Replace(std::string_view value, bool notify);
    void ShowText();
    void EndEdit();

    std::string text_;
    std::string original_;
    int caret_ = 0;
    bool focused_ = false;
    Ptr<Text> textComponent_;
    Ptr<Graphic> placeholder_;
};

}  // namespace engine::ui
