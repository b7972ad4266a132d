/*
 * Builds the pieces that scenes are set up from: two cameras, UI objects, sprites and plain sheets
 * of colour. The cameras split the view by layer, one taking Field and the other UI, so an
 * object's layer decides which of them shows it. The helpers return references, so that the caller
 * can go on adjusting what they made.
 */
#include "scenes/Stagecraft.h"

namespace lf {

Camera& AddMainCamera()
{
    GameObject& object = NewObject("Main Camera", {0, 1, -10});
    object.tag = Camera::kMainTag;
    Camera& camera = object.AddComponent<Camera>();
    camera.fieldOfView = 70;
    camera.cullingMask = MaskOf(ObjectLayer::Field);
    return camera;
}

Camera& AddUICamera()
{
    Camera& camera = NewObject("UICamera", {0, 1.4f, -10}).AddComponent<Camera>();
    camera.fieldOfView = 60;
    camera.depth = 1;
    camera.cullingMask = MaskOf(ObjectLayer::UI);
    return camera;
}

GameObject& NewUIObject(std::string name, Vec3 position)
{
    GameObject& object = NewObject(std::move(name), position);
    // Outside this layer the UI camera would pass the object over.
    object.SetLayer(ObjectLayer::UI);
    return object;
}

SpriteRenderer& AddSprite(GameObject& object, std::string_view picture, Sorting sorting)
{
    SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>(picture);
    sprite.SortAs(sorting.layer, sorting.order);
    return sprite;
}

SpriteRenderer& AddSpriteChild(GameObject& parent, std::string name, std::string_view picture,
                               Vec3 localPosition, Sorting sorting)
{
    return AddSprite(parent.AddChild(std::move(name), localPosition), picture, sorting);
}

SpriteRenderer& AddSheet(GameObject& object, Color color, Sorting sorting)
{
    SpriteRenderer& sheet = object.AddComponent<SpriteRenderer>();
    // Reaches 20 units each way from the centre; a view of 70 degrees from 10 units off spans
    // about 14.
    sheet.area = Rect::Centred({40, 40});
    sheet.color = color;
    sheet.SortAs(sorting.layer, sorting.order);
    return sheet;
}

} // namespace lf
