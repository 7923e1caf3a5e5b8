/*
 * Draws a node tree once into a temporary render target, reads the pixels back into a surface and
 * makes a texture of that. The surface starts out transparent, and stays so if no target can be
 * had.
 */
#include "engine/graphics/Snapshot.h"

#include <SDL.h>

#include "engine/graphics/Canvas.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Node.h"
#include "engine/graphics/Texture.h"

namespace engine {

Texture* snapshotNode(Node& node, Size size) {
    // Fractions are dropped, and an empty size still gives one pixel.
    const int w = std::max(1, static_cast<int>(size.width));
    const int h = std::max(1, static_cast<int>(size.height));
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) return nullptr;
    SDL_FillRect(surface, nullptr, 0);

    SDL_Renderer* renderer = Director::shared().renderer();
    if (renderer && SDL_RenderTargetSupported(renderer)) {
        SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (target) {
            // The snapshot may be taken while another target is in use, so that one is put back
            // afterwards.
            SDL_Texture* previous = SDL_GetRenderTarget(renderer);
            SDL_SetRenderTarget(renderer, target);
            {
                Canvas canvas(renderer, Size(static_cast<float>(w), static_cast<float>(h)), size);
                canvas.clear(Color4(0, 0, 0, 0));
                node.visit(canvas, Affine(), 1.0f);
            }
            // SDL reads from the current target, so this must come before the switch back.
            SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch);
            SDL_SetRenderTarget(renderer, previous);
            SDL_DestroyTexture(target);
        }
    }
    Redraw::needed();  // the output is drawn afresh after another target was drawn on
    // The surface is handed over here and must not be freed afterwards.
    return Texture::createFromSurface(surface, "snapshot");
}

}  // namespace engine
