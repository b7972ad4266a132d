// The flight of a soul coin and the short lives of the score pop-ups.

#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ScenePainter.h"
#include "player/hud/SoulCollectDirection.h"
#include "player/hud/SoulCountUI.h"
#include "scoring/PopUpField.h"
#include "scoring/ScoreCoin.h"
#include "scoring/ScoreDeadEnemy.h"
#include "scoring/ScoreItemNum.h"
#include "scoring/ScoreSoulManager.h"
#include "scoring/ScoreUI.h"
#include "scoring/digits/NewNumbers.h"
#include "support/Reading.h"
#include "support/ShipTest.h"

#include <algorithm>
#include <map>

namespace lf {
namespace {

class PopUpTest : public ShipTest {
protected:
    ScoreUI& Score() { return *Find<ScoreUI>("Score"); }
    NewNumbers& Souls() { return *Find<NewNumbers>("SoulCount"); }
    ScoreSoulManager& Coins() { return *Find<ScoreSoulManager>("GameManager"); }

    template <class PopUp>
    static std::string Shows(const PopUp& popUp)
    {
        return Reading(*popUp.FindChild("NumberRender"));
    }

    // What the digits' quads draw now, read from their texture windows rather than from what was written.
    static std::string Drawn(const Component& popUp)
    {
        std::map<float, char> byX;
        for (const Number* digit : popUp.FindChild("NumberRender")->GetComponentsInChildren<Number>()) {
            if (!IsDrawn(digit->gameObject))
                continue;
            const Sprite_& sprite = *digit->GetComponent<Sprite_>();
            const float left = digit->GetComponent<MeshRenderer>()->mesh.vertices.at(0).uv.x;
            const float cell = left * sprite.spriteMaterial.picture->PixelSize().x / sprite.spriteSize.x;
            byX[digit->transform.LocalPosition().x] = static_cast<char>('0' + static_cast<int>(cell + 0.5f));
        }
        std::string text;
        for (const auto& [x, figure] : byX)
            text += figure;
        return text;
    }

