/*
 * Opens SDL on a window or an in-memory surface, gives the renderer to the Director and passes SDL
 * events to the shared touch, keypad and text input objects. The constructor sets ok_ as its last
 * step; without it frame and redraw do nothing, and loop and savePNG report failure. A frame takes
 * queued work and input before it runs the scheduler and draws, so their effects can show in the
 * same picture. Redraw::generation decides whether a frame draws, and isBusy whether loop paces
 * itself by the frame interval or may sleep for longer.
 */
#include "engine/runtime/Runtime.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/controls/Keypad.h"
#include "engine/controls/TextField.h"
#include "engine/controls/Touch.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/graphics/Action.h"
#include "engine/graphics/Director.h"
#include "engine/graphics/Node.h"
#include "engine/graphics/Texture.h"

namespace engine {

namespace {
// The Runtime constructed last, even one whose set-up failed. The destructor clears it only while
// it still points at the object being destroyed.
Runtime* g_current = nullptr;
// The mouse plays one finger, so press, move and release share this id.
constexpr int kMouseFinger = 0;
}  // namespace

Runtime* Runtime::current() { return g_current; }

// A failed step leaves its reason in error_ and returns with ok_ still false, so the caller has to
// check ok() afterwards.
Runtime::Runtime(RuntimeOptions options) : options_(std::move(options)) {
    g_current = this;
    Uint32 systems = SDL_INIT_EVENTS | SDL_INIT_TIMER | (options_.headless ? 0 : SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(systems) != 0) {
        error_ = SDL_GetError();
        return;
    }
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    // SDL_ttf may still be up from an earlier Runtime, as the destructor leaves it running.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        error_ = TTF_GetError();
        return;
    }
    if (options_.fixedClock) Clock::shared().useFixed();
    else Clock::shared().useReal();

    // Headless, a point is a pixel and this value stands; with a window the renderer's own output
    // size replaces it.
    Size outputPixels = options_.windowSize;
    if (options_.headless) {
        int w = static_cast<int>(options_.windowSize.width), h = static_cast<int>(options_.windowSize.height);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888);
        if (!s) {
            error_ = SDL_GetError();
            return;
        }
        surface_ = s;
        renderer_ = SDL_CreateSoftwareRenderer(s);
    } else {
        SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
        // The mouse reaches handleEvent as mouse events, so SDL need not make finger events of it
        // as well.
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        SDL_Window* w =
            SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(options_.windowSize.width), static_cast<int>(options_.windowSize.height),
                             SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE);
        if (!w) {
            error_ = SDL_GetError();
            return;
        }
        window_ = w;
        // The picture is a window of 2D pictures, a few hundred thousand pixels: drawn on the CPU
        // into the window's own buffer it needs no GL driver, whose start alone (compiling its
        // shaders where the GL itself runs on the CPU) costs more than the companion's whole
        // start, and a frame takes a millisecond or two. The GL renderer is the fallback.
        // The window's buffer is the window system's own (no GL texture behind it either).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        SDL_Renderer* r = SDL_CreateRenderer(w, -1, SDL_RENDERER_SOFTWARE);
        if (!r) r = SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED);
        renderer_ = r;
        int pw = 0, ph = 0;
        // On a dense display this exceeds the size in points: 720 points at double density give
        // 1440 pixels.
        if (r) SDL_GetRendererOutputSize(r, &pw, &ph);
        outputPixels = Size(static_cast<float>(pw), static_cast<float>(ph));
        // SDL can start with text input switched on; from here on it runs only while the hook
        // below asks for it.
        SDL_StopTextInput();
        // The hook captures this, so the destructor has to take it out again.
        TextInput::shared().setPlatformHooks([this](bool on, Rect world) {
            if (!on) {
                SDL_StopTextInput();
                return;
            }
            // Tell the input method where the field is, so its candidate list sits beside it.
            auto& d = Director::shared();
            // World y grows upwards, so maxY is the top edge, where SDL's rectangle starts.
            Vec2 a = d.worldToPixels(Vec2(world.minX(), world.maxY()));
            float k = d.outputPixels().width / std::max(1.0f, options_.windowSize.width);
            SDL_Rect rect{static_cast<int>(a.x / k), static_cast<int>(a.y / k),
                          static_cast<int>(world.size.width * d.pixelScale() / k),
                          static_cast<int>(world.size.height * d.pixelScale() / k)};
            SDL_SetTextInputRect(&rect);
            SDL_StartTextInput();
        });
        // An event type of our own. Work queued while the loop sleeps pushes one, which ends the
        // wait; handleEvent ignores it, and the next frame's drain does the work.
        wakeEvent_ = SDL_RegisterEvents(1);
        Uint32 type = wakeEvent_;
        MainQueue::shared().setWaker([type] {
            SDL_Event e{};
            e.type = type;
            SDL_PushEvent(&e);
        });
    }
    if (!renderer_) {
        error_ = SDL_GetError();
        return;
    }
    // Applies to filled rectangles and lines; SDL keeps a separate blend mode for each texture.
    SDL_SetRenderDrawBlendMode(static_cast<SDL_Renderer*>(renderer_), SDL_BLENDMODE_BLEND);
    Director::shared().setRenderer(static_cast<SDL_Renderer*>(renderer_), outputPixels,
                                   static_cast<SDL_Surface*>(surface_));
    ok_ = true;
}

