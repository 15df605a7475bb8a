/*
 * Encodes text as a QR texture and reads it back in two independent ways: the zbar library decodes
 * the whole image, and small helpers sample single modules by their position. The helpers turn
 * pixel sizes into module counts with the generator's own constants, so a change of scale or quiet
 * zone carries through them, while one test pins the pixel numbers. Together the tests cover the
 * decoded text, the symbol size, the error correction level, the colours, the orientation and the
 * length limit.
 */
#include "foundation/qr/QRGenerator.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>
#include <zbar.h>

namespace KPlugin::QR {
namespace {

using engine::Color;
using engine::Color32;
using engine::Texture2D;

// A texture side is (modules + 2 * kQuiet) * kPx pixels, and the helpers below work back from
// that.
constexpr int kPx = QRGenerator::PIXELS_PER_MODULE;
constexpr int kQuiet = QRGenerator::QUIET_ZONE_MODULES;

// What a phone camera would read: the texture in 8-bit grey, scanned for QR symbols.
std::optional<std::string> Scan(const Texture2D& texture) {
    using namespace zbar; // zbar.h puts its C API in this namespace for C++
    const int w = texture.width();
    const int h = texture.height();
    std::vector<unsigned char> grey(static_cast<std::size_t>(w) * h);
    auto rgba = texture.rawData();
    // The raw data has four bytes for each pixel, and alpha is ignored. The weights add up to
    // 1000, so white stays 255 and black 0.
    for (std::size_t i = 0; i < grey.size(); ++i)
        grey[i] = static_cast<unsigned char>(
            (299 * rgba[i * 4] + 587 * rgba[i * 4 + 1] + 114 * rgba[i * 4 + 2]) / 1000);

    zbar_image_scanner_t* scanner = zbar_image_scanner_create();
    // The order matters: all symbologies are switched off first, then QR alone is switched on.
    zbar_image_scanner_set_config(scanner, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // Binary mode returns the stored bytes without a character set conversion, which the
    // comparison with UTF-8 text relies on.
    zbar_image_scanner_set_config(scanner, ZBAR_QRCODE, ZBAR_CFG_BINARY, 1);
    zbar_image_t* image = zbar_image_create();
    zbar_image_set_format(image, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image, static_cast<unsigned>(w), static_cast<unsigned>(h));
    // With no cleanup handler the pixels still belong to the vector, which must outlive the image.
    zbar_image_set_data(image, grey.data(), grey.size(), nullptr);
    std::optional<std::string> text;
    if (zbar_scan_image(scanner, image) > 0) {
        const zbar_symbol_t* symbol = zbar_image_first_symbol(image);
        // Copies the bytes before the image is destroyed, since the symbol data goes with it. The
        // length is passed so that a zero byte wouldn't cut the text.
        text.emplace(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
    }
    zbar_image_destroy(image);
    zbar_image_scanner_destroy(scanner);
    return text;
}

int Modules(const Texture2D& texture) {
    // For example 580 / 20 - 2 * 4 = 21 modules.
    return texture.width() / kPx - 2 * kQuiet;
}

// Module (x, y) of the symbol, counted from the top-left corner, read at its block's centre.
bool Dark(const Texture2D& texture, int x, int y) {
    // Module 0 is sampled at pixel (0 + 4) * 20 + 10 = 90, well away from the block's edges.
    const Color32 c =
        texture.GetPixel32((x + kQuiet) * kPx + kPx / 2, (y + kQuiet) * kPx + kPx / 2);
    // Only red is tested, so this works for colours that differ there, as black and white do.
    return c.r < 128;
}

// The level written in the symbol's format information: its two top bits, stored (masked
// with 0b10101...) in modules (0, 8) and (1, 8).
ErrorCorrectionLevel WrittenLevel(const Texture2D& texture) {
    // The XOR removes the mask. Two dark modules read as 0b11, which becomes 0b01, level L.
    const int bits = ((Dark(texture, 0, 8) ? 2 : 0) | (Dark(texture, 1, 8) ? 1 : 0)) ^ 0b10;
    // Indexed by the unmasked bits, whose order isn't that of L, M, Q, H.
    static constexpr ErrorCorrectionLevel byBits[] = {
        ErrorCorrectionLevel::M, ErrorCorrectionLevel::L, ErrorCorrectionLevel::H,
        ErrorCorrectionLevel::Q};
    return byBits[bits];
}

const std::string kUrl =
    "https://example.com/\xE8\xB7\xAF\xE5\xBE\x84?q=caf\xC3\xA9&n=\xE5\x80\xA4";

class QRLevelTest : public ::testing::TestWithParam<ErrorCorrectionLevel> {};

TEST_P(QRLevelTest, DecodesToTheSameTextAtTheLevelAskedFor) {
    auto texture = QRGenerator::EncodeString(kUrl, Color::black, Color::white, GetParam());
    ASSERT_NE(texture, nullptr);
    const int n = Modules(*texture);
    EXPECT_EQ(texture->width(), (n + 8) * kPx);
    EXPECT_EQ(texture->height(), texture->width());
    // QR symbols have 17 + 4 * version modules on a side.
    EXPECT_EQ((n - 17) % 4, 0) << "a real symbol size";
    EXPECT_EQ(WrittenLevel(*texture), GetParam()) << "the level is never boosted";
    EXPECT_EQ(Scan(*texture), kUrl);
}

INSTANTIATE_TEST_SUITE_P(Levels, QRLevelTest,
                         ::testing::Values(ErrorCorrectionLevel::L, ErrorCorrectionLevel::M,
                                           ErrorCorrectionLevel::Q, ErrorCorrectionLevel::H),
                         [](const auto& info) {
                             // The index relies on the enum values running L, M, Q, H from 0. It
                             // gives each case a one-letter name.
                             return std::string(1, "LMQH"[static_cast<int>(info.param)]);
                         });

// Version 1 has 21 modules, so the side is (21 + 8) * 20 = 580 pixels and the quiet zone is 80
// pixels wide, ending at 580 - 80 = 500.
TEST(QRGeneratorTest, ShortTextIsVersionOneInsideALightQuietZone) {
    const Color dark(0.5f, 0.0f, 0.0f, 1.0f);
    const Color light(1.0f, 1.0f, 0.0f, 0.5f);
    auto texture = QRGenerator::EncodeString("HELLO", dark, light);
    ASSERT_EQ(texture->width(), 580);
    ASSERT_EQ(texture->height(), 580);
    const Color32 lightPx(light);
    int notLight = 0;
    for (int y = 0; y < 580; ++y)
        for (int x = 0; x < 580; ++x) {
            const bool border = x < 80 || y < 80 || x >= 500 || y >= 500;
            // Counts the wrong pixels instead of checking each one, so a failure gives one message
            // rather than thousands. Alpha is part of the comparison, as the light colour is half
            // transparent.
            if (border && !(texture->GetPixel32(x, y) == lightPx)) ++notLight;
        }
    EXPECT_EQ(notLight, 0) << "the outer 80 pixels are the light colour";
    // The finder's dark corner module fills its whole 20 x 20 block.
    EXPECT_EQ(texture->GetPixel32(80, 80), Color32(dark));
    EXPECT_EQ(texture->GetPixel32(99, 99), Color32(dark));
}

TEST(QRGeneratorTest, ModuleRowZeroIsAtTheTop) {
    auto texture = QRGenerator::EncodeString("https://example.com/");
    const int n = Modules(*texture);
    // Finder patterns sit top-left, top-right and bottom-left; a flipped image would put one
    // bottom-right.
    for (int i = 0; i < 7; ++i) {
        // A finder pattern is 7 modules wide and its outer ring is dark, so its edge row is dark
        // from end to end.
        EXPECT_TRUE(Dark(*texture, n - 1 - i, 0)) << "top edge of the top-right finder";
        EXPECT_TRUE(Dark(*texture, i, n - 1)) << "bottom edge of the bottom-left finder";
    }
    bool bottomRightRing = true;
    for (int i = 0; i < 7; ++i)
        bottomRightRing = bottomRightRing && Dark(*texture, n - 1 - i, n - 1);
    EXPECT_FALSE(bottomRightRing);
    EXPECT_EQ(texture->GetPixel32(kQuiet * kPx, kQuiet * kPx), Color32(Color::black));
    EXPECT_EQ(texture->GetPixel32(0, 0), Color32(Color::white)) << "opaque white by default";
}

TEST(QRGeneratorTest, TextTooLongForTheLargestSymbolIsAnArgumentError) {
    // 1274 bytes exceed version 40 at level H (1273), though they would fit at level L.
    const std::string text(1274, 'a');
    try {
        QRGenerator::EncodeString(text, Color::black, Color::white, ErrorCorrectionLevel::H);
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        // Looks for a part of the message, so the rest of the wording may change.
        EXPECT_NE(std::string(e.what()).find("too long"), std::string::npos) << e.what();
    }
    // The same text fits at the default level, so that level isn't H.
    EXPECT_NO_THROW(QRGenerator::EncodeString(text));
}

} // namespace
} // namespace KPlugin::QR
