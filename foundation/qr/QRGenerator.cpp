/*
 * Encodes a text with qrcodegen and paints the module grid into a new texture. The two shorter
 * overloads only add defaults and end in the four-argument one, which maps the level, cuts the
 * text into segments, encodes them and then finds the module behind each pixel. No state is kept
 * between calls, and the texture is created only after encoding has succeeded.
 */
#include "foundation/qr/QRGenerator.h"

#include <cstdint>
#include <optional>
#include <qrcodegen.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace KPlugin::QR {
namespace {

using qrcodegen::QrCode;
using qrcodegen::QrSegment;

// A value outside the four enumerators, possible through a cast, falls past the switch to the
// throw.
QrCode::Ecc ToEcc(ErrorCorrectionLevel level) {
    switch (level) {
    case ErrorCorrectionLevel::L:
        return QrCode::Ecc::LOW;
    case ErrorCorrectionLevel::M:
        return QrCode::Ecc::MEDIUM;
    case ErrorCorrectionLevel::Q:
        return QrCode::Ecc::QUARTILE;
    case ErrorCorrectionLevel::H:
        return QrCode::Ecc::HIGH;
    }
    throw std::invalid_argument("QRGenerator: unknown error-correction level " +
                                std::to_string(static_cast<int>(level)));
}

// Indexes by enumerator value without a range check, so the array must keep the enum's order. Its
// caller has already passed the level through ToEcc, which throws on unknown values.
const char* LevelName(ErrorCorrectionLevel level) {
    static constexpr const char* names[] = {"L", "M", "Q", "H"};
    return names[static_cast<int>(level)];
}

std::vector<QrSegment> Segments(std::string_view text) {
    // The encoder's mode choice reads a C string; a text with a NUL inside goes as raw bytes.
    if (text.find('\0') != std::string_view::npos)
        return {QrSegment::makeBytes(std::vector<std::uint8_t>(text.begin(), text.end()))};
    // The copy supplies the terminating NUL that a string_view does not promise.
    return QrSegment::makeSegments(std::string(text).c_str());
}

} // namespace

std::shared_ptr<engine::Texture2D> QRGenerator::EncodeString(std::string_view text) {
    return EncodeString(text, engine::Color::black, engine::Color::white);
}

std::shared_ptr<engine::Texture2D> QRGenerator::EncodeString(std::string_view text,
                                                             engine::Color darkColor,
                                                             engine::Color lightColor) {
    return EncodeString(text, darkColor, lightColor, ErrorCorrectionLevel::L);
}

std::shared_ptr<engine::Texture2D>
QRGenerator::EncodeString(std::string_view text, engine::Color darkColor, engine::Color lightColor,
                          ErrorCorrectionLevel errorCorrectionLevel) {
    const QrCode::Ecc ecc = ToEcc(errorCorrectionLevel);
    std::optional<QrCode> code;
    try {
        // The -1 leaves the mask choice to the encoder.
        code.emplace(QrCode::encodeSegments(Segments(text), ecc, QrCode::MIN_VERSION,
                                            QrCode::MAX_VERSION, -1, false));
    } catch (const qrcodegen::data_too_long&) {
        throw std::invalid_argument("QRGenerator: a text of " + std::to_string(text.size()) +
                                    " bytes is too long for a QR code at error-correction level " +
                                    LevelName(errorCorrectionLevel));
    }

    const int modules = code->getSize();
    // The quiet zone counts twice, once per side: a 21-module symbol gives (21 + 8) * 20 = 580
    // pixels.
    const int side = (modules + 2 * QUIET_ZONE_MODULES) * PIXELS_PER_MODULE;
    auto texture = std::make_shared<engine::Texture2D>(side, side);
    const engine::Color32 dark(darkColor);
    const engine::Color32 light(lightColor);
    std::span<std::uint8_t> pixels = texture->rawDataMutable();
    for (int py = 0; py < side; ++py) {
        // Rows 0 to 79 give modules -4 to -1, and row 80 is the first of module 0.
        const int my = py / PIXELS_PER_MODULE - QUIET_ZONE_MODULES;
        for (int px = 0; px < side; ++px) {
            const int mx = px / PIXELS_PER_MODULE - QUIET_ZONE_MODULES;
            // getModule reads outside the symbol as light, which is the quiet zone.
            const engine::Color32 c = code->getModule(mx, my) ? dark : light;
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(py) * side + px) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
    texture->Apply();
    return texture;
}

} // namespace KPlugin::QR
