// What a frame shows as the canvas draws it: a label's colours and edge, painted into its
// picture once, follow the label's colour; the opaque rows of a blended picture, copied, look
// as blended; the frame's clear, which waits for the first drawing, is left out only under an
// opaque picture over the whole output; and pictures copied or blended straight onto an
// output in memory come out exactly as the renderer draws them.

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/graphics/Canvas.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Label.h"
#include "engine/graphics/Node.h"
#include "engine/graphics/PixelRows.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"
#include "engine/runtime/Runtime.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
    int r, g, b;
};

class Drawing : public EngineFixture {
protected:
    void TearDown() override {
        if (shot_) SDL_FreeSurface(shot_);
        for (const auto& f : files_) fs::remove(f);
    }

    /// Shows `scene` and keeps a picture of the frame for `at`.
    void show(engine::Scene* scene) {
        engine::Director::shared().replaceScene(scene);
        runtime.frames(2);
        if (shot_) SDL_FreeSurface(shot_);
        shot_ = lastFrame();
        ASSERT_NE(shot_, nullptr);
    }
    /// The pixel at (x, y) of the last frame, y down from the top.
    Rgb at(int x, int y) const {
        const Uint32 p = static_cast<const Uint32*>(shot_->pixels)[y * (shot_->pitch / 4) + x];
        return {static_cast<int>((p >> 16) & 0xFF), static_cast<int>((p >> 8) & 0xFF), static_cast<int>(p & 0xFF)};
    }
    /// How many pixels of the frame's box (x0, y0)-(x1, y1) are within `near` of `c`.
    int count(int x0, int y0, int x1, int y1, Rgb c, int near = 24) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgb p = at(x, y);
                n += std::abs(p.r - c.r) <= near && std::abs(p.g - c.g) <= near && std::abs(p.b - c.b) <= near;
            }
        return n;
    }
    /// A picture file of `w` × `h` in one colour, its rows above `top` and from `bottom`
    /// fully transparent and the rest at `alpha`.
    std::string picture(int w, int h, Rgb c, int top, int bottom, Uint8 alpha = 255, bool withAlpha = true) {
        const auto format = withAlpha ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_RGB888;
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                    SDL_MapRGBA(s->format, static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b),
                                y < top || y >= bottom ? 0 : alpha);
        const fs::path file = fs::temp_directory_path() /
                              ("drawing-" + std::to_string(::getpid()) + "-" + std::to_string(files_.size()) + ".png");
        EXPECT_EQ(IMG_SavePNG(s, file.c_str()), 0);
        SDL_FreeSurface(s);
        files_.push_back(file);
        return file.string();
    }
    static engine::ColorLayer* backdrop(Rgb c) {
        return engine::ColorLayer::create(
            engine::Color4(static_cast<Uint8>(c.r), static_cast<Uint8>(c.g), static_cast<Uint8>(c.b), 255));
    }

    SDL_Surface* shot_ = nullptr;
    std::vector<fs::path> files_;
};

// The design is the output: design point (x, y), y up, is output pixel (x, kHeight - y).
constexpr int kHeight = 1280;

TEST_F(Drawing, ALabelShowsItsColourAndEdgeAndANewColourRepaintsIt) {
    auto* scene = engine::Scene::create();
    scene->addChild(backdrop({255, 255, 255}));
    auto* label = engine::Label::create("一二三四五六", "Arial", 60);
    label->setPosition(engine::Vec2(360, 640));
    label->setColor(engine::Color3(220, 20, 20));
    label->setOutline(engine::Color3(20, 20, 200), 3);
    scene->addChild(label);
    show(scene);
    const int x0 = 160, x1 = 560, y0 = kHeight - 700, y1 = kHeight - 580;
    const int red = count(x0, y0, x1, y1, {220, 20, 20}), blue = count(x0, y0, x1, y1, {20, 20, 200});
    EXPECT_GT(red, 1500) << "the glyphs in the label's colour";
    EXPECT_GT(blue, 800) << "the edge around them";

    label->setColor(engine::Color3(20, 160, 20));
    runtime.frames(2);
    show(engine::Director::shared().runningScene());
    EXPECT_EQ(count(x0, y0, x1, y1, {220, 20, 20}), 0) << "nothing left of the old colour";
    EXPECT_GT(count(x0, y0, x1, y1, {20, 160, 20}), 1500);

    label->setOutline(engine::Color3(0, 0, 0), 0);
    show(engine::Director::shared().runningScene());
    EXPECT_EQ(count(x0, y0, x1, y1, {20, 20, 200}), 0) << "no edge once its width is 0";
}