    // The alpha of the digits that show, and the world box that their quads cover.
    struct Seen {
        float alpha = 0;
        Vec2 low{1e9f}, high{-1e9f};
    };
    static Seen SeenOf(const Component& popUp)
    {
        Seen seen;
        for (const MeshRenderer* digit : popUp.gameObject.GetComponentsInChildren<MeshRenderer>()) {
            if (!digit->IsEnabled())
                continue;
            seen.alpha = digit->material.color.a;
            const Affine toWorld = digit->transform.LocalToWorld();
            for (const Vertex& corner : digit->mesh.vertices) {
                const Vec2 at(toWorld.Point(corner.position));
                seen.low = {std::min(seen.low.x, at.x), std::min(seen.low.y, at.y)};
                seen.high = {std::max(seen.high.x, at.x), std::max(seen.high.y, at.y)};
            }
        }
        return seen;
    }
};

TEST_F(PopUpTest, AKillCountsInItsLastThirtyPointsThenHides)
{
    LoadEmptyField();
    Souls().SetCount(0);
    Score().SpawnDeadEenemyScore({1, 2, 0});
    const Ref<ScoreDeadEnemy> popUp = FindOfType<ScoreDeadEnemy>();
    ASSERT_TRUE(popUp);
    std::vector<std::string> shown;
    for (int step = 1; step <= 20; ++step, shown.push_back(Shows(*popUp)))
        RunFrames();
    EXPECT_EQ(shown[0], "1") << "a value under 30 counts from 0";
    EXPECT_EQ(shown[17], "9");
    EXPECT_EQ(shown[18], "10");
    EXPECT_EQ(shown[19], "10");
    EXPECT_EQ(20 + RunUntil([&] { return !popUp->gameObject.IsActive(); }, 100), 61);
    EXPECT_NEAR(Length(popUp->transform.Position() - Vec3(1, 2, 0)), 61 * 0.005f, 1e-4f);

    Souls().SetCount(100'000);
    Score().SpawnDeadEenemyScore({});
    RunFrames();
    const Ref<ScoreDeadEnemy> big = FindOfType<ScoreDeadEnemy>();
    ASSERT_TRUE(big);
    EXPECT_EQ(Shows(*big), "999970");
}

TEST_F(PopUpTest, ACoinPopUpBurstsOutSlowsAndHidesAfterSeventeenSteps)
{
    LoadEmptyField();
    Souls().SetCount(42);
    const Vec3 start = Find("Hero")->transform.Position() + Vec3(1.5f, -0.5f, 0);
    Score().AddScore(1000, true, false);
    const Ref<ScoreItemNum> popUp = FindOfType<ScoreItemNum>();
    ASSERT_TRUE(popUp);
    RunFrames();
    EXPECT_EQ(Shows(*popUp), "42");
    EXPECT_EQ(1 + RunUntil([&] { return !popUp->gameObject.IsActive(); }, 100), 17);
    EXPECT_NEAR(Length(popUp->transform.Position() - start), 1.19f, 1e-3f);
}

TEST_F(PopUpTest, ACoinHopsHomesAndPaysTheCountBeforeItsOwnSoul)
{
    LoadEmptyField();
    // No enemy is hit meanwhile, and the souls must not drain away.
    Find<SoulCountUI>("SoulCount")->SetAttackGauge(true);
    Souls().SetCount(7);
    const std::uint64_t before = Score().GetScore();
    Coins().SpawnScoreSoul({-2, 3, 0}, ScoreCoin::STATE_RISE);
    ASSERT_EQ(Coins().FlyingCoinCount(), 1);
    const int flight = RunUntil([&] { return Coins().FlyingCoinCount() == 0; }, 200);
    EXPECT_GE(flight, 59 + 9);
    EXPECT_LE(flight, 76 + 13);
    EXPECT_EQ(Score().GetScore() - before, 7u);
    EXPECT_EQ(Souls().GetCount(), 8u);
}

TEST_F(PopUpTest, AShotFreesASoulOnlyWhileTheShipCollects)
{
    Fly();
    Coins().SpawnScoreSoul({0, 3, 0}, ScoreCoin::STATE_HOMING);
    EXPECT_EQ(Coins().FlyingCoinCount(), 0);

    Graze(hero, 400);
    Strike(Key::C);
    ASSERT_EQ(hero->GetModeState(), Ship::MODE_STATE_SOUL_COLLECT);
    Coins().SpawnScoreSoul({0, 3, 0}, ScoreCoin::STATE_HOMING);
    EXPECT_EQ(Coins().FlyingCoinCount(), 1);
    EXPECT_LE(RunUntil([&] { return Coins().FlyingCoinCount() == 0; }, 30), 13) << "straight home";
}

// Crowds of pop-ups must read as a light trail: each fades with age, a soul's from the start, a kill's
// after a hold, and none is drawn outside the field, though each still flies where its motion takes it.
TEST_F(PopUpTest, PopUpsFadeWithAgeAndAreDrawnInsideTheField)
{
    LoadEmptyField();
    Souls().SetCount(123'456);
    for (const Vec2& at : {Vec2(-5.4f, 2), Vec2(5.4f, 2), Vec2(0, 7.2f), Vec2(0, -5.7f), Vec2(0, 1)}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        Score().SpawnDeadEenemyScore({at, 0});
        Score().AddScore(1000, true, false);
        const Ref<ScoreDeadEnemy> kill = FindOfType<ScoreDeadEnemy>();
        const Ref<ScoreItemNum> soul = FindOfType<ScoreItemNum>();
        ASSERT_TRUE(kill && soul);
        soul->transform.SetPosition({at, 0});

        struct Track {
            const Component* popUp;
            Vec2 start;
            std::vector<float> alphas;
        };
        std::array<Track, 2> tracks{Track{kill.Get(), at}, Track{soul.Get(), at}};
        for (int step = 0; step < 61; ++step) {
            RunFrames();
            for (Track& track : tracks) {
                if (!track.popUp->gameObject.IsActive())
                    continue;
                const Seen seen = SeenOf(*track.popUp);
                track.alphas.push_back(seen.alpha);
                EXPECT_GE(seen.low.x, kPopUpField.x - 1e-3f);
                EXPECT_GE(seen.low.y, kPopUpField.y - 1e-3f);
                EXPECT_LE(seen.high.x, kPopUpField.Max().x + 1e-3f);
                EXPECT_LE(seen.high.y, kPopUpField.Max().y + 1e-3f);
            }
        }
        EXPECT_FALSE(kill->gameObject.IsActive());
        EXPECT_NEAR(Length(Vec2(kill->transform.Position()) - at), 61 * 0.005f, 1e-4f) << "it moved as ever";

        const std::vector<float>& killAlphas = tracks[0].alphas;
        const std::vector<float>& soulAlphas = tracks[1].alphas;
        ASSERT_EQ(killAlphas.size(), 60u);
        ASSERT_EQ(soulAlphas.size(), 16u);
        EXPECT_FLOAT_EQ(killAlphas[30], killAlphas[0]) << "a kill holds for a while";
        EXPECT_LT(soulAlphas[1], soulAlphas[0]) << "a soul fades from the start";
        // Its last steps crawl round the ring where hundreds of others stand: by then it must be gone.
        EXPECT_LT(soulAlphas[10], 0.02f * soulAlphas[0]) << "a soul has faded before it slows";
        for (const std::vector<float>* alphas : {&killAlphas, &soulAlphas}) {
            EXPECT_TRUE(std::ranges::is_sorted(*alphas, std::greater<>())) << "it never brightens";
            EXPECT_LT(alphas->back(), 0.15f * alphas->front());
        }
    }
}

// Souls paid while the ship hugs an edge burst out from a point beyond it. Pushed inside one by one, those
// flying out of the field would settle on one line along the edge and run together into long false
// numbers: the whole burst is drawn moved alike, inside, each number as far from the others as it flies.
TEST_F(PopUpTest, SoulNumbersBurstingOutBeyondAnEdgeAreDrawnMovedAlikeAndInside)
{
    LoadEmptyField();
    Souls().SetCount(40);
    for (const Vec2& at :
         {Vec2(0, -5.72f), Vec2(6.36f, 0), Vec2(0, 7.4f), Vec2(-5.9f, 2), Vec2(6.36f, -5.72f)}) {
        SCOPED_TRACE(testing::Message() << "at " << at.x << ", " << at.y);
        RunUntil([&] { return !FindOfType<ScoreItemNum>(); }, 100);
        for (int soul = 0; soul < 12; ++soul)
            Score().AddScore(1000, true, false);
        const std::vector<ScoreItemNum*> burst = FindAllOfType<ScoreItemNum>();
        ASSERT_EQ(burst.size(), 12u);
        for (ScoreItemNum* popUp : burst)
            popUp->transform.SetPosition({at, 0});
        for (int step = 0; step < 16; ++step) {
            RunFrames();
            std::vector<Vec2> shifts;
            for (const ScoreItemNum* popUp : burst) {
                const Seen seen = SeenOf(*popUp);
                shifts.push_back((seen.low + seen.high) / 2.0f - Vec2(popUp->transform.Position()));
                EXPECT_GE(seen.low.x, kPopUpField.x - 1e-3f);
                EXPECT_GE(seen.low.y, kPopUpField.y - 1e-3f);
                EXPECT_LE(seen.high.x, kPopUpField.Max().x + 1e-3f);
                EXPECT_LE(seen.high.y, kPopUpField.Max().y + 1e-3f);
            }
            for (const Vec2& shift : shifts)
                EXPECT_LT(Length(shift - shifts[0]), 1e-3f) << "at step " << step;
        }
    }
}

// A kill at the edge that gains a digit: the new digit must wear the others' alpha, though it was last seen
// fading out with an earlier number, and the longer number must still be drawn inside the field.
TEST_F(PopUpTest, ADigitGainedAtTheEdgeWearsTheOthersAlphaAndStaysInsideWithThem)
{
    LoadEmptyField();
    Score().SpawnDeadEenemyScore({});
    const Ref<ScoreDeadEnemy> kill = FindOfType<ScoreDeadEnemy>();
    ASSERT_TRUE(kill);
    const Vec2 at(kPopUpField.x - 0.2f, 2);
    bool grew = false;
    for (const int points : {150, 120}) {
        RunUntil([&] { return !kill->gameObject.IsActive(); }, 100);
        kill->SpawnScoreEnemyDead({at, 0}, points);
        for (int step = 0; step < 61; ++step) {
            RunFrames();
            if (!kill->gameObject.IsActive())
                break;
            SCOPED_TRACE(testing::Message() << "showing " << Shows(*kill) << " at step " << step);
            std::vector<float> alphas;
            for (const MeshRenderer* digit : kill->gameObject.GetComponentsInChildren<MeshRenderer>()) {
                if (digit->IsEnabled())
                    alphas.push_back(digit->material.color.a);
            }
            ASSERT_FALSE(alphas.empty());
            EXPECT_EQ(std::ranges::min(alphas), std::ranges::max(alphas));
            EXPECT_GE(SeenOf(*kill).low.x, kPopUpField.x - 1e-3f);
            grew = grew || (points == 120 && Shows(*kill) == "100");
        }
    }
    EXPECT_TRUE(grew);
}

// A banner is read over whatever passes under it.
TEST_F(PopUpTest, PopUpsPassUnderTheReadyLabel)
{
    LoadEmptyField();
    SoulCollectDirection& banner = *Find<SoulCollectDirection>("SoulCollectMode");
    Renderer& label = *banner.FindChild<Renderer>("soulcolReady");
    banner.StartSoulColReady();
    RunFrames(60);
    const Vec2 seen = Find<Camera>("UICamera")->WorldToScreenPoint(label.transform.Position());
    const Vec3 under = Find<Camera>("Main Camera")->ScreenToWorldPoint(seen);
    Score().SpawnDeadEenemyScore(under);
    Score().AddScore(1000, true, false);
    FindOfType<ScoreItemNum>()->transform.SetPosition(under);
    RunFrames();

    // Marked by colours that nothing else wears, so that their places in the frame's list show.
    constexpr Color kLabelMark{1, 0, 1, 1}, kPopUpMark{0, 1, 0, 1};
    label.material.color = kLabelMark;
    int popUpDigits = 0;
    for (GameObject* popUp :
         {&FindOfType<ScoreDeadEnemy>()->gameObject, &FindOfType<ScoreItemNum>()->gameObject}) {
        for (Renderer* digit : popUp->GetComponentsInChildren<Renderer>()) {
            if (digit->IsEnabled()) {
                digit->material.color = kPopUpMark;
                ++popUpDigits;
            }
        }
    }
    ASSERT_GE(popUpDigits, 2);

    ScenePainter painter;
    const auto& vertices = painter.Paint(1).vertices;
    const auto wears = [](Color mark) {
        const std::array<std::uint8_t, 4> bytes{static_cast<std::uint8_t>(mark.r * 255),
                                                static_cast<std::uint8_t>(mark.g * 255),
                                                static_cast<std::uint8_t>(mark.b * 255), 255};
        return [bytes](const DrawList::Vertex& vertex) { return vertex.color == bytes; };
    };
    const auto firstOfLabel = std::find_if(vertices.begin(), vertices.end(), wears(kLabelMark));
    const auto lastOfPopUps = std::find_if(vertices.rbegin(), vertices.rend(), wears(kPopUpMark));
    ASSERT_NE(firstOfLabel, vertices.end());
    ASSERT_NE(lastOfPopUps, vertices.rend());
    EXPECT_GT(firstOfLabel - vertices.begin(), vertices.rend() - lastOfPopUps - 1);
}

// A pop-up handed out again, now with one more digit, must not draw its last number behind a zero for the
// frame in which it first shows.
TEST_F(PopUpTest, AReusedPopUpDrawsItsNewNumberFromItsFirstFrame)
{
    LoadEmptyField();
    Souls().SetCount(279);
    Score().AddScore(1000, true, false);
    const Ref<ScoreItemNum> soul = FindOfType<ScoreItemNum>();
    ASSERT_TRUE(soul);
    RunUntil([&] { return !soul->gameObject.IsActive(); }, 100);
    ASSERT_FALSE(soul->gameObject.IsActive());
    soul->SetNumber(1495);
    RunFrames();
    EXPECT_EQ(Shows(*soul), "1495");
    EXPECT_EQ(Drawn(*soul), "1495");

    Souls().SetCount(1487);
    Score().SpawnDeadEenemyScore({});
    const Ref<ScoreDeadEnemy> kill = FindOfType<ScoreDeadEnemy>();
    ASSERT_TRUE(kill);
    RunUntil([&] { return !kill->gameObject.IsActive(); }, 100);
    kill->SpawnScoreEnemyDead({}, 14'872);
    RunFrames();
    EXPECT_EQ(Drawn(*kill), "14843");
}

} // namespace
} // namespace lf
