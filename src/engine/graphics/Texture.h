#pragma once
// Pictures: loaded once through the file search paths and kept in the texture cache.
//
// A missing picture is loud: it is logged once per name, a test hook can turn it into an
// error, and the sprite shows a magenta placeholder rather than nothing.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/graphics/Geometry.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace engine {

class Texture : public Object {
public:
    /// Takes ownership of `surface` (any pixel format; converted to RGBA).
    static Texture* createFromSurface(SDL_Surface* surface, std::string name);
    /// A picture drawn by `renderer` itself, `width` × `height` pixels, cleared: it exists
    /// only on that renderer (null where the renderer cannot draw into pictures).
    static Texture* createDrawable(SDL_Renderer* renderer, int width, int height, std::string name);
    ~Texture() override;

    /// Size in pixels.
    Size pixelSize() const { return size_; }
    const std::string& name() const { return name_; }
    bool isPlaceholder() const { return placeholder_; }
    /// Every pixel is opaque (a picture without an alpha channel): drawn whole, it is copied
    /// rather than blended.
    bool isOpaque() const { return opaque_; }
    /// The longest run of rows, from the top, whose every pixel is opaque (a panel with
    /// rounded corners is opaque between its corners): that part of it can be copied
    /// rather than blended. Empty when there is none.
    int opaqueRowsBegin() const { return opaqueRows_[0]; }
    int opaqueRowsEnd() const { return opaqueRows_[1]; }
    /// The platform texture for `renderer`, made on first use. A picture read from a file
    /// then lets go of its own copy of the pixels, and reads the file again should another
    /// renderer want it.
    SDL_Texture* platformTexture(SDL_Renderer* renderer);
    /// The platform texture keeps its pixels in memory, 0xAARRGGBB words, and hands them out
    /// to be read in place while locked (on a software renderer): the canvas draws it unscaled
    /// straight onto an output in memory.
    bool readsInPlace() const { return texture_ && readsInPlace_; }
    /// The pixels, or null while a picture from a file keeps them only in its platform texture.
    SDL_Surface* surface() const { return surface_; }
    /// Drops the platform texture (the renderer is going away).
    void dropPlatformTexture();

private:
    friend class TextureCache;
    SDL_Surface* surface_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    SDL_Renderer* owner_ = nullptr;
    Size size_;
    std::string name_;
    std::string file_;  // the file it was read from, to read again
    bool placeholder_ = false;
    bool opaque_ = false;
    bool readsInPlace_ = false;
    int opaqueRows_[2] = {0, 0};
};

class TextureCache {
public:
    static TextureCache& shared();

    /// The picture under `name` (resolved through the search paths); for a missing file a
    /// placeholder texture (see above).
    Texture* get(const std::string& name);
    /// True when `name` resolves to a readable picture (no log, no placeholder).
    bool exists(const std::string& name) const;
    void removeAll();
    /// Drops the platform textures of every live texture, cached or not (before the renderer
    /// is destroyed).
    void dropPlatformTextures();

    /// Called once for each missing picture name (tests make it a failure).
    void setMissingPictureHandler(std::function<void(const std::string& name)> handler);
    const std::vector<std::string>& missingPictures() const { return missing_; }
    void clearMissingPictures() { missing_.clear(); }

private:
    std::map<std::string, Ref<Texture>, std::less<>> textures_;
    std::vector<std::string> missing_;
    std::function<void(const std::string&)> onMissing_;
};

}  // namespace engine
