#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Raised for data that cannot be decoded or deciphered: text that is not Base64, ciphertext
// that is not whole blocks, bad padding. Wrong key or IV sizes are caller errors and raise
// std::invalid_argument instead, so that code reading outside data can catch only this type.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
