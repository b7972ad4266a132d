#pragma once

// What game code needs of the running scene: components, making, finding and destroying objects,
// the clock and scene loads.

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace lf {

// A new, empty root object.
GameObject& NewObject(std::string name, Vec3 position = {});

// A copy of a template. `Awake` runs inside the call, `Start` does not. An unset template is an error.
GameObject& Instantiate(const Template& source);
GameObject& Instantiate(const Template& source, Vec3 position);
// The template's position is taken as local to `parent`.
GameObject& Instantiate(const Template& source, GameObject& parent);

// The same, giving the copy's `T`.
template <class T, class... Where>
Ref<T> Instantiate(const Template& source, Where&&... where)
{
    return Instantiate(source, std::forward<Where>(where)...).template GetComponent<T>();
}

// Happens at the end of the frame in which `seconds` have passed. The first request decides the
// time, and an absent target is ignored.
void Destroy(Ref<GameObject> object, float seconds = 0);
void Destroy(Ref<Component> component, float seconds = 0);

// Searches see active objects only, oldest first. `Find` walks the whole scene: keep what it finds.
Ref<GameObject> Find(std::string_view name);
std::vector<GameObject*> FindAllWithTag(std::string_view tag);
// The same into `into`, which keeps its memory: for searches made many times a frame.
void FindAllWithTag(std::string_view tag, std::vector<GameObject*>& into);
std::vector<Component*> ActiveComponents();

// The `T` of the object with that name.
template <class T>
Ref<T> Find(std::string_view name)
{
    const Ref<GameObject> object = Find(name);
    return object ? object->GetComponent<T>() : nullptr;
}

template <class T>
std::vector<T*> FindAllOfType()
{
    return GameObject::OfType<T>(ActiveComponents());
}

template <class T>
Ref<T> FindOfType()
{
    const std::vector<T*> all = FindAllOfType<T>();
    return all.empty() ? nullptr : all.front();
}

enum class Audience { ActiveObjects, AllObjects };

// Sends a named message to the objects that exist, and belong to `audience`, at the time of the call.
void Broadcast(std::string_view message, Audience audience = Audience::ActiveObjects);

// Happens at the end of the frame; the last request wins. An unknown name is an error.
void LoadScene(std::string_view name);
const std::string& ActiveSceneName();
// Asks the program to end after this frame.
void Quit();

} // namespace lf
