/*
 * Keeps a marker as a column and row, and a name as eight characters with a caret. Keys and taps
 * both end in `SelectName`, which works on the marked cell: it either writes a character at the
 * caret or, on OK, locks the input, saves the run and waits for the fade before loading the title.
 * Marker placement and hit testing use the same origin and the same row-dependent step, so a tap
 * finds the cell where the marker would stand.
 */
#include "frontend/ranking/legacy/SaveScoreManager.h"

#include "core/input/UIKeyController.h"
#include "core/prefs/CustomPlayerPrefs.h"
#include "core/prefs/PrefKey.h"
#include "core/tween/DirectionObject.h"
#include "engine/base/Log.h"
#include "engine/graphics/SpriteRenderer.h"
#include "frontend/ranking/ScoreManager.h"
#include "frontend/title/scoreboard/TextGenerator.h"

#include <algorithm>
#include <cmath>

namespace lf {
namespace {

constexpr float kFadeSpeed = 0.01f;
constexpr float kNameStep = 0.35f;
constexpr int kNameLayer = 1;
// Of a step, so that the gaps between cells take no finger.
constexpr float kCellHalfWidth = 0.45f;
constexpr float kCellHalfHeight = 0.4f;

} // namespace

void SaveScoreManager::Start()
{
    // The origin of the whole grid: the marker must start out on the letter a, cell (0, 0),
    // because `MoveSelecter` and `CellAt` both measure from here.
    if (m_selecter)
        m_selecterOrgPos = m_selecter->transform.Position();
    m_namePos = {-0.8f, 0.18f, 0};
    m_saveScoreInfo.Clear();
    m_scoreManager = GetComponent<ScoreManager>();
    if (!m_scoreManager)
        Log::Warning("{} has no ScoreManager to submit the name to", gameObject.name);
    if (m_fadeOut)
        m_fadeOut->StartAlpha(false, kFadeSpeed);
}

void SaveScoreManager::ProcessKey()
{
    if (m_isStopKey || !m_controller)
        return;
    UIKeyController& keys = *m_controller;
    keys.CheckNeutralAxis();
    if (keys.GetLeftKey()) {
        // Columns wrap within their row: left from column 0 goes to 12 on a letter row, and to OK,
        // column 10, on the digit row.
        m_selecterPosX = m_selecterPosX == 0 ? LastCell(m_selecterPosY) : m_selecterPosX - 1;
        MoveMarker();
    }
    if (keys.GetRightKey()) {
        m_selecterPosX = m_selecterPosX == LastCell(m_selecterPosY) ? 0 : m_selecterPosX + 1;
        MoveMarker();
    }
    if (keys.GetUpKey()) {
        // Rows do not wrap. At the top the step ends here, and the keys below are not looked at in
        // this frame.
        if (m_selecterPosY == ROW_TOP)
            return;
        ++m_selecterPosY;
        MoveMarker();
    }
    if (keys.GetDownKey()) {
        if (m_selecterPosY == ROW_NUMBER)
            return;
        // Rows run 0, -1, -2, so down subtracts. The digit row has fewer cells: from column 12 of
        // the letters the marker lands on column 9, the digit 0.
        --m_selecterPosY;
        // OK is reached only sideways.
        if (m_selecterPosY == ROW_NUMBER && m_selecterPosX > NUM_LINE_MAX_NUM - 1)
            m_selecterPosX = NUM_LINE_MAX_NUM - 1;
        MoveMarker();
    }
    if (keys.GetSelectKey())
        SelectName();
    if (keys.GetCancelKey())
        CancelName();
}

void SaveScoreManager::MoveSelecter(int x, int y)
{
    if (!m_selecter)
        return;
    // On the digit row, column 2 lies 2 × 0.7 = 1.4 to the right of the origin and 1.6 below it.
    const float step = ColumnStep(y);
    m_selecter->transform.SetPosition({m_selecterOrgPos.x + static_cast<float>(x) * step,
                                       m_selecterOrgPos.y + static_cast<float>(y) * SELECTER_MOVE_VALUE_Y,
                                       0});
}

char SaveScoreManager::MarkedCharacter() const
{
    const std::string_view line = m_selecterPosY == ROW_TOP   ? m_nameCharLineTop
                                  : m_selecterPosY == ROW_MID ? m_nameCharLineMid
                                                              : m_nameCharLineBottom;
    // Must not be called on OK: column 10 is past the ten digits and `at` would throw.
    // `SelectName` deals with that cell first.
    return line.at(static_cast<std::size_t>(m_selecterPosX));
}

void SaveScoreManager::SelectName()
{
    if (m_selecterPosX == CONFIRM_CELL_X && m_selecterPosY == ROW_NUMBER) {
        // Nothing here clears this flag again, so neither keys nor taps can submit a second time
        // during the fade.
        m_isStopKey = true;
        if (m_fadeOut)
            m_fadeOut->StartAlpha(true, kFadeSpeed);
        SaveInfo();
        StartRoutine(ChangeScene());
        return;
    }
    // With eight characters in, a select writes nothing and sends the marker to OK, so the next
    // select submits. This also keeps the caret inside both arrays below.
    if (m_nowCarotIndex >= NAME_MAX_NUM) {
        m_selecterPosX = CONFIRM_CELL_X;
        m_selecterPosY = ROW_NUMBER;
        MoveMarker();
        return;
    }
    const char character = MarkedCharacter();
    if (m_textGenerator) {
        Ref<SpriteRenderer>& glyph = m_nameText[static_cast<std::size_t>(m_nowCarotIndex)];
        glyph = m_textGenerator->GetText(character);
        if (glyph) {
            glyph->sortingOrder = kNameLayer;
            glyph->transform.SetPosition(
                {m_namePos.x + kNameStep * static_cast<float>(m_nowCarotIndex), m_namePos.y, m_namePos.z});
        }
    }
    // Stored even when there is no glyph to show, so the submitted name does not depend on the
    // sprites.
    m_saveName[static_cast<std::size_t>(m_nowCarotIndex)] = character;
    ++m_nowCarotIndex;
}

void SaveScoreManager::CancelName()
{
    if (m_nowCarotIndex <= 0)
        return;
    --m_nowCarotIndex;
    const auto index = static_cast<std::size_t>(m_nowCarotIndex);
    // A taken-back place holds a space, not code 0, so `Name` still counts it: abc with one cancel
    // reads as "ab" and a space.
    m_saveName[index] = ' ';
    if (m_nameText[index])
        Destroy(m_nameText[index]->gameObject);
    m_nameText[index] = nullptr;
}

void SaveScoreManager::SelectCell(int x, int y)
{
    if (m_isStopKey || y > ROW_TOP || y < ROW_NUMBER || x < 0 || x > LastCell(y))
        return;
    // The marker has to move first, since `SelectName` acts on the marked cell and takes no
    // position.
    m_selecterPosX = x;
    m_selecterPosY = y;
    MoveMarker();
    SelectName();
}

std::optional<std::pair<int, int>> SaveScoreManager::CellAt(Vec2 point) const
{
    // The row is found first because the column step depends on it. A point 1.0 below the origin
    // gives -1.25, which rounds to row -1 and is 0.25 off, a hit; 1.2 below gives -1.5, which is
    // 0.5 from the nearest row and misses.
    const float row = (point.y - m_selecterOrgPos.y) / SELECTER_MOVE_VALUE_Y;
    const int y = static_cast<int>(std::lround(row));
    if (y > ROW_TOP || y < ROW_NUMBER || std::abs(row - static_cast<float>(y)) > kCellHalfHeight)
        return std::nullopt;
    const float step = ColumnStep(y);
    const float column = (point.x - m_selecterOrgPos.x) / step;
    const int x = static_cast<int>(std::lround(column));
    if (x < 0 || x > LastCell(y) || std::abs(column - static_cast<float>(x)) > kCellHalfWidth)
        return std::nullopt;
    return std::pair{x, y};
}

std::string SaveScoreManager::Name() const
{
    // What was never entered is code 0, and the name ends there.
    const auto end = std::ranges::find(m_saveName, '\0');
    return {m_saveName.begin(), end};
}

void SaveScoreManager::SaveInfo()
{
    m_saveScoreInfo.isSetting = 1;
    m_saveScoreInfo.mode = CustomPlayerPrefs::GetInt(PrefKey::GAMEMODE);
    m_saveScoreInfo.score = CustomPlayerPrefs::GetString(PrefKey::SCORE);
    m_saveScoreInfo.soulCount = CustomPlayerPrefs::GetString(PrefKey::SCOREITEMCOUNTALL);
    m_saveScoreInfo.name = Name();
    m_saveScoreInfo.heroIndex = CustomPlayerPrefs::GetInt(PrefKey::HEROINDEX);
    // Without a manager the record is still filled for `SavedInfo`, but not submitted.
    if (m_scoreManager)
        m_scoreManager->SaveRank(m_saveScoreInfo.mode, m_saveScoreInfo);
}

Routine SaveScoreManager::ChangeScene()
{
    while (true) {
        co_await NextFrame();
        // Leaves once the fade is fully opaque, or after a single frame when there is no fade
        // object.
        if (!m_fadeOut || m_fadeOut->Alpha() >= 1) {
            LoadScene("title");
            co_return;
        }
    }
}

} // namespace lf
