#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace KPlugin::Data::Json {

// Writes one JSON value from structural calls and checks that they form one well-formed
// object or array. The compact form is an external format: pure ASCII (everything else as
// \u escapes), no white space, en-US number symbols. The indented form puts every item on its
// own line, indented by TABs.
//
// Refuses (JsonException) nesting deeper than MaxDepth, NaN and infinities; a refused call
// writes nothing and leaves the writer as it was.
class JsonWriter {
public:
    static constexpr int MaxDepth = 512;

    // Writes into the writer's own text, read back with ToString().
    JsonWriter();
    // Appends to `builder`, which must outlive the writer.
    explicit JsonWriter(std::string& builder);
    // Writes to `sink`, which must outlive the writer.
    explicit JsonWriter(std::ostream& sink);
    JsonWriter(const JsonWriter&) = delete;
    JsonWriter& operator=(const JsonWriter&) = delete;

    bool PrettyPrint() const { return prettyPrint_; }
    void SetPrettyPrint(bool value) { prettyPrint_ = value; }
    bool Validate() const { return validate_; }
    void SetValidate(bool value) { validate_ = value; }
    int IndentValue() const { return indentValue_; }
    // Keeps the number of levels: the current indentation is rescaled.
    void SetIndentValue(int value);
    // The outside sink, or null when the writer writes into text.
    std::ostream* TextWriter() const { return sink_; }

    void WriteObjectStart();
    void WriteObjectEnd();
    void WriteArrayStart();
    void WriteArrayEnd();
    void WritePropertyName(std::string_view name);

    void Write(bool value);
    void Write(int value);
    void Write(long value);
    void Write(long long value);
    void Write(unsigned long value);
    void Write(unsigned long long value);
    void Write(float value);
    void Write(double value);
    void Write(std::string_view text);
    void Write(const std::string& text) { Write(std::string_view(text)); }
    // A null text is the bare word null.
    void Write(const char* text);
    void Write(std::nullptr_t);

    // Forgets a completed value and every open container and empties the own text; keeps the
    // indentation.
    void Reset();
    // The own text; empty for a writer over an outside builder or sink.
    std::string ToString() const;

private:
    struct WriterContext {
        int Count = 0;
        bool InArray = false;
        bool InObject = false;
        bool ExpectingValue = false;
        int Padding = 0;
    };
    enum class Condition { InArray, InObject, NotAProperty, Property, Value };

    void Check(Condition condition);
    void Count();
    void PutValue(std::string_view text);
    void PutNumber(char* begin, char* end);
    void LineStart(bool comma);
    void PutIndent();
    void Put(std::string_view text);
    void Put(char c);
    void PutString(std::string_view text);
    void OpenContainer(bool isObject);
    void CloseContainer(bool isObject);

    std::string own_;
    std::string* out_ = nullptr;
    std::ostream* sink_ = nullptr;
    std::vector<WriterContext> contexts_;
    bool hasReachedEnd_ = false;
    bool wroteAny_ = false;
    int indentation_ = 0;
    int indentValue_ = 1;
    bool prettyPrint_ = false;
    bool validate_ = true;
};

} // namespace KPlugin::Data::Json