TEST_F(Drawing, APictureWithOpaqueRowsLooksBlendedWhereItIsSeeThrough) {
    // 100 × 60: ten clear rows above and below, a half-transparent band, then opaque rows.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 100, 60, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) {
            const Uint8 a = y < 10 || y >= 50 ? 0 : y < 20 ? 128 : 255;
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = SDL_MapRGBA(s->format, 0, 0, 250, a);
        }
    const fs::path file = fs::temp_directory_path() / ("drawing-" + std::to_string(::getpid()) + "-rows.png");
    ASSERT_EQ(IMG_SavePNG(s, file.c_str()), 0);
    SDL_FreeSurface(s);
    files_.push_back(file);

    auto* scene = engine::Scene::create();
    scene->addChild(backdrop({250, 0, 0}));
    auto* sprite = engine::Sprite::create(file.string());
    ASSERT_NE(sprite, nullptr);
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(engine::Vec2(100, kHeight - 160));  // its top left at output (100, 100)
    scene->addChild(sprite);
    show(scene);
    const Rgb clear = at(150, 105), half = at(150, 115), opaque = at(150, 135), below = at(150, 155);
    EXPECT_EQ(clear.r, 250);
    EXPECT_EQ(clear.b, 0);
    EXPECT_NEAR(half.r, 125, 4);
    EXPECT_NEAR(half.b, 125, 4);
    EXPECT_EQ(opaque.r, 0);
    EXPECT_EQ(opaque.b, 250);
    EXPECT_EQ(below.r, 250);
}

TEST_F(Drawing, TheClearIsLeftOutOnlyUnderAnOpaquePictureOverTheWholeOutput) {
    const std::string whole = picture(720, 1280, {0, 200, 0}, 0, 1280, 255, false);
    const std::string small = picture(100, 100, {0, 0, 200}, 0, 100, 255, false);
    auto* first = engine::Scene::create();
    auto* cover = engine::Sprite::create(whole);
    cover->setPosition(engine::Vec2(360, 640));
    first->addChild(cover);
    show(first);
    EXPECT_EQ(count(0, 0, 720, 1280, {0, 200, 0}, 0), 720 * 1280) << "the whole output is the picture";

    // Next frame a small picture: the rest is cleared again, not what the last frame left.
    auto* second = engine::Scene::create();
    auto* piece = engine::Sprite::create(small);
    piece->setPosition(engine::Vec2(360, 640));
    second->addChild(piece);
    show(second);
    EXPECT_EQ(count(0, 0, 720, 1280, {0, 200, 0}, 0), 0);
    EXPECT_EQ(count(0, 0, 720, 1280, {0, 0, 200}, 0), 100 * 100);
    EXPECT_EQ(count(0, 0, 720, 1280, {0, 0, 0}, 0), 720 * 1280 - 100 * 100);

    // A frame that draws nothing at all is cleared too.
    show(engine::Scene::create());
    EXPECT_EQ(count(0, 0, 720, 1280, {0, 0, 0}, 0), 720 * 1280);
}

