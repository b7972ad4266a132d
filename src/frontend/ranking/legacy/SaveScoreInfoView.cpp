/*
 * Reads the run from the preferences once, on start, and lays it out as pictures and rows of
 * glyphs. The score text becomes a number to ask for the rank, and a rank above 9 ends the work
 * there, with nothing shown. Otherwise the score and the soul total go through the same clamp and
 * the same right-aligned layout.
 */
#include "frontend/ranking/legacy/SaveScoreInfoView.h"

#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/prefs/ScoreText.h"
#include "core/tween/DirectionObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "frontend/ranking/ScoreManager.h"
#include "frontend/title/scoreboard/TextGenerator.h"

#include <algorithm>

namespace lf {
namespace {

constexpr Vec2 kScoreRight{2.57f, 2.24f};
constexpr Vec2 kSoulRight{2.57f, 1.73f};
// What a display of fourteen digits shows from here on.
constexpr std::uint64_t kShownMax = 99'999'999'999'999;

// Stored text can be anything: show the number it stands for, within the slots.
std::string Shown(const std::string& text)
{
    return std::to_string(std::min(ParseScore(text), kShownMax));
}

template <std::size_t Count>
void ShowOne(const std::array<Ref<GameObject>, Count>& pictures, int index)
{
    // An index outside the array, such as a stored mode without a picture, lights nothing.
    if (index >= 0 && index < static_cast<int>(Count) && pictures[static_cast<std::size_t>(index)])
        pictures[static_cast<std::size_t>(index)]->SetActive(true);
}

} // namespace

void SaveScoreInfoView::Start()
{
    m_scoreManager = GetComponent<ScoreManager>();
    m_rank = 0;
    m_scoreStr = CustomPlayerPrefs::GetString(PrefKey::SCORE);
    m_soulStr = CustomPlayerPrefs::GetString(PrefKey::SCOREITEMCOUNTALL, "0");
    if (m_soulStr.empty())
        m_soulStr.assign(1, '0');
    m_mode = CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE);
    m_heroIndex = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
    // Comes last, as `SetScoreInfo` works from the fields filled above.
    StartRoutine(ShowScoreInfoCoroutine());
}

Routine SaveScoreInfoView::ShowScoreInfoCoroutine()
{
    if (m_fadeOut)
        m_fadeOut->StartAlpha(false, 0.01f);
    SetScoreInfo();
    co_await NextFrame();
}

void SaveScoreInfoView::SetScoreInfo()
{
    const std::uint64_t score = ParseScore(m_scoreStr);
    m_rank = m_scoreManager ? m_scoreManager->GetRank(m_mode, score) : ScoreManager::LAST_RANK_NUM;
    // Ranks count from zero: 0 is first place and 9 is tenth, the last with a picture.
    if (m_rank > 9)
        return;
    ShowOne(m_rankPic, m_rank);
    ShowOne(m_modePic, m_mode);
    ShowOne(m_heroPic, m_heroIndex);
    ShowNumber(Shown(m_scoreStr), kScoreRight, m_scorePic);
    ShowNumber(Shown(m_soulStr), kSoulRight, m_soulPic);
}

void SaveScoreInfoView::ShowNumber(const std::string& text, Vec2 right,
                                   std::array<Ref<SpriteRenderer>, GLYPH_SLOT_NUM>& slots)
{
    if (!m_textGenerator)
        return;
    const int count = std::min(static_cast<int>(text.size()), GLYPH_SLOT_NUM);
    for (int i = count - 1; i >= 0; --i) {
        Ref<SpriteRenderer>& slot = slots[static_cast<std::size_t>(i)];
        // `SetScoreInfo` is public and may run again, so the glyph of an earlier call is removed
        // before its slot is reused.
        if (slot)
            Destroy(slot->gameObject);
        slot = m_textGenerator->GetText(text[static_cast<std::size_t>(i)]);
        if (!slot)
            continue;
        // The last character sits on `right.x` and each earlier one a step further left: "250"
        // puts 0 at 2.57, 5 at 2.37 and 2 at 2.17.
        const float x = right.x - SCORE_TEXT_INTERVAL * static_cast<float>(count - 1 - i);
        slot->transform.SetPosition({x, right.y, 0});
        slot->transform.SetLocalScale(SCORE_SIZE);
    }
}

} // namespace lf
