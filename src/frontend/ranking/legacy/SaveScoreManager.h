#pragma once

#include "frontend/ranking/SScoreInfo.h"

#include "engine/scene/Component.h"

#include <array>
#include <optional>
#include <utility>

namespace lf {

class DirectionObject;
class ScoreManager;
class SpriteRenderer;
class TextGenerator;
class UIKeyController;

// The name-entry grid: a marker walks two rows of letters and a row of digits with an OK cell at its
// end, select writes the marked character into the name, cancel takes the last one back, and OK
// submits the run under that name and fades out to the title. Needs a `ScoreManager` on its object.
class SaveScoreManager final : public Component {
public:
    static constexpr float SELECTER_MOVE_VALUE_X = 0.62f;
    static constexpr float SELECTER_MOVE_VALUE_NUM_X = 0.7f;
    static constexpr float SELECTER_MOVE_VALUE_Y = 0.8f;
    static constexpr int ENG_LINE_MAX_NUM = 13;
    static constexpr int NUM_LINE_MAX_NUM = 10;
    static constexpr int NAME_MAX_NUM = 8;
    // The rows count downwards from the top one.
    static constexpr int ROW_TOP = 0;
    static constexpr int ROW_MID = -1;
    static constexpr int ROW_NUMBER = -2;
    // On the digit row, past the digits.
    static constexpr int CONFIRM_CELL_X = NUM_LINE_MAX_NUM;

    Ref<UIKeyController> m_controller;
    Ref<TextGenerator> m_textGenerator;
    Ref<SpriteRenderer> m_selecter;
    Ref<DirectionObject> m_fadeOut;

    // Its frame step.
    void ProcessKey();
    // Puts the marker on a cell; the cell itself is whatever `m_selecterPosX` and `m_selecterPosY` say.
    void MoveSelecter(int x, int y);
    void SelectName();
    void CancelName();
    void SaveInfo();
    // A finger on a cell: the marker goes there and selects it. Nothing happens while the keys are locked
    // or for a place off the grid.
    void SelectCell(int x, int y);
    // The cell whose box holds a point of the world, if any.
    std::optional<std::pair<int, int>> CellAt(Vec2 point) const;

    int SelecterX() const { return m_selecterPosX; }
    int SelecterY() const { return m_selecterPosY; }
    int CaretIndex() const { return m_nowCarotIndex; }
    bool IsStopKey() const { return m_isStopKey; }
    const SScoreInfo& SavedInfo() const { return m_saveScoreInfo; }
    // The name as it would be submitted now.
    std::string Name() const;

private:
    void Start() override;
    void Update() override { ProcessKey(); }

    // The last cell of a row.
    static int LastCell(int row) { return row == ROW_NUMBER ? CONFIRM_CELL_X : ENG_LINE_MAX_NUM - 1; }
    // The distance between the cells of a row: the digits stand further apart than the letters.
    static float ColumnStep(int row)
    {
        return row == ROW_NUMBER ? SELECTER_MOVE_VALUE_NUM_X : SELECTER_MOVE_VALUE_X;
    }
    void MoveMarker() { MoveSelecter(m_selecterPosX, m_selecterPosY); }
    char MarkedCharacter() const;
    Routine ChangeScene();

    const std::string_view m_nameCharLineTop = "abcdefghijklm";
    const std::string_view m_nameCharLineMid = "nopqrstuvwxyz";
    const std::string_view m_nameCharLineBottom = "1234567890";
    std::array<Ref<SpriteRenderer>, NAME_MAX_NUM> m_nameText;
    Ref<ScoreManager> m_scoreManager;
    SScoreInfo m_saveScoreInfo;
    Vec3 m_selecterOrgPos;
    Vec3 m_namePos{-0.8f, 0.18f, 0};
    int m_selecterPosX = 0;
    int m_selecterPosY = 0;
    int m_nowCarotIndex = 0;
    bool m_isStopKey = false;
    std::array<char, NAME_MAX_NUM> m_saveName{};
};

} // namespace lf
