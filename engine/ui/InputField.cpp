/*
 * Keeps a UTF-8 string and a caret counted in code points, and edits it from typed text and keys
 * while the field is focused. Edits decode the string, work on code points, encode the result and
 * end in Changed, which refreshes the label and placeholder before it raises the value event.
 * Focus starts in ActivateInputField and ends in DeactivateInputField, which raises the end-edit
 * event; clicks, submit, deselection and disabling all pass through these two.
 */
#include "engine/ui/InputField.h"

#include "engine/device/Utf8.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

[[maybe_unused]] const TypeInfo& kInputFieldType = TypeRegistry::Register<InputField>();

// One element per code point, so caret positions and the character limit can index it directly;
// byte offsets into UTF-8 could not.
std::u32string Decode(std::string_view utf8) {
    const std::vector<char32_t> cps = DecodeUtf8(utf8);
    return std::u32string(cps.begin(), cps.end());
}

std::string Encode(const std::u32string& text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text)
        AppendUtf8(out, c);
    return out;
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

} // namespace

// Counts code points, not bytes, by decoding the whole string on each call: a two-byte letter
// counts as 1.
int InputField::length() const {
    return static_cast<int>(DecodeUtf8(text_).size());
}

void InputField::SetText(std::string value) {
    std::u32string cps = Decode(value);
    // Cutting the decoded text means a multi-byte character is never split. A limit of 0 means no
    // limit.
    if (characterLimit_ > 0 && static_cast<int>(cps.size()) > characterLimit_)
        cps.resize(static_cast<std::size_t>(characterLimit_));
    std::string cut = Encode(cps);
    // Pulled back before Changed, so a handler that reads the caret finds it within the new text.
    caret_ = std::min(caret_, static_cast<int>(cps.size()));
    if (cut == text_) {
        UpdateLabel();
        return;
    }
    text_ = std::move(cut);
    Changed(true);
}

void InputField::SetTextWithoutNotify(std::string value) {
    std::u32string cps = Decode(value);
    if (characterLimit_ > 0 && static_cast<int>(cps.size()) > characterLimit_)
        cps.resize(static_cast<std::size_t>(characterLimit_));
    text_ = Encode(cps);
    caret_ = std::min(caret_, static_cast<int>(cps.size()));
    Changed(false);
}

void InputField::SetTextComponent(Text* text) {
    textComponent_ = text;
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    placeholder_ = graphic;
    UpdateLabel();
}

void InputField::SetContentType(ContentType type) {
    contentType_ = type;
    UpdateLabel();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    // Text that is now too long is cut through SetText, so listeners hear of the change.
    if (characterLimit_ > 0 && length() > characterLimit_) SetText(text_);
}

void InputField::SetAsteriskChar(char32_t c) {
    asteriskChar_ = c;
    UpdateLabel();
}

void InputField::SetCaretPosition(int position) {
    caret_ = std::clamp(position, 0, length());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsActive() || !IsInteractable()) return;
    focused_ = true;
    caret_ = length();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a handler that deactivates the field again returns at the check
    // above and does not raise it twice.
    focused_ = false;
    onEndEdit_.Raise(text_);
}

// Judges one character against the text as it stands at the insertion point, so typed or pasted
// input is tested piece by piece as it grows.
bool InputField::Accepts(const std::u32string& text, int position, char32_t c) const {
    if (characterLimit_ > 0 && static_cast<int>(text.size()) >= characterLimit_) return false;
    // A sign may go only at the very front, and only if there is none yet.
    const bool signFirst = position == 0 && (text.empty() || text[0] != U'-');
    switch (contentType_) {
    case ContentType::IntegerNumber:
    case ContentType::Pin:
        // Nothing may go in front of a sign.
        if (!text.empty() && text[0] == U'-' && position == 0) return false;
        return IsDigit(c) || (c == U'-' && signFirst);
    case ContentType::DecimalNumber:
        // With "-5" and the caret at 0, a 3 is refused; at 1 it is accepted and gives "-35".
        if (!text.empty() && text[0] == U'-' && position == 0) return false;
        if (c == U'.') return text.find(U'.') == std::u32string::npos;
        return IsDigit(c) || (c == U'-' && signFirst);
    case ContentType::Alphanumeric:
        return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    default:
        return true;
    }
}

