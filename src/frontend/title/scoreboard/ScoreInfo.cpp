/*
 * Lays out one row of the board from the row index that `SetRankInfo` stores. Rank, score and soul
 * count are built as glyph sprites by `Write`, which destroys the column's old glyphs first, while
 * the name is a label and the hero icons are only moved and switched. The index has to be set
 * before anything is placed, because every vertical position derives from it.
 */
#include "frontend/title/scoreboard/ScoreInfo.h"

#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "frontend/title/scoreboard/TextGenerator.h"

namespace lf {
namespace {

// Where the columns end, in the world.
constexpr float kRankX = -6;
constexpr float kScoreX = 1.2f;
constexpr float kSoulCountX = 3.9f;
constexpr float kIconX = 5.2f;

} // namespace

void ScoreInfo::Start()
{
    // `Write` uses this for each character, so a row cannot be filled before `Start` has run.
    m_textGenerator = Find<TextGenerator>("TextGenerator");
}

void ScoreInfo::SetRankInfo(int index, int rank, const std::string& name, std::string_view score,
                            std::string_view soulCount, int charIndex)
{
    m_localIndex = index;
    SetRank(rank);
    SetName(name);
    SetScore(score);
    SetSoulCount(soulCount);
    PositionPlayerIconUI();
    // An index outside the array matches no icon, so all of them are switched off.
    for (int hero = 0; hero < std::ssize(m_playerIcon); ++hero)
        m_playerIcon[hero]->SetActive(hero == charIndex);
}

void ScoreInfo::SetRank(int rank)
{
    Write(m_rank, std::to_string(rank), kRankX, 0.3f, 1);
}

void ScoreInfo::SetName(const std::string& nameStr)
{
    m_nameUIText->text = nameStr;
    PositionNameUI();
}

void ScoreInfo::SetScore(std::string_view scoreStr)
{
    Write(m_score, scoreStr, kScoreX, SCORE_TEXT_INTERVAL, SCORE_SIZE);
}

void ScoreInfo::SetSoulCount(std::string_view soulStr)
{
    Write(m_soulCount, soulStr, kSoulCountX, SCORE_TEXT_INTERVAL, SCORE_SIZE);
}

void ScoreInfo::HighlightScoreInfo(Color color)
{
    m_nameUIText->color = color;
    // Only glyphs that exist now are tinted; those written later need another call.
    for (const Glyphs* column : {&m_score, &m_soulCount, &m_rank}) {
        for (const Ref<SpriteRenderer>& glyph : *column)
            glyph->color = color;
    }
}

void ScoreInfo::DestroyScoreInfo()
{
    // `m_localIndex` is kept, so an emptied row still counts as placed and `Update` goes on
    // positioning its blank label.
    m_nameUIText->text.clear();
    for (Glyphs* column : {&m_score, &m_soulCount, &m_rank})
        Erase(*column);
    for (const Ref<GameObject>& icon : m_playerIcon)
        icon->SetActive(false);
}

void ScoreInfo::PositionPlayerIconUI()
{
    if (m_localIndex < 0)
        return;
    for (const Ref<GameObject>& icon : m_playerIcon) {
        // Without a parent, the local scale set below is also the scale in the world, whatever the
        // row's own scale.
        icon->SetParent(nullptr);
        icon->transform.SetPosition({kIconX, RowY(), 0});
        icon->transform.SetLocalScale(1);
    }
}

void ScoreInfo::PositionNameUI()
{
    if (m_localIndex < 0)
        return;
    Transform& name = m_nameUIText->transform;
    // Rows are 27.3 canvas units apart: index 0 gives y 49 and index 9 gives -196.7, before the
    // ratio scales both position and size.
    name.SetLocalXY(Vec2(DefaultNamePosition_x, 49 - 27.3f * float(m_localIndex)) * m_SafeAreaRatio);
    name.SetLocalScale(Vec3(m_SafeAreaRatio, m_SafeAreaRatio, 1));
}

void ScoreInfo::SafeAreaChanged(float newSafeAreaRatio)
{
    m_SafeAreaRatio = newSafeAreaRatio;
    PositionNameUI();
    PositionPlayerIconUI();
}

// From the last character leftwards. One that has no glyph leaves a gap.
void ScoreInfo::Write(Glyphs& glyphs, std::string_view text, float rightX, float interval, float scale)
{
    Erase(glyphs);
    // For the score "123" this puts '3' at x 1.2, '2' at 1.0 and '1' at 0.8, so numbers of any
    // length line up on the right.
    Vec3 position{rightX, RowY(), transform.Position().z};
    for (auto character = text.rbegin(); character != text.rend(); ++character) {
        if (const Ref<SpriteRenderer> glyph = m_textGenerator->GetText(*character)) {
            glyph->transform.SetPosition(position);
            glyph->transform.SetLocalScale(scale);
            glyphs.push_back(glyph);
        }
        position.x -= interval;
    }
}

void ScoreInfo::Erase(Glyphs& glyphs)
{
    for (const Ref<SpriteRenderer>& glyph : glyphs)
        Destroy(glyph->gameObject);
    // The references go together with the objects, so a later tint or erase does not touch
    // destroyed glyphs.
    glyphs.clear();
}

float ScoreInfo::RowY() const
{
    // Index 0 stands at 2.5 and index 9 at -3.8.
    return 2.5f - RANK_INTERVAL * float(m_localIndex);
}

} // namespace lf
