#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <string>
#include <string_view>

namespace engine {

// A one-line (or multi-line) text box. A click focuses it; while focused it takes typed text
// through ProcessTextInput and editing keys through ProcessKey, which the input layer calls
// for the event system's selected object each frame. The text is shown by textComponent
// (as asterisks for passwords and PINs), the placeholder while the text is empty.
class InputField : public Selectable, public IPointerClickHandler, public ISubmitHandler {
    ENGINE_TYPE(InputField, Selectable)

public:
    enum class ContentType {
        Standard = 0,
        Autocorrected = 1,
        IntegerNumber = 2,
        DecimalNumber = 3,
        Alphanumeric = 4,
        Name = 5,
        EmailAddress = 6,
        Password = 7,
        Pin = 8,
        Custom = 9
    };
    enum class LineType { SingleLine = 0, MultiLineSubmit = 1, MultiLineNewline = 2 };
    // The editing keys the field understands.
    enum class Key {
        Backspace = 0,
        Delete = 1,
        Return = 2,
        Left = 3,
        Right = 4,
        Home = 5,
        End = 6
    };

    const std::string& text() const { return text_; }
    // Cut to characterLimit; raises onValueChanged when it changes. Not checked against the
    // content type: code may set what it likes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);

    Text* textComponent() const { return textComponent_.Get(); }
    void SetTextComponent(Text* text);
    Graphic* placeholder() const { return placeholder_.Get(); }
    void SetPlaceholder(Graphic* graphic);
    ContentType contentType() const { return contentType_; }
    void SetContentType(ContentType type);
    LineType lineType() const { return lineType_; }
    void SetLineType(LineType type) { lineType_ = type; }
    // In characters (code points); 0 is no limit.
    int characterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);
    // Shown in place of every character of a password or PIN.
    char32_t asteriskChar() const { return asteriskChar_; }
    void SetAsteriskChar(char32_t c);
    bool readOnly() const { return readOnly_; }
    void SetReadOnly(bool value) { readOnly_ = value; }

    bool isFocused() const { return focused_; }
    // In characters from the start of the text.
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    void ActivateInputField();
    // Ends editing: raises onEndEdit with the text.
    void DeactivateInputField();

    // Typed UTF-8 text; control characters are dropped and "\n" / "\r" act as Return.
    void ProcessTextInput(std::string_view utf8);
    void ProcessKey(Key key);

    Event<const std::string&>& onValueChanged() { return onValueChanged_; }
    Event<const std::string&>& onEndEdit() { return onEndEdit_; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    static void Bind(TypeBuilder<InputField>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Accepts(const std::u32string& text, int position, char32_t c) const;
    void Insert(char32_t c);
    void Changed(bool sendCallback);
    void UpdateLabel();
    int length() const;
    bool multiLine() const { return lineType_ != LineType::SingleLine; }

    std::string text_;
    Handle<Text> textComponent_;
    Handle<Graphic> placeholder_;
    ContentType contentType_ = ContentType::Standard;
    LineType lineType_ = LineType::SingleLine;
    int characterLimit_ = 0;
    char32_t asteriskChar_ = U'*';
    bool readOnly_ = false;
    bool focused_ = false;
    int caret_ = 0;
    Event<const std::string&> onValueChanged_;
    Event<const std::string&> onEndEdit_;
};

} // namespace engine
