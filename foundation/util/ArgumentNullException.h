#pragma once

#include <stdexcept>
#include <string>

namespace ZeltUtility {

// A required argument was missing. The text names the parameter (or says what was missing)
// and is also the exception's message.
class ArgumentNullException : public std::invalid_argument {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : std::invalid_argument(paramName), paramName_(paramName) {}

    const std::string& paramName() const { return paramName_; }

private:
    std::string paramName_;
};

} // namespace ZeltUtility