void InputField::ProcessTextInput(std::string_view utf8) {
    if (!focused_ || readOnly_ || !IsInteractable()) return;
    std::u32string text = Decode(text_);
    int caret = std::clamp(caret_, 0, static_cast<int>(text.size()));
    bool changed = false;
    bool submit = false;
    for (char32_t c : Decode(utf8)) {
        if (c == U'\n' || c == U'\r') {
            // Outside MultiLineNewline a line break ends the input, and what follows it is
            // dropped: "ab\ncd" enters "ab" and then ends the edit.
            if (lineType_ != LineType::MultiLineNewline) {
                submit = true;
                break;
            }
            c = U'\n';
        } else if (IsControl(c)) {
            continue;
        }
        // A refused character is skipped and the rest goes on: "1a2" enters "12" in an integer
        // field.
        if (!Accepts(text, caret, c)) continue;
        text.insert(text.begin() + caret, c);
        ++caret;
        changed = true;
    }
    caret_ = caret;
    // One event covers the whole batch, however many characters were inserted.
    if (changed) {
        text_ = Encode(text);
        Changed(true);
    }
    // Done last, so the value event comes before the end-edit event and the latter carries the
    // finished text.
    if (submit) DeactivateInputField();
}

// The two deleting keys leave the switch and share the update at the end; caret keys return early,
// raise no event and also work in a read-only field.
void InputField::ProcessKey(Key key) {
    if (!focused_) return;
    std::u32string text = Decode(text_);
    const int size = static_cast<int>(text.size());
    caret_ = std::clamp(caret_, 0, size);
    const bool editable = !readOnly_ && IsInteractable();
    switch (key) {
    case Key::Backspace:
        if (!editable || caret_ == 0) return;
        // Removes the character before the caret: "abc" with the caret at 2 becomes "ac" with the
        // caret at 1.
        text.erase(static_cast<std::size_t>(caret_ - 1), 1);
        --caret_;
        break;
    case Key::Delete:
        if (!editable || caret_ == size) return;
        text.erase(static_cast<std::size_t>(caret_), 1);
        break;
    case Key::Return:
        if (lineType_ == LineType::MultiLineNewline) {
            // Goes through the text path so that the read-only, limit and content checks apply to
            // the newline too.
            ProcessTextInput("\n");
            return;
        }
        DeactivateInputField();
        return;
    case Key::Left:
        caret_ = std::max(0, caret_ - 1);
        return;
    case Key::Right:
        caret_ = std::min(size, caret_ + 1);
        return;
    case Key::Home:
        caret_ = 0;
        return;
    case Key::End:
        caret_ = size;
        return;
    }
    text_ = Encode(text);
    Changed(true);
}

void InputField::Changed(bool sendCallback) {
    UpdateLabel();
    if (sendCallback) onValueChanged_.Raise(text_);
}

void InputField::UpdateLabel() {
    if (Text* label = textComponent_.Get()) {
        // Masked types show one asterisk per code point, so the label is as long as the text
        // without revealing it.
        if (contentType_ == ContentType::Password || contentType_ == ContentType::Pin) {
            std::string stars;
            const int n = length();
            for (int i = 0; i < n; ++i)
                AppendUtf8(stars, asteriskChar_);
            label->SetText(std::move(stars));
        } else {
            label->SetText(text_);
        }
    }
    // The placeholder shows exactly while the text is empty, whether or not the field is focused.
    if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    ActivateInputField();
}

void InputField::OnSubmit(BaseEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Disabling the field during an edit still raises the end-edit event with the text so far.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::Bind(TypeBuilder<InputField>& type) {
    type.Property("text", &InputField::text, &InputField::SetText)
        .Property("textComponent", &InputField::textComponent, &InputField::SetTextComponent)
        .Property("placeholder", &InputField::placeholder, &InputField::SetPlaceholder)
        .Property("contentType", &InputField::contentType, &InputField::SetContentType)
        .Property("lineType", &InputField::lineType, &InputField::SetLineType)
        .Property("characterLimit", &InputField::characterLimit, &InputField::SetCharacterLimit)
        .Property(
            "asteriskChar",
            [](const InputField& f) {
                std::string s;
                AppendUtf8(s, f.asteriskChar_);
                return s;
            },
            [](InputField& f, const std::string& s) {
                // The character is exposed as a string; only its first code point is used, and an
                // empty string leaves the current one in place.
                const auto cps = DecodeUtf8(s);
                if (!cps.empty()) f.SetAsteriskChar(cps.front());
            })
        .Property("readOnly", &InputField::readOnly, &InputField::SetReadOnly)
        .Property("caretPosition", &InputField::caretPosition, &InputField::SetCaretPosition)
        .Method("ActivateInputField", &InputField::ActivateInputField)
        .Method("DeactivateInputField", &InputField::DeactivateInputField);
}

} // namespace engine
