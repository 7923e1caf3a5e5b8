/*
 * Turns surfaces and picture files into textures and keeps the loaded ones by name. The platform
 * texture is made only when a renderer first asks for it, and again when the renderer changes or
 * it was dropped. Its pixels come from a kept surface or, for pictures with a file, from reading
 * that file again. A set of all live textures lets their platform side be released together while
 * the objects themselves live on.
 */
#include "engine/graphics/Texture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {
// Every live texture, so that platform textures can all be dropped before their renderer goes.
std::set<Texture*>& liveTextures() {
    // Never destroyed: textures cached in other statics still leave it while the process ends.
    static auto* all = new std::set<Texture*>();
    return *all;
}
}  // namespace

// Takes over the surface, which is freed here if it has to be converted. The result is handed to
// the release pool, so a caller who wants to keep it must hold a reference.
Texture* Texture::createFromSurface(SDL_Surface* surface, std::string name) {
    if (!surface) return nullptr;
    SDL_Surface* rgba = surface;
    // Read before the conversion, since the converted format has an alpha channel in any case. A
    // palette may carry alpha, so such a picture goes through the scan below.
    const bool opaque = surface->format->Amask == 0 && surface->format->palette == nullptr;
    if (surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
        SDL_FreeSurface(surface);
        if (!rgba) return nullptr;
    }
    auto* t = new Texture();
    liveTextures().insert(t);
    t->surface_ = rgba;
    t->opaque_ = opaque;
    if (opaque) {
        t->opaqueRows_[1] = rgba->h;
    } else {
        // ABGR8888 lies in memory as R, G, B, A.
        int runStart = 0;
        // Finds the longest run of fully opaque rows, as a start and an end one past the last. The
        // extra pass at y = h closes a run that reaches the bottom: with rows 3 to 9 opaque of 10,
        // it records 3 and 10. Of equal runs the first one stays.
        for (int y = 0; y <= rgba->h; ++y) {
            bool whole = y < rgba->h;
            const auto* row =
                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
            for (int x = 0; whole && x < rgba->w; ++x) whole = row[x * 4 + 3] == 255;
            if (whole) continue;
            if (y - runStart > t->opaqueRows_[1] - t->opaqueRows_[0])
                t->opaqueRows_[0] = runStart, t->opaqueRows_[1] = y;
            runStart = y + 1;
        }
    }
    t->size_ = Size(static_cast<float>(rgba->w), static_cast<float>(rgba->h));
    t->name_ = std::move(name);
    t->autorelease();
    return t;
}

Texture* Texture::createDrawable(SDL_Renderer* renderer, int width, int height, std::string name) {
    if (!renderer || !SDL_RenderTargetSupported(renderer) || width <= 0 || height <= 0) return nullptr;
    SDL_RendererInfo info{};
    // The renderer's first listed format is taken, with ARGB8888 when it lists none.
    const bool listed = SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0;
    const Uint32 format = listed ? info.texture_formats[0] : static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* target = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target) return nullptr;
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    auto* t = new Texture();
    liveTextures().insert(t);
    // Neither a surface nor a file stands behind this texture, so once the platform side is
    // dropped its owner has to draw the content again.
    t->texture_ = target;
    t->owner_ = renderer;
    t->size_ = Size(static_cast<float>(width), static_cast<float>(height));
    t->name_ = std::move(name);
    t->autorelease();
    return t;
}

Texture::~Texture() {
    liveTextures().erase(this);
    dropPlatformTexture();
    if (surface_) SDL_FreeSurface(surface_);
}

