#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Named text fields sent as an "application/x-www-form-urlencoded" body.
class WebForm {
public:
    static constexpr std::string_view ContentType = "application/x-www-form-urlencoded";

    // Fields keep their order; a name may repeat.
    void AddField(std::string name, std::string value);

    const std::vector<std::pair<std::string, std::string>>& fields() const { return fields_; }

    // The encoded body: "name=value&name=value", each part escaped by Escape.
    std::string data() const;

    // Form escaping: ASCII letters, digits and "*-._" stay, space becomes '+', every other byte
    // (UTF-8 text included) becomes %XX with upper-case hexadecimal digits.
    static std::string Escape(std::string_view text);

private:
    std::vector<std::pair<std::string, std::string>> fields_;
};

} // namespace engine
