/*
 * Builds the engine's parts, steps them frame by frame and answers the static `Current` functions
 * through one global pointer, set before the parts are made so that their constructors can use
 * `Engine::Current`.
 */
#include "engine/Engine.h"

#include "engine/base/Random.h"

#include <stdexcept>

namespace lf {
namespace {

Engine* g_current = nullptr;

} // namespace

Engine::Registration::Registration(Engine& engine)
{
    // A second engine throws here, before the pointer is touched. The destructor of its
    // registration does not run, so the first engine stays current.
    if (g_current)
        throw std::logic_error("only one engine can exist at a time");
    g_current = &engine;
}

Engine::Registration::~Registration()
{
    g_current = nullptr;
}

Engine::Engine(const EngineOptions& options)
    : storeFolder(options.storeFolder), settings(storeFolder.PathOf("settings.json")),
      services(storeFolder.PathOf("scores.json")), audio(options.audio)
{
    Random::Seed(options.seed);
}

Engine& Engine::Current()
{
    if (!g_current)
        throw std::logic_error("no engine is running");
    return *g_current;
}

void Engine::Step()
{
    world.Step([this] {
        input.BeginFrame();
        services.DeliverAnswers();
    });
    audio.Update();
}

Settings& Settings::Current()
{
    return Engine::Current().settings;
}

GameServices& GameServices::Current()
{
    return Engine::Current().services;
}

StoreClient& StoreClient::Current()
{
    return Engine::Current().storeClient;
}

InputSystem& InputSystem::Current()
{
    return Engine::Current().input;
}

} // namespace lf
