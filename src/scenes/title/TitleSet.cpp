/*
 * Small builders that the title's screens share, each adding a child or component to an object the
 * caller owns. They build on one another: a ring is a faded picture, and a faded picture is a
 * shown one with its alpha cleared.
 */
#include "scenes/title/TitleSet.h"

#include "engine/input/TouchWidget.h"
#include "frontend/title/menu/MandaraUnit.h"

#include <fmt/core.h>

namespace lf {

DirectionObject& AddShown(GameObject& parent, std::string name, std::string_view picture, Vec2 place,
                          int order)
{
    SpriteRenderer& sprite = AddSpriteChild(parent, std::move(name), picture, {place, 0}, {.order = order});
    return sprite.gameObject.AddComponent<DirectionObject>();
}

DirectionObject& AddFaded(GameObject& parent, std::string name, std::string_view picture, Vec2 place,
                          int order)
{
    DirectionObject& fader = AddShown(parent, std::move(name), picture, place, order);
    // Alpha alone is cleared; the object stays active, so its DirectionObject can fade it in.
    fader.GetComponent<SpriteRenderer>()->color.a = 0;
    return fader;
}

DirectionObject& AddMover(GameObject& object)
{
    DirectionObject& mover = object.AddComponent<DirectionObject>();
    // Without this the mover would be set to work on a sprite renderer, which the object need not
    // have.
    mover.isSpriteRenderer = false;
    return mover;
}

void AddRing(GameObject& parent, int number, std::string_view picture, Vec2 place, int order, float scale)
{
    GameObject& ring = AddFaded(parent, std::to_string(number), picture, place, order).gameObject;
    ring.transform.SetLocalScale(scale);
    // Even rings turn right and odd ones do not, which sets neighbours against each other.
    ring.AddComponent<MandaraUnit>().m_isRotRight = number % 2 == 0;
}

void AddLabels(GameObject& parent, std::string_view folder, std::span<const char* const> names, Vec2 place,
               float scale)
{
    // The number follows the place in `names`, so reordering the list renames the children.
    int number = 0;
    for (const char* name : names) {
        const std::string picture = fmt::format("{}/{}", folder, name);
        GameObject& label =
            AddShown(parent, fmt::format("Menu{}", number++), picture, place, TitlePlane::ItemLabels)
                .gameObject;
        label.transform.SetLocalScale(scale);
        label.SetActive(false);
    }
}

void AddWidget(GameObject& layout, Action action, Vec2 place, Vec2 size)
{
    layout.AddChild("Widget", {place, 0}).AddComponent<TouchWidget>(action, size);
}

} // namespace lf