SDL_Texture* Texture::platformTexture(SDL_Renderer* renderer) {
    // A platform texture belongs to the renderer that made it; for another one it is dropped and
    // built anew.
    if (texture_ && owner_ == renderer) return texture_;
    dropPlatformTexture();
    if (!renderer) return nullptr;
    // The surface of a picture with a file was given up after its last upload, so the file is
    // decoded again.
    if (!surface_ && !file_.empty()) {
        SDL_Surface* again = IMG_Load(file_.c_str());
        if (again && again->format->format != SDL_PIXELFORMAT_ABGR8888) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(again, SDL_PIXELFORMAT_ABGR8888, 0);
            SDL_FreeSurface(again);
            again = rgba;
        }
        // Sizes and rectangles have already been worked out from the first load, so a file that
        // now has other dimensions is refused.
        if (!again || again->w != static_cast<int>(size_.width) || again->h != static_cast<int>(size_.height)) {
            if (again) SDL_FreeSurface(again);
            logf("picture changed or went away: %s", file_.c_str());
            return nullptr;
        }
        surface_ = again;
    }
    if (!surface_) return nullptr;
    // In the output's own pixel order, so that drawing needs no conversion per pixel.
    SDL_Surface* upload = surface_;
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.num_texture_formats > 0 &&
        info.texture_formats[0] != surface_->format->format) {
        // If the conversion fails, the upload stays with the original surface and SDL converts it
        // itself.
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, info.texture_formats[0], 0)) upload = converted;
    } else if (info.num_texture_formats == 0) {
        // Also reached when the query failed, because the info was zeroed beforehand.
        if (SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface_, SDL_PIXELFORMAT_ARGB8888, 0))
            upload = converted;
    }
    // A software renderer keeps a picture in memory; streaming, its pixels can be read where
    // they lie, for the canvas to copy or blend them onto the output itself.
    readsInPlace_ = false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) && upload->format->format == SDL_PIXELFORMAT_ARGB8888) {
        texture_ =
            SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, upload->w, upload->h);
        // A failed upload clears the pointer, so that the general way below gets its turn.
        if (texture_ && SDL_UpdateTexture(texture_, nullptr, upload->pixels, upload->pitch) != 0) {
            SDL_DestroyTexture(texture_);
            texture_ = nullptr;
        }
        readsInPlace_ = texture_ != nullptr;
    }
    if (!texture_) texture_ = SDL_CreateTextureFromSurface(renderer, upload);
    // Only a converted copy is temporary; the texture's own surface is dealt with below.
    if (upload != surface_) SDL_FreeSurface(upload);
    if (texture_) {
        SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
        // A file can be read again, so its pixels need not stay in memory twice. A texture made
        // from a bare surface keeps it as the only source.
        if (!file_.empty()) {
            SDL_FreeSurface(surface_);
            surface_ = nullptr;
        }
    }
    // Set even after a failure: the texture pointer is then still null, so the next call tries
    // again.
    owner_ = renderer;
    return texture_;
}

void Texture::dropPlatformTexture() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    owner_ = nullptr;
    readsInPlace_ = false;
}

TextureCache& TextureCache::shared() {
    // Never destroyed: objects that end while the process exits still reach it.
    static auto* c = new TextureCache();
    return *c;
}

namespace {
// A 64 × 64 magenta and black checker: impossible to overlook.
SDL_Surface* placeholderSurface() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!s) return nullptr;
    auto* px = static_cast<Uint32*>(s->pixels);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squares of 8 pixels: (0, 0) is magenta, (8, 0) black and (8, 8) magenta again.
            bool on = ((x / 8) + (y / 8)) % 2 == 0;
            px[y * (s->pitch / 4) + x] =
                on ? SDL_MapRGBA(s->format, 255, 0, 255, 255) : SDL_MapRGBA(s->format, 0, 0, 0, 255);
        }
    return s;
}
}  // namespace

// Looks up by the name as given, not by the resolved path. A placeholder is stored like any
// picture, so a missing file is logged and reported once, until the cache is emptied.
Texture* TextureCache::get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second.get();
    std::string path = FileUtils::shared().fullPathFor(name);
    SDL_Surface* surface = path.empty() ? nullptr : IMG_Load(path.c_str());
    bool missing = surface == nullptr;
    if (missing) {
        if (path.empty()) logf("missing picture: %s", name.c_str());
        else logf("unreadable picture: %s (%s)", name.c_str(), IMG_GetError());
        missing_.push_back(name);
        if (onMissing_) onMissing_(name);
        surface = placeholderSurface();
    }
    Texture* t = Texture::createFromSurface(surface, name);
    if (!t) return nullptr;
    t->placeholder_ = missing;
    // Without a file the placeholder keeps its surface, which it needs for any later upload.
    if (!missing) t->file_ = path;
    textures_.emplace(name, t);
    return t;
}

// A cached name answers from what loading found. Otherwise only the path is looked up, so a file
// that cannot be decoded still counts as existing until it is loaded.
bool TextureCache::exists(const std::string& name) const {
    if (auto it = textures_.find(name); it != textures_.end()) return !it->second->isPlaceholder();
    return !FileUtils::shared().fullPathFor(name).empty();
}

// Forgets placeholders too, so the next request looks for the files afresh.
void TextureCache::removeAll() { textures_.clear(); }

void TextureCache::dropPlatformTextures() {
    // Goes through all live textures rather than the cache, so snapshots and drawn pictures are
    // included. It has to run before the renderer is destroyed, since SDL destroys a renderer's
    // textures with it and the pointers held here would be left dangling.
    for (Texture* t : liveTextures()) t->dropPlatformTexture();
}

// Replaces the earlier handler; an empty one turns the reports off.
void TextureCache::setMissingPictureHandler(std::function<void(const std::string&)> handler) {
    onMissing_ = std::move(handler);
}

}  // namespace engine
