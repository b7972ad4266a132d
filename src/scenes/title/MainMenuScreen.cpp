/*
 * Builds the title's two main menus, one a mandala of rings with items that fly to their slots,
 * the other a plain column, and enters both with the title manager. The mandala menu is given a
 * template rather than finished items, so the code in ItemTemplate runs when an item is made from
 * it. The pictures of both menus start transparent and need a fade to be seen.
 */
#include "engine/physics/Raycast.h"
#include "engine/ui/Label.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/menu/MainMenuMandara.h"
#include "frontend/title/menu/TitleMainMenu.h"
#include "frontend/title/scenery/TitleDoor.h"
#include "scenes/title/TitleSet.h"

namespace lf {
namespace {

constexpr Vec2 kMandalaCentre{0, 3};
// An item's art stands this far from its origin, which centres the arc of slots on the screen.
constexpr Vec2 kItemCentre{4.35f, 0};
constexpr Vec2 kItemSize{5.2f, 5.2f};

// In the order of `EnvValue::MENU_TYPE_*`.
constexpr const char* kItemLabels[MandaraMenu::MENU_LIST] = {
    "start",    "score", "options", "quit", "arcade", "boss_rush", "customize", "novice",
    "hardcore", "coop",  "normal",  "easy", "hard",   "extreme",   "profile",   "credits"};

// A new item lies at the heart of the great mandala, from where it flies to its slot.
Template ItemTemplate()
{
    // The art lies 4.35 units off the item's origin, which this scale halves to 2.175. The item
    // therefore starts at (-2.175, 3) and its art at (0, 3), the mandala's centre.
    constexpr float kScale = 0.5f;
    return {"MandaraMenu", {kMandalaCentre - kItemCentre * kScale, 0}, [](GameObject& item) {
                item.transform.SetLocalScale(kScale);
                // Rings count from 0 here, and a higher number lies further forward. The last must
                // stay below TitlePlane::ItemLabels, ten orders up, or it would cover the labels.
                for (int ring = 0; ring < MandaraMenu::MAIN_MANDARA_COUNT; ++ring)
                    AddRing(item, ring, fmt::format("menu/item/ring{}", ring), kItemCentre,
                            TitlePlane::Items + ring);
                // An item gets a label for every entry, all inactive, so that one template can
                // serve them all. Child "Menu3" holds the fourth name, "quit".
                AddLabels(item, "menu/labels", kItemLabels, kItemCentre);
                item.AddComponent<BoxCollider>(Vec3(kItemSize, 1), Vec3(kItemCentre, 0));
                AddMover(item);
                item.AddComponent<MandaraMenu>();
            }};
}

} // namespace

void AddMainMenu(const TitleSet& set)
{
    GameObject& object = NewObject("MainMenuMandara");
    // These rings count from 1 and stack the other way: ring 1 is foremost and the last lies at
    // TitlePlane::Mandala itself. The headings, at 69, stay above them while there are fewer than
    // twenty rings.
    for (int ring = 1; ring <= MainMenuMandara::MAIN_MANDARA_COUNT; ++ring)
        AddRing(object, ring, fmt::format("menu/mandala/ring{}", ring), kMandalaCentre,
                TitlePlane::Mandala + MainMenuMandara::MAIN_MANDARA_COUNT - ring);
    AddFaded(object, "Menu0", "menu/headings/main", kMandalaCentre, TitlePlane::Items - 1);
    AddFaded(object, "Menu1", "menu/headings/mode", kMandalaCentre, TitlePlane::Items - 1);
    AddFaded(object, "Menu2", "menu/headings/difficulty", kMandalaCentre, TitlePlane::Items - 1);

    Label& explanation =
        object.AddChild("explain", {0, -4.95f, 0})
            .AddComponent<Label>("", TextStyle{.size = 0.32f, .wrapWidth = 9}, Palette::Bone);
    explanation.sortingOrder = TitlePlane::Controls;

    auto& menu = object.AddComponent<MainMenuMandara>();
    menu.m_menuMandaraObject = ItemTemplate();
    menu.m_fadeOut = set.backdrop;
    menu.m_arrowBack = set.backArrow;
    menu.m_manager = set.manager;
    menu.m_menuExplain = explanation;
    set.manager.m_mainMandara = menu;
}

void AddPlainMenu(const TitleSet& set)
{
    GameObject& object = NewObject("TitleMainMenu");
    auto& menu = object.AddComponent<TitleMainMenu>();
    menu.m_mainMenu = AddFaded(object, "heading", "menu/headings/main", {0, 4}, TitlePlane::Controls);
    menu.m_gameStart = AddFaded(object, "gameStart", "menu/plain/start", {0, 1.5f}, TitlePlane::Controls);
    menu.m_option = AddFaded(object, "option", "menu/plain/options", {0, 0.3f}, TitlePlane::Controls);
    menu.m_quit = AddFaded(object, "quit", "menu/plain/quit", {0, -0.9f}, TitlePlane::Controls);
    // The marker starts level with the start entry, 2.6 units to the left of it, so the two
    // heights must change together.
    menu.m_checker = AddFaded(object, "checker", "menu/plain/marker", {-2.6f, 1.5f}, TitlePlane::Controls);
    menu.m_door = set.door;
    menu.m_manager = set.manager;
    set.manager.m_mainMenu = menu;
}

} // namespace lf
