#include "engine/window/window.h"

#include <chrono>
#include <stdexcept>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/base/log.h"
#include "engine/object/frame.h"
#include "engine/object/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/scene_picture.h"
#include "engine/window/display_watch.h"
#include "engine/window/event_pump.h"
#include "engine/window/frame_pacing.h"
#include "engine/window/partial_present.h"

namespace Engine {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr float kShareOfDisplay = 0.9f;  // Of its height, at the start.
constexpr int kLeastHeight = 480;
constexpr int kFallbackHeight = 960;
constexpr auto kMinimisedNap = std::chrono::milliseconds(100);
constexpr int kRefreshTolerance = 3;  // A display of 59 or 61 hertz keeps a target of 60 by itself.

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
        // Without a display SDL falls back on a driver that shows nothing, and the game would run unseen.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            throw std::runtime_error("There is no display to open a window on.");
        }
    }
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

int WidthFor(int height) {
    return RoundToInt(height * kReferenceCanvas.x / kReferenceCanvas.y);
}

Owned<SDL_Window> OpenWindow(const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_Rect display;
    const int height = SDL_GetDisplayUsableBounds(0, &display) == 0
                           ? std::max(RoundToInt(display.h * kShareOfDisplay), kLeastHeight)
                           : kFallbackHeight;
    Owned<SDL_Window> window(
        SDL_CreateWindow(
            title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, WidthFor(height), height,
            SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN),
        SDL_DestroyWindow);
    if (!window) Fail("The game needs OpenGL ES 3.0, and no window with it could be opened");
    SDL_SetWindowMinimumSize(window.get(), WidthFor(kLeastHeight), kLeastHeight);
    // Watched before it is shown, so that nothing can take it away unseen.
    DisplayWatch::Watch(window.get());
    SDL_ShowWindow(window.get());
    return window;
}

Owned<void> CreateContext(SDL_Window* window) {
    Owned<void> context(SDL_GL_CreateContext(window), SDL_GL_DeleteContext);
    if (!context) Fail("The game needs OpenGL ES 3.0, which this graphics driver does not offer");
    return context;
}

void SetIcon(SDL_Window* window, Sprite icon) {
    const Texture* picture = icon.Page();
    if (!picture) return;  // The window keeps the desktop's own icon.
    const Texture& page = *picture;
    const std::span<const uint8_t> pagePixels = PixelsOf(page);
    if (pagePixels.empty()) return;
    const Vec2 pageSize(page.width, page.height);
    const glm::ivec2 corner(glm::round(icon.Uv().min * pageSize)),
        size(glm::round(icon.Uv().Size() * pageSize));
    std::vector<uint8_t> pixels;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const uint8_t* premultiplied = &pagePixels[((corner.y + y) * page.width + corner.x + x) * 4];
            const int alpha = premultiplied[3];
            for (int i = 0; i < 3; ++i)
                pixels.push_back(std::min(premultiplied[i] * 255 / std::max(alpha, 1), 255));
            pixels.push_back(alpha);
        }
    }
    const Owned<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32,
                                                                        size.x * 4, SDL_PIXELFORMAT_RGBA32),
                                     SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

// The shortest a frame may be. Where the display's refresh keeps the target rate, it is a little shorter than
// the target's, so that sleeping never makes a frame miss its refresh.
SteadyClock::duration FrameInterval(SDL_Window* window) {
    const int target = std::max(Frame::targetRate, 1);
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    const bool paced =
        SDL_GL_GetSwapInterval() != 0 && std::abs(mode.refresh_rate - target) <= kRefreshTolerance;
    return std::chrono::duration_cast<SteadyClock::duration>(
        Seconds(1.0f / (paced ? target + kRefreshTolerance : target)));
}

}  // namespace

struct DisplaySettling {
    DisplaySettling() = default;
    DisplaySettling(const DisplaySettling&) = delete;
    ~DisplaySettling() { DisplayWatch::Settle(); }
};

struct Window::Parts {
    explicit Parts(const std::string& title) : window(OpenWindow(title)) {}

    Video video;
    DisplaySettling
        settling;  // Between the video and the window, so that it goes after one, before the other.
    Owned<SDL_Window> window;
    Owned<void> context = CreateContext(window.get());
    Renderer renderer;
    PartialPresent partial;
    EventPump events{window.get()};
    FramePacing pacing;
    Picture picture;
    glm::ivec2 shownSize{0};  // Of the window, when it last swapped whole.
};

Window::Window(const std::string& title, Sprite icon) : _parts(std::make_unique<Parts>(title)) {
    SDL_GL_SetSwapInterval(1);
    if (icon) SetIcon(_parts->window.get(), icon);
}

// Without a display, tearing the window down would only talk to a connection that is gone.
Window::~Window() {
    DisplayWatch::Keep();
    if (DisplayWatch::IsDisplayLost()) (void)_parts.release();
}

void Window::Run() {
    SteadyClock::time_point lastFrame = SteadyClock::now(), due = lastFrame;
    while (!Frame::IsQuitRequested()) {
        DisplayWatch::Keep();
        _parts->events.Pump();
        if (DisplayWatch::IsWindowGone()) break;
        if (_parts->events.IsMinimised()) {
            std::this_thread::sleep_for(kMinimisedNap);
            lastFrame = SteadyClock::now();
            continue;
        }
        if (_parts->pacing.IsDue(_parts->events.TakeTouched())) {
            const SteadyClock::time_point now = SteadyClock::now();
            Frame::Run(Seconds(now - std::exchange(lastFrame, now)).count());
            Present();
        }
        due = std::max(due + FrameInterval(_parts->window.get()), SteadyClock::now());
        std::this_thread::sleep_until(due);
    }
    Frame::SetFocused(false);
    Frame::SetPaused(true);
}

// Only what changed is drawn, and a picture that is the same as the last is not shown again. Where it can,
// the window is shown only the boxes that changed; it swaps whole at first, after it was covered and once
// resized.
void Window::Present() {
    Parts& parts = *_parts;
    Log::Guarded("Drawing", [&] { PictureScene(parts.picture); });
    const bool exposed = parts.events.TakeExposed();
    if (exposed) parts.renderer.ForgetShown();
    const bool whole = exposed || !parts.partial.IsOffered() || parts.picture.windowSize != parts.shownSize;
    const bool drawn = parts.renderer.DrawChanges(parts.picture, !whole).has_value();
    parts.pacing.Shown(drawn ? parts.renderer.LastMotion() : PictureMotion{});
    if (!drawn) return;
    if (whole) {
        SDL_GL_SwapWindow(parts.window.get());
        parts.shownSize = parts.picture.windowSize;
    } else {
        parts.partial.Show(parts.renderer.ChangedBoxes());
    }
}

}  // namespace Engine
