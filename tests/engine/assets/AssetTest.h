/*
 * Gives asset tests a temporary folder as the assets root, with helpers to fill it. SetUp points
 * Application at the folder, a test then writes files through Write, often with image bytes from
 * MakePng, and loads them by their path relative to root(). The folder belongs to the fixture
 * object, so it outlasts TearDown.
 */
#pragma once

#include "engine/device/Application.h"
#include "engine/math/Color.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestSupport.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

namespace engine::test {

// An engine world whose assets root is a fresh temporary folder.
class AssetTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetAssetsRoot(dir_.Path().string());
    }
    void TearDown() override {
        // The base class is torn down while the root still names the temporary folder; the root is
        // changed only afterwards.
        EngineTest::TearDown();
        Application::SetAssetsRoot("");
    }

    void Write(const std::string& relative, std::string_view content) {
        // An output stream does not create missing folders, so they are made first. Binary mode
        // keeps the content byte for byte.
        const auto path = dir_.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << content;
    }
    const std::filesystem::path& root() const { return dir_.Path(); }

    // PNG bytes of a w x h image whose pixel (x, y), y = 0 at the top, is colour(x, y).
    std::string MakePng(int w, int h, const std::function<Color32(int, int)>& colour) {
        // On a little-endian machine this format lays a pixel out in memory as the bytes R, G, B,
        // A, which is the order written below.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color32 c = colour(x, y);
                // Rows are pitch bytes apart, which may be more than w * 4 because of padding.
                // With a pitch of 8, pixel (1, 1) starts at 8 + 4 = 12.
                auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 4;
                p[0] = c.r;
                p[1] = c.g;
                p[2] = c.b;
                p[3] = c.a;
            }
        const std::string file = (dir_.Path() / "made.png").string();
        IMG_SavePNG(s, file.c_str());
        SDL_FreeSurface(s);
        std::ifstream in(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::filesystem::remove(file);
        return bytes;
    }

private:
    testsupport::TempDir dir_;
};

} // namespace engine::test