// The order matters: scenes and pooled objects go first, then the hooks into SDL, then the
// textures, which belong to the renderer, and last the renderer before the surface or window it
// draws into.
Runtime::~Runtime() {
    auto& d = Director::shared();
    d.reset();
    ReleasePool::shared().drain();
    TouchDispatcher::shared().clear();
    KeypadDispatcher::shared().clear();
    // Removed before the detach, so the hook cannot run during it or later.
    TextInput::shared().setPlatformHooks(nullptr);
    if (TextInput::shared().attached()) TextInput::shared().attached()->detachWithIME();
    MainQueue::shared().setWaker(nullptr);
    TextureCache::shared().dropPlatformTextures();
    d.setRenderer(nullptr, d.outputPixels());
    if (renderer_) SDL_DestroyRenderer(static_cast<SDL_Renderer*>(renderer_));
    if (surface_) SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    // Mirrors the constructor, which starts video only for a window.
    if (!options_.headless) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (g_current == this) g_current = nullptr;
}

// A next scene that differs from the running one is a change still waiting for applyPendingScene.
// mouseDown_ counts by itself, so a held button keeps frames coming even if the dispatcher holds
// no touch.
bool Runtime::isBusy() const {
    auto& d = Director::shared();
    return Scheduler::shared().hasUpdates() || ActionManager::shared().runningCount() > 0 ||
           TouchDispatcher::shared().hasTouches() || mouseDown_ || d.isInTransition() ||
           d.nextScene() != d.runningScene() || !MainQueue::shared().empty();
}

void Runtime::frame(double dt) {
    if (!ok_) return;
    if (Clock::shared().isFixed())
        Clock::shared().advance(std::chrono::duration_cast<Clock::Duration>(std::chrono::duration<double>(dt)));
    TextInput::shared().newFrame();
    MainQueue::shared().drain();
    // Takes what has arrived and never waits; the waiting is done in loop.
    pollEvents(false);
    Scheduler::shared().runFrame(Clock::shared().now());
    // Comes after the scheduler, so a scene change requested by a timer or an update is drawn in
    // this very frame.
    Director::shared().applyPendingScene();
    drawAndPresent();
    // Last, so that objects put in the pool during the frame outlive its drawing.
    ReleasePool::shared().drain();
    ++frames_;
}

void Runtime::frames(int n) {
    for (int i = 0; i < n; ++i) frame(Director::shared().frameInterval());
}

void Runtime::drawAndPresent() {
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    // Nothing changed since the last picture: it stays on the output as it is.
    const bool draw = Redraw::generation != drawnGeneration_;
    if (draw) {
        Director::shared().drawFrame();
        // Read after the drawing, so a change of generation made while drawing does not cause
        // another frame.
        drawnGeneration_ = Redraw::generation;
        ++drawnFrames_;
    }
    // Runs on frames that drew nothing too, and before the picture is presented.
    if (onFrame_) onFrame_();
    if (!draw) return;
    // A window needs its picture presented; the offscreen surface only needs the queued drawing
    // commands carried out.
    if (window_) SDL_RenderPresent(r);
    else SDL_RenderFlush(r);
}

void Runtime::redraw() {
    if (!ok_) return;
    Director::shared().applyPendingScene();
    // Without this drawAndPresent would skip the drawing when nothing has changed.
    Redraw::needed();
    drawAndPresent();
}

bool Runtime::quitRequested() const { return quit_ || Director::shared().endRequested(); }

