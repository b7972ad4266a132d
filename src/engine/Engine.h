#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/input/InputSystem.h"
#include "engine/scene/World.h"
#include "engine/services/LocalGameServices.h"
#include "engine/services/StoreClient.h"
#include "engine/settings/Settings.h"
#include "engine/settings/StoreFolder.h"

namespace lf {

struct EngineOptions {
    // Where settings and scores are kept; left empty, a throw-away folder.
    std::string storeFolder;
    std::uint64_t seed = 1;
    AudioOutput audio = AudioOutput::None;
};

// Everything that a running game needs except a display. One exists at a time.
class Engine {
    // Made first and ended last, so that `Current` still answers while the world is torn down.
    struct Registration {
        explicit Registration(Engine& engine);
        ~Registration();
    } m_registration{*this};

public:
    explicit Engine(const EngineOptions& options = {});

    static Engine& Current();

    // One frame, without drawing.
    void Step();

    StoreFolder storeFolder;
    Settings settings;
    LocalGameServices services;
    StoreClient storeClient;
    AudioDevice audio;
    InputSystem input;
    World world;
};

} // namespace lf