// One software renderer on an output in memory draws the same pictures twice over the same
// speckled pixels: through a canvas that copies and blends onto that output itself, and
// through one that leaves it all to the renderer. Every word of the two outputs is the same.
TEST_F(Drawing, PicturesDrawnStraightOntoTheOutputInMemoryMatchTheRendererWordForWord) {
    constexpr int w = 240, h = 160;
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888}) {
        SCOPED_TRACE(SDL_GetPixelFormatName(format));
        EXPECT_TRUE(engine::pixels::matchRenderer(format)) << "drawn by the renderer alone: the slow way";
        SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out);
        ASSERT_NE(renderer, nullptr);
        SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);

        // Every alpha across, varied colours; rows 10 to 29 opaque (copied as rows), and a
        // picture without alpha (copied whole).
        Uint32 seed = 12345;
        auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return seed >> 8;
        };
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 85, 40, 32, SDL_PIXELFORMAT_ARGB8888);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 85; ++x) {
                const Uint32 a = y >= 10 && y < 30 ? 255u : static_cast<Uint32>((x * 3 + y) % 256);
                static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = (a << 24) | (next() & 0xFFFFFF);
            }
        engine::Ref<engine::Texture> panel = engine::Texture::createFromSurface(s, "panel");
        SDL_Surface* o = SDL_CreateRGBSurfaceWithFormat(0, 30, 20, 32, SDL_PIXELFORMAT_RGB888);
        for (int i = 0; i < 30 * 20; ++i) static_cast<Uint32*>(o->pixels)[i] = next();
        engine::Ref<engine::Texture> solid = engine::Texture::createFromSurface(o, "solid");

        struct Draw {
            const char* what;
            engine::Texture* picture;
            engine::Rect part;
            float x, y;  // bottom left, design = output pixels, y up
            engine::Color4 tint;
            bool clipped;
        };
        const engine::Color4 white(255, 255, 255, 255);
        const Draw draws[] = {
            {"whole", panel.get(), {0, 0, 85, 40}, 10, 100, white, false},
            {"a part, odd width", panel.get(), {7, 5, 61, 29}, 120, 110, white, false},
            {"over the left and top edges", panel.get(), {0, 0, 85, 40}, -30, 135, white, false},
            {"over the right and bottom edges", panel.get(), {0, 0, 85, 40}, 200, -15, white, false},
            {"cut by the clip", panel.get(), {0, 0, 85, 40}, 40, 20, white, true},
            {"faded: the renderer's own", panel.get(), {0, 0, 85, 40}, 60, 60, {255, 255, 255, 128}, false},
            {"copied whole", solid.get(), {0, 0, 30, 20}, 100, 40, white, false},
            {"copied, cut by the clip", solid.get(), {0, 0, 30, 20}, 35, 30, white, true},
            {"over a picture drawn just before", panel.get(), {0, 0, 85, 40}, 95, 45, white, false},
        };
        std::vector<Uint32> speckle(static_cast<std::size_t>(w * h));
        for (auto& p : speckle) p = next() | 0xFF000000u;
        auto drawAll = [&](SDL_Surface* inMemory, std::vector<Uint32>& result) {
            for (int y = 0; y < h; ++y)
                std::memcpy(static_cast<Uint8*>(out->pixels) + y * out->pitch,
                            &speckle[static_cast<std::size_t>(y * w)], w * 4);
            {
                engine::Canvas canvas(renderer, engine::Size(w, h), engine::Size(w, h), inMemory);
                canvas.fillQuad(engine::Affine::translation(0, 0), engine::Size(w, 20), {30, 200, 90, 160});
                for (const Draw& d : draws) {
                    if (d.clipped) canvas.pushClip(engine::Rect(50, 25, 45, 22));
                    canvas.drawTexture(*d.picture, d.part, engine::Affine::translation(d.x, d.y), d.part.size, d.tint);
                    if (d.clipped) canvas.popClip();
                }
                canvas.pushClip(engine::Rect(10, 10, 0, 0));  // an empty clip hides it all
                canvas.drawTexture(*panel, {0, 0, 85, 40}, engine::Affine::translation(0, 0), {85, 40}, white);
                canvas.popClip();
            }
            SDL_RenderFlush(renderer);
            result.resize(static_cast<std::size_t>(w * h));
            for (int y = 0; y < h; ++y)
                std::memcpy(&result[static_cast<std::size_t>(y * w)], static_cast<Uint8*>(out->pixels) + y * out->pitch,
                            w * 4);
        };
        std::vector<Uint32> straight, rendered;
        drawAll(out, straight);
        EXPECT_TRUE(panel->readsInPlace() && solid->readsInPlace());
        drawAll(nullptr, rendered);
        int differ = 0, firstX = -1, firstY = -1;
        for (int i = 0; i < w * h; ++i)
            if (straight[static_cast<std::size_t>(i)] != rendered[static_cast<std::size_t>(i)] && differ++ == 0)
                firstX = i % w, firstY = i / w;
        EXPECT_EQ(differ, 0) << "the first at (" << firstX << ", " << firstY << ")";
        EXPECT_NE(straight, speckle) << "something was drawn";

        panel->dropPlatformTexture();
        solid->dropPlatformTexture();
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(out);
    }
}

}  // namespace
