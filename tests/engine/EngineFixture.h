#pragma once
// What the engine tests start from: an offscreen runtime showing an empty scene on a
// 720 × 1280 design, and the frame it drew last read back as pixels.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/graphics/Director.h"
#include "engine/graphics/Node.h"
#include "engine/runtime/Runtime.h"

class EngineFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(runtime.ok()) << runtime.error();
        engine::Director::shared().setDesignResolution(engine::Size(720, 1280));
        engine::Director::shared().runWithScene(engine::Scene::create());
        runtime.frames(1);
    }

    /// The last frame as ARGB8888 pixels, for the caller to free; null if it could not be read.
    SDL_Surface* lastFrame() {
        const auto png = std::filesystem::temp_directory_path() / ("frame-" + std::to_string(::getpid()) + ".png");
        EXPECT_TRUE(runtime.savePNG(png.string()));
        SDL_Surface* s = IMG_Load(png.c_str());
        SDL_Surface* argb = s ? SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
        if (s) SDL_FreeSurface(s);
        std::filesystem::remove(png);
        return argb;
    }

    engine::Runtime runtime{engine::RuntimeOptions{}};
};