// Returns 1 when the set-up failed and 0 after a normal end.
int Runtime::loop(const std::function<void()>& oneFrame) {
    if (!ok_) return 1;
    using clock = std::chrono::steady_clock;
    auto& director = Director::shared();
    while (!quitRequested()) {
        auto start = clock::now();
        // oneFrame replaces frame, so it has to call frame itself for events, the closing of the
        // window among them, to be read.
        if (oneFrame) oneFrame();
        else frame(director.frameInterval());
        // Checked again before waiting, since after a quit there may be no further event to end
        // the sleep.
        if (quitRequested()) break;
        // Busy: the next frame after the frame interval (events end the wait early).
        // Idle: sleep until an event arrives or the next timer falls due.
        int waitMs;
        if (isBusy() || !options_.sleepWhenIdle) {
            // With an interval of 16.67 ms and 4 ms spent, the wait is 12 ms; a frame that took 20
            // ms gives 0 and the next starts at once.
            auto spent = std::chrono::duration<double>(clock::now() - start).count();
            waitMs = static_cast<int>(std::max(0.0, (director.frameInterval() - spent) * 1000.0));
        } else if (auto due = Scheduler::shared().nextDeadline()) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(*due - Clock::shared().now()).count();
            // An overdue timer gives a negative time, which would read below as an endless wait,
            // so it becomes 0. The upper bound of one day keeps the value within an int.
            waitMs = static_cast<int>(std::clamp<long long>(left, 0, 24LL * 3600 * 1000));
        } else {
            // No timer is pending, so only an event can bring work, the waker's included.
            waitMs = -1;
        }
        // A null event pointer leaves the event in the queue for the next frame's pollEvents.
        if (waitMs < 0) SDL_WaitEvent(nullptr);
        else if (waitMs > 0) SDL_WaitEventTimeout(nullptr, waitMs);
    }
    return 0;
}

void Runtime::pollEvents(bool) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) handleEvent(&e);
}

// Takes a void pointer so that the header needs no SDL types.
void Runtime::handleEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    auto& director = Director::shared();
    auto toWorld = [&](int x, int y) {
        // Mouse positions are in window points; the output may be denser.
        float k = director.outputPixels().width / std::max(1.0f, options_.windowSize.width);
        if (window_) {
            int ww = 0, wh = 0;
            // Asks for the present size, as the window can be resized: 1440 pixels across 900
            // points give k = 1.6, so x = 450 becomes pixel 720.
            SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &ww, &wh);
            if (ww > 0) k = director.outputPixels().width / static_cast<float>(ww);
        }
        return director.pixelsToWorld(Vec2(static_cast<float>(x) * k, static_cast<float>(y) * k));
    };
    switch (e.type) {
        case SDL_QUIT: quit_ = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button != SDL_BUTTON_LEFT) break;
            // Touches wait while a scene slides.
            if (director.isInTransition()) break;
            // Set only for an accepted press, so the moves and the release of a refused one are
            // dropped.
            mouseDown_ = true;
            TouchDispatcher::shared().touchBegan(kMouseFinger, toWorld(e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (mouseDown_) TouchDispatcher::shared().touchMoved(kMouseFinger, toWorld(e.motion.x, e.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
            mouseDown_ = false;
            TouchDispatcher::shared().touchEnded(kMouseFinger, toWorld(e.button.x, e.button.y));
            break;
        case SDL_KEYDOWN: {
            auto key = e.key.keysym.sym;
            if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) KeypadDispatcher::shared().backPressed();
            else if (key == SDLK_MENU || key == SDLK_F10) KeypadDispatcher::shared().menuPressed();
            else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) TextInput::shared().enter();
            else if (key == SDLK_BACKSPACE) TextInput::shared().backspace();
            else if (key == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) && TextInput::shared().attached()) {
                if (char* clip = SDL_GetClipboardText()) {
                    std::string text(clip);
                    SDL_free(clip);
                    // Line breaks become spaces, so "a" and "b" on two lines are committed as "a
                    // b".
                    std::replace(text.begin(), text.end(), '\n', ' ');
                    TextInput::shared().commit(text);
                }
            }
            break;
        }
        case SDL_TEXTINPUT: TextInput::shared().commit(e.text.text); break;
        // Text the input method is still composing, not yet committed.
        case SDL_TEXTEDITING: TextInput::shared().compose(e.edit.text); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer_) {
                int pw = 0, ph = 0;
                SDL_GetRendererOutputSize(static_cast<SDL_Renderer*>(renderer_), &pw, &ph);
                // The director needs the new pixel size to map between world and pixels.
                director.setRenderer(static_cast<SDL_Renderer*>(renderer_),
                                     Size(static_cast<float>(pw), static_cast<float>(ph)));
            } else if (e.window.event == SDL_WINDOWEVENT_EXPOSED) {
                Redraw::needed();  // the window system lost the picture
            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // The release may go to another window, so the touch is cancelled now and a late
                // release is ignored.
                mouseDown_ = false;
                TouchDispatcher::shared().cancelAll();
            } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                if (onLifecycle_) onLifecycle_(true);
            } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                if (onLifecycle_) onLifecycle_(false);
            }
            break;
        default: break;
    }
}

bool Runtime::savePNG(const std::string& path) {
    if (!ok_) return false;
    auto* r = static_cast<SDL_Renderer*>(renderer_);
    if (surface_) {
        // The surface still holds the last picture, so it is enough to finish the pending drawing
        // commands.
        SDL_RenderFlush(r);
        return IMG_SavePNG(static_cast<SDL_Surface*>(surface_), path.c_str()) == 0;
    }
    // A window: draw again and read the pixels back before presenting.
    Director::shared().drawFrame();
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
              IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    SDL_RenderPresent(r);
    return ok;
}

}  // namespace engine
