#pragma once

#include "engine/graphics/ScenePainter.h"

#include <memory>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace lf {

// A window, or an unseen stand-in for one, that shows the current world letterboxed.
class Display {
public:
    struct Options {
        std::string title;
        // In window points; a real window shrinks to fit the desktop.
        int width = 960;
        int height = 1280;
        bool isOffscreen = false;
        bool isFullscreen = false;
        bool waitsForRefresh = false;
    };

    struct Snapshot {
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels; // RGBA, top row first

        Color At(int x, int y) const;
    };

    // Throws `std::runtime_error`, with one clear line, when there is nothing to draw on.
    explicit Display(const Options& options);
    ~Display();

    // Draws the world; nothing is seen before `Present`.
    void Draw();
    void Present();
    // Waits until the frame is really drawn, for timing it.
    void Finish();

    // What `Draw` made, to be taken before `Present`.
    Snapshot Capture() const;
    // Throws when the file cannot be written.
    void SavePng(const std::string& path) const;

    void ToggleFullscreen();
    SDL_Window* Window() const { return m_window.get(); }

    int DrawCalls() const { return m_drawCalls; }
    std::size_t TextureBytes() const;

private:
    struct Release {
        void operator()(SDL_Renderer* renderer) const;
        void operator()(SDL_Surface* surface) const;
        void operator()(SDL_Texture* texture) const;
        void operator()(SDL_Window* window) const;
    };
    template <class T>
    using Owned = std::unique_ptr<T, Release>;

    struct Video {
        explicit Video(bool isOffscreen);
        ~Video();
    };

    struct Upload {
        Owned<SDL_Texture> texture; // null when its file could not be read
        int version = 0;
        std::uint64_t lastDrawn = 0; // the frame, counted by `Draw`
    };

    void DecodeNewPages(const DrawList& list);
    SDL_Texture* Uploaded(const Texture& texture);
    Owned<SDL_Texture> Load(const Texture& texture);

    Video m_video;
    Owned<SDL_Window> m_window;
    Owned<SDL_Renderer> m_renderer;
    std::unordered_map<const Texture*, Upload> m_uploads; // the pages that the current scene has drawn lately
    // The pages of the scene before, kept through the first frame of the next, which takes over the ones
    // it draws too rather than reading them again.
    std::unordered_map<const Texture*, Upload> m_kept;
    std::unordered_map<const Texture*, Owned<SDL_Surface>> m_decoded; // read, not yet uploaded
    std::uint64_t m_uploadsScene = 0; // the scene load that `m_uploads` were drawn in
    ScenePainter m_painter;
    int m_drawCalls = 0;
    std::uint64_t m_frame = 0; // drawn
};

} // namespace lf
