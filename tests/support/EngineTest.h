#pragma once

#include "engine/Engine.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace lf {

// A headless, silent engine with a throw-away store, an empty world and the game's scenes registered.
// Any logged error fails the test unless `TakeError` claims it.
class EngineTest : public testing::Test {
protected:
    explicit EngineTest(const EngineOptions& options = {});
    ~EngineTest() override;

    void RunFrames(int count = 1);
    // Runs frames until `condition` holds. Returns how many, or fails the test at `limit`.
    int RunUntil(const std::function<bool()>& condition, int limit = 10000);

    // These take effect in the next frame; a tap is released in the frame after that.
    void Press(Key key) { engine.input.Post(KeyEvent{key, true}); }
    void Release(Key key) { engine.input.Post(KeyEvent{key, false}); }
    void Tap(Key key) { engine.input.PostTap(key); }
    // A place runs from (0, 0) at the top left of the screen to (1, 1).
    void FingerDown(Vec2 place, int id = 0)
    {
        engine.input.Post(FingerEvent{FingerEvent::Kind::Down, id, place});
    }
    void FingerMove(Vec2 place, int id = 0)
    {
        engine.input.Post(FingerEvent{FingerEvent::Kind::Move, id, place});
    }
    void FingerUp(Vec2 place, int id = 0)
    {
        engine.input.Post(FingerEvent{FingerEvent::Kind::Up, id, place});
    }
    void TapAt(Vec2 place);
    void ConnectPad(int id = 0) { engine.input.Post(PadConnectEvent{id}); }
    void DisconnectPad(int id = 0) { engine.input.Post(PadDisconnectEvent{id}); }
    void TiltStick(Vec2 tilt, int id = 0) { engine.input.Post(PadStickEvent{id, tilt}); }

    // Whether a line of any level has contained `text`.
    bool WasLogged(std::string_view text) const;
    // How many lines of any level have contained `text`.
    int TimesLogged(std::string_view text) const;
    // Claims the errors so far that contain `text`; false if there is none.
    [[nodiscard]] bool TakeError(std::string_view text);

private:
    // Declared before the engine, so that errors in tearing the world down are heard too.
    struct LogRecord {
        LogRecord();
        ~LogRecord();

        std::vector<std::string> lines;
        std::vector<std::string> unclaimedErrors;
        Log::Listener listener;
    } m_log;

protected:
    Engine engine;
    World& world = engine.world;
    Settings& settings = engine.settings;
};

} // namespace lf
