#include "engine/graphics/Display.h"

#include "engine/base/Log.h"
#include "engine/graphics/Screen.h"
#include "engine/scene/World.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace lf {
namespace {

constexpr int kBytesPerPixel = 4;
// Frames for which a page outlasts its last drawing: a minute, or for finer renderings half a second.
constexpr std::uint64_t kFramesKept = 3600;
constexpr std::uint64_t kCloseUpFramesKept = 30;

[[noreturn]] void ThrowSdlError(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

SDL_Rect ToPixels(const Rect& rect)
{
    const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
    return {whole(rect.x), whole(rect.y), whole(rect.width), whole(rect.height)};
}

SDL_Point FitToDesktop(SDL_Point size)
{
    constexpr float kRoomForTitleBar = 0.92f;
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return size;
    const float scale = std::min(1.0f, float(desktop.h) * kRoomForTitleBar / float(size.y));
    return {int(float(size.x) * scale), int(float(size.y) * scale)};
}

} // namespace

void Display::Release::operator()(SDL_Renderer* renderer) const
{
    SDL_DestroyRenderer(renderer);
}

void Display::Release::operator()(SDL_Surface* surface) const
{
    SDL_FreeSurface(surface);
}

void Display::Release::operator()(SDL_Texture* texture) const
{
    SDL_DestroyTexture(texture);
}

void Display::Release::operator()(SDL_Window* window) const
{
    SDL_DestroyWindow(window);
}

// Left to itself SDL falls back to its offscreen driver, and the game would run unseen.
Display::Video::Video(bool isOffscreen)
{
    if (isOffscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland,kmsdrm");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ThrowSdlError("there is no display to open a window on");
}

Display::Video::~Video()
{
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Display::Display(const Options& options) : m_video(options.isOffscreen)
{
    // Before pages are decoded in several threads, which would race to load the PNG reader.
    IMG_Init(IMG_INIT_PNG);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

    const SDL_Point wanted{options.width, options.height};
    const SDL_Point size = options.isOffscreen ? wanted : FitToDesktop(wanted);
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                    size.x, size.y, flags));
    if (!m_window)
        ThrowSdlError("cannot open a window");

    m_renderer.reset(
        SDL_CreateRenderer(m_window.get(), -1, options.waitsForRefresh ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!m_renderer)
        ThrowSdlError("cannot draw in the window");
}

Display::~Display() = default;

void Display::Draw()
{
    // A scene keeps only the pages that it draws. Those of the scene before that its first frame does not
    // draw are released after that frame.
    const std::uint64_t scene = World::Current().ScenesLoaded();
    if (std::exchange(m_uploadsScene, scene) != scene) {
        m_kept = std::move(m_uploads);
        m_uploads.clear();
    }

    SDL_Renderer* renderer = m_renderer.get();
    SDL_Point output;
    SDL_GetRendererOutputSize(renderer, &output.x, &output.y);
    const SDL_Rect picture = ToPixels(Screen::Letterbox(Vec2(output.x, output.y)));
    SDL_RenderSetViewport(renderer, &picture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);

    const DrawList& list = m_painter.Paint(float(picture.h) / Screen::kHeight);
    DecodeNewPages(list);
    for (const DrawList::Batch& batch : list.batches) {
        SDL_Texture* texture = batch.texture ? Uploaded(*batch.texture) : nullptr;
        if (batch.texture && !texture)
            continue;
        const SDL_BlendMode blend = batch.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture)
            SDL_SetTextureBlendMode(texture, blend);
        else
            SDL_SetRenderDrawBlendMode(renderer, blend);
        const SDL_Rect clip = ToPixels(batch.clip);
        SDL_RenderSetClipRect(renderer, &clip);

        static_assert(sizeof(DrawList::Vertex) == sizeof(SDL_Vertex) &&
                      offsetof(DrawList::Vertex, uv) == offsetof(SDL_Vertex, tex_coord));
        const auto* vertices = reinterpret_cast<const SDL_Vertex*>(&list.vertices[batch.firstVertex]);
        if (SDL_RenderGeometry(renderer, texture, vertices, batch.vertexCount,
                               &list.indices[batch.firstIndex], batch.indexCount) != 0)
            Log::Error("cannot draw: {}", SDL_GetError());
    }
    m_drawCalls = static_cast<int>(list.batches.size());
    m_kept.clear();

    // A page that has gone undrawn for a while is let go, and read again if it is drawn again: so a long
    // scene, such as the boss rush, does not hold every boss and backdrop that it has shown. Pages of
    // finer renderings are large and seen only for moments, such as a close-up, so they go after half a
    // second, which still spares a blast whose frames lie on several pages from reading each again.
    ++m_frame;
    for (const DrawList::Batch& batch : list.batches) {
        if (batch.texture)
            m_uploads.at(batch.texture).lastDrawn = m_frame;
    }
    std::erase_if(m_uploads, [&](const auto& upload) {
        const auto& [texture, held] = upload;
        return m_frame - held.lastDrawn > (texture->isCloseUp ? kCloseUpFramesKept : kFramesKept);
    });
}

void Display::Present()
{
    SDL_RenderPresent(m_renderer.get());
}

void Display::Finish()
{
    // Reading a pixel back is the one portable way to wait for the driver.
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderSetViewport(m_renderer.get(), nullptr);
    Uint32 pixel;
    SDL_RenderReadPixels(m_renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

Color Display::Snapshot::At(int x, int y) const
{
    const std::uint8_t* pixel = &pixels.at((y * width + x) * kBytesPerPixel);
    return Color::Hex(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

Display::Snapshot Display::Capture() const
{
    Snapshot shot;
    SDL_GetRendererOutputSize(m_renderer.get(), &shot.width, &shot.height);
    shot.pixels.resize(std::size_t(shot.width) * shot.height * kBytesPerPixel);
    SDL_RenderSetViewport(m_renderer.get(), nullptr);
    if (SDL_RenderReadPixels(m_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(),
                             shot.width * kBytesPerPixel) != 0)
        ThrowSdlError("cannot read the picture back");
    return shot;
}

void Display::SavePng(const std::string& path) const
{
    Snapshot shot = Capture();
    // Read as a format without alpha: what the frame buffer keeps there means nothing.
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(shot.pixels.data(), shot.width, shot.height, 32,
                                           shot.width * kBytesPerPixel, SDL_PIXELFORMAT_XBGR8888));
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        ThrowSdlError(fmt::format("cannot write {}", path));
}

void Display::ToggleFullscreen()
{
    const bool isFullscreen = SDL_GetWindowFlags(m_window.get()) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(m_window.get(), isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

std::size_t Display::TextureBytes() const
{
    std::size_t bytes = 0;
    for (const auto& [texture, upload] : m_uploads)
        bytes += std::size_t(texture->width) * texture->height * kBytesPerPixel;
    return bytes;
}

// The first frame of a scene shows a dozen pages or more, which would otherwise be read one by one.
void Display::DecodeNewPages(const DrawList& list)
{
    std::vector<const Texture*> pages;
    for (const DrawList::Batch& batch : list.batches) {
        const Texture* page = batch.texture;
        if (page && !page->path.empty() && !m_uploads.contains(page) && !m_kept.contains(page) &&
            !std::ranges::count(pages, page))
            pages.push_back(page);
    }
    if (pages.size() < 2)
        return;

    std::vector<SDL_Surface*> surfaces(pages.size());
    std::atomic<std::size_t> next = 0;
    const auto decode = [&] {
        for (std::size_t i; (i = next++) < pages.size();)
            surfaces[i] = IMG_Load(pages[i]->path.c_str());
    };
    {
        const std::size_t helpers =
            std::min<std::size_t>(pages.size(), std::max(1u, std::thread::hardware_concurrency())) - 1;
        std::vector<std::jthread> threads;
        for (std::size_t i = 0; i < helpers; ++i)
            threads.emplace_back(decode);
        decode();
    }
    for (std::size_t i = 0; i < pages.size(); ++i)
        m_decoded[pages[i]].reset(surfaces[i]);
}

SDL_Texture* Display::Uploaded(const Texture& texture)
{
    const auto [entry, isNew] = m_uploads.try_emplace(&texture);
    Upload& upload = entry->second;
    if (isNew) {
        if (auto kept = m_kept.extract(&texture)) {
            upload = std::move(kept.mapped());
            if (upload.version == texture.version)
                return upload.texture.get();
        }
    }
    if (isNew || upload.version != texture.version)
        upload = {Load(texture), texture.version};
    return upload.texture.get();
}

Display::Owned<SDL_Texture> Display::Load(const Texture& texture)
{
    Owned<SDL_Texture> loaded;
    if (!texture.path.empty()) {
        // A page that failed to decode is read again here, for the error to be told in this thread.
        if (const auto decoded = m_decoded.extract(&texture); decoded && decoded.mapped())
            loaded.reset(SDL_CreateTextureFromSurface(m_renderer.get(), decoded.mapped().get()));
        else
            loaded.reset(IMG_LoadTexture(m_renderer.get(), texture.path.c_str()));
    } else {
        loaded.reset(SDL_CreateTexture(m_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       texture.width, texture.height));
        if (loaded)
            SDL_UpdateTexture(loaded.get(), nullptr, texture.pixels.data(), texture.width * kBytesPerPixel);
    }
    if (!loaded)
        Log::Error("cannot load the texture {}: {}", texture.path, SDL_GetError());
    return loaded;
}

} // namespace lf
