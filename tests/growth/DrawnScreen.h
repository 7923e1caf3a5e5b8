#pragma once
// The screen as the companion draws it now, read back as pixels, for checks of what a player
// sees: how bright a text is drawn, or whether a picture's words lie where they belong. The
// picture is the 720 × 1280 design at one pixel a point; areas are given in world
// coordinates (origin at the bottom left).
//
//     DrawnScreen drawn(app);
//     EXPECT_GE(drawn.brightest(label->worldBoundingBox()), 230);

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "engine/graphics/Geometry.h"
#include "hosts/headless/HeadlessApp.h"

class DrawnScreen {
public:
    explicit DrawnScreen(hosts::HeadlessApp& app) {
        const auto png = std::filesystem::temp_directory_path() / ("drawn-" + std::to_string(::getpid()) + ".png");
        if (!app.savePNG(png.string())) return;
        SDL_Surface* loaded = IMG_Load(png.c_str());
        std::filesystem::remove(png);
        if (!loaded) return;
        frame_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
    }
    ~DrawnScreen() {
        if (frame_) SDL_FreeSurface(frame_);
    }
    DrawnScreen(const DrawnScreen&) = delete;
    DrawnScreen& operator=(const DrawnScreen&) = delete;

    bool ok() const { return frame_ != nullptr; }

    /// The brightest channel (red, green or blue) inside `world`; -1 without a picture.
    int brightest(const engine::Rect& world) const {
        int most = -1;
        each(world, [&](int r, int g, int b) { most = std::max({most, r, g, b}); });
        return most;
    }

    /// How many pixels inside `world` have every channel at `level` or above (white words).
    int whiteCount(const engine::Rect& world, int level = 220) const {
        int n = 0;
        each(world, [&](int r, int g, int b) { n += r >= level && g >= level && b >= level; });
        return n;
    }

private:
    void each(const engine::Rect& world, const std::function<void(int, int, int)>& visit) const {
        if (!frame_) return;
        const int top = std::max(0, static_cast<int>(frame_->h - world.maxY()));
        const int bottom = std::min(frame_->h, static_cast<int>(frame_->h - world.minY()));
        const int left = std::max(0, static_cast<int>(world.minX()));
        const int right = std::min(frame_->w, static_cast<int>(world.maxX()));
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const Uint32 p = static_cast<const Uint32*>(frame_->pixels)[y * frame_->pitch / 4 + x];
                visit(static_cast<int>((p >> 16) & 0xff), static_cast<int>((p >> 8) & 0xff),
                      static_cast<int>(p & 0xff));
            }
    }

    SDL_Surface* frame_ = nullptr;
};
