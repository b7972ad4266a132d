/*
 * Assembles the title scene. The parts that several screens use are made first and gathered in a
 * TitleSet; the screens' builders then take that set, make their own objects and enter their
 * screens with the title manager. Touch layouts are made in between, inactive, for the screens
 * that put widgets in them. The screens share one space, so drawing order decides what covers
 * what, from the sky at the back to the cover at the front.
 */
#include "scenes/title/TitleScene.h"

#include "core/LocalizeManager.h"
#include "core/audio/BgmSoundPlayer.h"
#include "core/input/MenuTouchControlsManager.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/logo/TitleLogo.h"
#include "frontend/title/scenery/NewMainUI.h"
#include "frontend/title/scenery/SideCurtains.h"
#include "frontend/title/scenery/TitleBack.h"
#include "frontend/title/scenery/TitleDoor.h"
#include "scenes/common/Services.h"
#include "scenes/title/TitleSet.h"

namespace lf {
namespace {

TitleBack& AddSky()
{
    constexpr float kScale = 2.1f; // the screens that enlarge the sky reckon from this
    GameObject& sky = NewObject("background", {0, 2.6f, 0});
    sky.transform.SetLocalScale(kScale);
    // The child undoes its parent's scale, so the picture starts at its own size. Setting the
    // parent to 4.2 would then show it twice as large.
    AddSpriteChild(sky, "picture", "title/backdrop", {}, {.order = TitlePlane::Sky})
        .transform.SetLocalScale(1 / kScale);
    return sky.AddComponent<TitleBack>();
}

// The panels are drawn wide enough for the play HUD's stretched halves to meet. The title opens them only
// just past the edges of the view, so here they stand a little narrower, or a sliver of each would stay in
// sight at the sides; closed, they still overlap in the middle.
constexpr float kDoorWidth = 11.63f;

TitleDoor& AddDoors()
{
    GameObject& doors = NewObject("TitleDoor");
    // With each picture centred on its x, the left panel spans -11.515 to 0.115 and the right
    // 0.085 to 11.715, an overlap of 0.03. Moving them apart or narrowing kDoorWidth by more than
    // that opens a gap in the middle.
    for (const auto& [name, side, x] :
         {std::tuple("leftBack", "left", -5.7f), std::tuple("rightBack", "right", 5.9f)}) {
        const DirectionObject& panel =
            AddShown(doors, name, fmt::format("doors/{}", side), {x, 1.02f}, TitlePlane::Doors);
        const float width = panel.GetComponent<SpriteRenderer>()->material.picture->bounds.width;
        // Brings the panel to kDoorWidth whatever the picture's width: one 12 units wide would be
        // scaled by 11.63 / 12, about 0.97. The height is left alone.
        panel.transform.SetLocalScale({kDoorWidth / width, 1, 1});
    }
    return doors.AddComponent<TitleDoor>();
}

NewMainUI& AddDecoration()
{
    GameObject& object = NewObject("MainUI");
    int order = TitlePlane::Decoration;
    // The halves of a pair share an order, and a later pair lies over an earlier one: bank 31,
    // flower 32, cloud 33, symbol 34. A pair must stay below TitlePlane::Backdrop, at 40, for the
    // backdrop to be drawn over it.
    const auto addPair = [&](const std::string& name, Vec2 left, Vec2 right) {
        const std::string picture = "title/decoration/" + name;
        ++order;
        return NewMainUI::Pair{AddFaded(object, name + "Left", picture + "_left", left, order),
                               AddFaded(object, name + "Right", picture + "_right", right, order)};
    };
    NewMainUI& decoration = object.AddComponent<NewMainUI>();
    decoration.m_otherCloud = addPair("bank", {-3.3f, -5.2f}, {3.3f, -5.4f});
    decoration.m_flower = addPair("flower", {-5.3f, 7.9f}, {5.3f, 7.9f});
    decoration.m_cloud = addPair("cloud", {-2.2f, 3.92f}, {1.7f, 3.8f});
    decoration.m_symbol = addPair("symbol", {-1.94f, -0.6f}, {1.64f, 1.9f});
    return decoration;
}

// The stage of the menus is curtained at both sides, before its items.
void AddSideCurtains(GameObject& parent, const Fader& backdrop)
{
    for (const char* side : {"left", "right"}) {
        SpriteRenderer& curtain =
            AddSpriteChild(parent, fmt::format("curtain_{}", side), fmt::format("menu/wings/{}", side),
                           {kViewCentre, 0}, {.order = TitlePlane::Curtains});
        // Just the renderer is switched off; the object stays active, so its SideCurtains can
        // still work. The backdrop must exist by now, since its renderer is handed over here.
        curtain.SetEnabled(false);
        curtain.gameObject.AddComponent<SideCurtains>().m_backdrop = backdrop->GetComponent<SpriteRenderer>();
    }
}

void AddParade(const TitleSet& set, GameObject& layout)
{
    GameObject& object = NewObject("TitleLogo");
    TitleLogo& parade = object.AddComponent<TitleLogo>();
    parade.m_manager = set.manager;
    parade.m_door = set.door;
    parade.m_mainUI = set.decoration;
    parade.m_circle = AddFaded(object, "circle", "title/circle", {0, 0.63f}, TitlePlane::Decoration);
    // One order below the backdrop: the title stands before the decoration, yet the backdrop is
    // drawn over it.
    parade.m_title = AddFaded(object, "title", "title/logo", {0, 5.3f}, TitlePlane::Backdrop - 1);
    // Shown and not faded, so the cover hides the scene from the start. The studio logo made next
    // lies one order above it and starts transparent, ready to fade in over the cover.
    parade.m_fadeOut = AddShown(object, "fadeOut", "title/cover", kViewCentre, TitlePlane::Cover);
    AddFaded(object, "logo", "title/studio", {0, 1.3f}, TitlePlane::Cover + 1);
    set.manager.m_logo = parade;

    // The area spans x -5.5 to 5.5 and y -6.3 to 8.3, so that a tap anywhere in the view counts as
    // Enter while this layout is active.
    AddWidget(layout, Action::Enter, kViewCentre, {11, 14.6f});
}

// The layouts are children that start inactive, to be switched on as screens change. The Debug
// widget hangs on the parent instead, so it does not depend on which layout is active.
MenuTouchControlsManager& AddTouchControls(TitleManager& manager)
{
    GameObject& object = NewObject("Touch Controller");
    const auto addLayout = [&](const char* name) -> GameObject& {
        GameObject& layout = object.AddChild(name);
        layout.SetActive(false);
        return layout;
    };
    auto& controls = object.AddComponent<MenuTouchControlsManager>();
    controls.m_titleManager = manager;
    controls.m_intro = addLayout("Intro");
    controls.m_mainMenu = addLayout("MainMenu");
    controls.m_options = addLayout("Options");
    controls.m_characterSelection = addLayout("CharacterSelection");
    controls.m_customize = addLayout("Customize");
    // The intro is left out, as it has no screen to go back to. The widget has the same place as
    // the one back arrow picture that the screens share, so the two must move together.
    for (const Ref<GameObject>& layout :
         {controls.m_mainMenu, controls.m_options, controls.m_characterSelection, controls.m_customize})
        AddWidget(*layout, Action::Back, kBackArrowPlace, kBackArrowArea);
    // Five quick taps on the top right corner reveal the widgets.
    AddWidget(object, Action::Debug, {4.95f, 7.7f}, {0.6f, 0.6f});
    return controls;
}

} // namespace

void BuildTitleScene()
{
    AddPlatformManager();
    AddMainCamera();
    AddSfxPlayer();
    AddUIController();

    GameObject& router = NewObject("TitleManager");
    router.AddComponent<LocalizeManager>();
    // The set ends with this function. Builders may copy its parts into their components, but must
    // not keep a reference to the set itself for later.
    const TitleSet set{
        .manager = router.AddComponent<TitleManager>(),
        .background = AddSky(),
        .door = AddDoors(),
        .decoration = AddDecoration(),
        .music = *Instantiate<BgmSoundPlayer>(MusicTemplate("title")),
        .backdrop = AddFaded(router, "backdrop", "menu/backdrop", kViewCentre, TitlePlane::Backdrop),
        .backArrow = AddFaded(router, "arrowBack", "menu/back", kBackArrowPlace, TitlePlane::Controls),
    };

    AddSideCurtains(router, set.backdrop);

    // The layouts have to exist before the screens that lay their widgets in them.
    const MenuTouchControlsManager& touch = AddTouchControls(set.manager);
    AddParade(set, *touch.m_intro);
    AddMainMenu(set);
    AddPlainMenu(set);
    AddCustomize(set, *touch.m_customize);
    AddOptions(set, *touch.m_options);
    // The score board is built first, as the argument, because character selection takes its
    // ScoreManager.
    AddCharacterSelect(set, AddScoreBoard(set));
}

} // namespace lf
