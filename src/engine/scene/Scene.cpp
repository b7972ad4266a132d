/*
 * Gives game code free functions over the current `World` and keeps no state of its own. Creation,
 * destruction, scene loads and quitting are passed straight on, whereas `Find` and `Broadcast`
 * walk the world's objects here.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/World.h"

namespace lf {
namespace {

// Gives a snapshot in the order of the world's list. The pointers do not own the objects, so use
// them at once rather than keep them.
template <class Predicate>
std::vector<GameObject*> ObjectsWhere(Predicate predicate)
{
    std::vector<GameObject*> matches;
    for (const auto& object : World::Current().Objects()) {
        if (predicate(*object))
            matches.push_back(object.get());
    }
    return matches;
}

} // namespace

GameObject& NewObject(std::string name, Vec3 position)
{
    return World::Current().Create(std::move(name), position);
}

GameObject& Instantiate(const Template& source)
{
    return Instantiate(source, source.position);
}

GameObject& Instantiate(const Template& source, Vec3 position)
{
    return World::Current().Instantiate(source, position, nullptr);
}

GameObject& Instantiate(const Template& source, GameObject& parent)
{
    return World::Current().Instantiate(source, source.position, &parent);
}

void Destroy(Ref<GameObject> object, float seconds)
{
    // The reference may be absent, and the world's call needs a real object.
    if (object)
        World::Current().Destroy(*object, seconds);
}

void Destroy(Ref<Component> component, float seconds)
{
    if (component)
        World::Current().Destroy(*component, seconds);
}

Ref<GameObject> Find(std::string_view name)
{
    // The first active match ends the search, so of two objects with one name the earlier in the
    // list is found.
    for (const auto& object : World::Current().Objects()) {
        if (object->IsActive() && object->name == name)
            return *object;
    }
    return nullptr;
}

std::vector<GameObject*> FindAllWithTag(std::string_view tag)
{
    std::vector<GameObject*> found;
    FindAllWithTag(tag, found);
    return found;
}

void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& into)
{
    World::Current().CollectActiveWithTag(tag, into);
}

std::vector<Component*> ActiveComponents()
{
    return World::Current().ActiveComponents();
}

void Broadcast(std::string_view message, Audience audience)
{
    const auto hears = [&](const GameObject& object) {
        return audience == Audience::AllObjects || object.IsActive();
    };
    // The targets are gathered before the first message, because a handler may make objects and so
    // change the list being walked. An object that an earlier handler deactivates still gets the
    // message.
    for (GameObject* object : ObjectsWhere(hears))
        object->SendMessage(message);
}

void LoadScene(std::string_view name)
{
    World::Current().RequestScene(name);
}

const std::string& ActiveSceneName()
{
    return World::Current().SceneName();
}

void Quit()
{
    World::Current().RequestQuit();
}

} // namespace lf
