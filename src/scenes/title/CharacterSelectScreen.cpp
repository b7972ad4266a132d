#include "core/audio/BgmSoundPlayer.h"
#include "frontend/ranking/ScoreManager.h"
#include "frontend/title/TitleManager.h"
#include "frontend/title/scenery/NewMainUI.h"
#include "frontend/title/scenery/TitleBack.h"
#include "frontend/title/scenery/TitleDoor.h"
#include "frontend/title/select/NewCharacterSelect.h"
#include "scenes/title/TitleSet.h"

namespace lf {
namespace {

struct PosterPlan {
    const char* hero;
    Vec2 portraitOffset; // from the sliding object to the picture's centre
    // Where the sliding parts wait, out of sight. The names creep over the last tenth of their way, so
    // they come from straight above or below: a plate that came from the side would stand cut by the
    // edge of the screen for seconds, coming and going.
    Vec2 pic;
    Vec2 nameHan;
    Vec2 nameEng;
};

// Where each hero's cloud bank stands, with the bar for the confirm button at its foot.
constexpr Vec2 kBasePlace{0, -4.6f};

constexpr PosterPlan kZivuvir{"zivuvir", {-0.53f, 2.43f}, {-12, -1.23f}, {1, 13}, {2.34f, -5.01f}};
constexpr PosterPlan kGirl{"girl", {0.6f, 4.63f}, {12, -3.43f}, {-1.07f, 13}, {-2.03f, -3.8f}};

// All of it stands behind the doors, which reveal it.
NewCharacterSelect::Poster AddPoster(GameObject& screen, const PosterPlan& plan)
{
    const std::string hero = plan.hero;
    constexpr int kOrder = TitlePlane::Posters;

    GameObject& pic = screen.AddChild(hero + "Pic", {plan.pic, 0});
    AddSpriteChild(pic, "portrait", "portraits/" + hero, {plan.portraitOffset, 0}, {.order = kOrder + 1})
        .transform.SetLocalScale(1.35f);
    return {
        .pic = AddMover(pic),
        .nameHan =
            AddShown(screen, hero + "NameHan", "select/names/" + hero + "_han", plan.nameHan, kOrder + 3),
        .nameEng =
            AddShown(screen, hero + "NameEng", "select/names/" + hero + "_eng", plan.nameEng, kOrder + 3),
        .back = AddFaded(screen, hero + "Back", "select/" + hero + "_back", kViewCentre, kOrder),
        .base = AddFaded(screen, hero + "Base", "select/" + hero + "_base", kBasePlace, kOrder + 2),
    };
}

} // namespace

void AddCharacterSelect(const TitleSet& set, ScoreManager& scores)
{
    GameObject& object = NewObject("CharacterSelect");
    // Their widgets come and go with them: only the arrow towards the other hero is shown.
    const auto addControl = [&](const std::string& name, Action action, Vec2 place, Vec2 area) -> Fader {
        DirectionObject& control =
            AddShown(object, name, "select/controls/" + name, place, TitlePlane::Controls);
        control.gameObject.SetActive(false);
        AddWidget(control.gameObject, action, {}, area);
        return control;
    };
    constexpr Vec2 kArrowArea{1.6f, 3};

    auto& select = object.AddComponent<NewCharacterSelect>();
    select.m_manager = set.manager;
    select.m_mainUI = set.decoration;
    select.m_door = set.door;
    select.m_background = set.background;
    const NewCharacterSelect::Poster zivuvir = AddPoster(object, kZivuvir);
    select.m_zivuvirPic = zivuvir.pic;
    select.m_zivuvirBack = zivuvir.back;
    select.m_zivuvirBase = zivuvir.base;
    select.m_zivuvirNameHan = zivuvir.nameHan;
    select.m_zivuvirNameEng = zivuvir.nameEng;
    const NewCharacterSelect::Poster girl = AddPoster(object, kGirl);
    select.m_girlePic = girl.pic;
    select.m_girlBack = girl.back;
    select.m_girlBase = girl.base;
    select.m_girlNameHan = girl.nameHan;
    select.m_girlNameEng = girl.nameEng;
    select.m_arrowLeft = addControl("arrow_left", Action::Left, {-4.6f, 0.4f}, kArrowArea);
    select.m_arrowRight = addControl("arrow_right", Action::Right, {4.6f, 0.4f}, kArrowArea);
    select.m_confirm = addControl("confirm", Action::Enter, kConfirmPlace, kConfirmArea);
    // While the button is up, a copy of the bar under it hides the name plates that slide through it.
    AddSpriteChild(select.m_confirm->gameObject, "band", "select/band", {kBasePlace - kConfirmPlace, 0},
                   {.order = TitlePlane::Posters + 4});
    select.confirmSelected = FindPicture("select/controls/confirm_pressed");
    select.m_arrowBack = set.backArrow;
    select.m_screenFadeOut = AddFaded(object, "screenFadeOut", "title/cover", kViewCentre, TitlePlane::Cover);
    select.m_bgm = set.music;
    select.m_scoreManager = scores;
    set.manager.m_charSelectMenu = select;
}

} // namespace lf
