#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace lf {

class Label;
class SpriteRenderer;
class TextGenerator;

// One row of the score board. Its numbers are glyph sprites that stand in the world, its name is text on
// the row's canvas.
class ScoreInfo final : public Component {
public:
    static constexpr float SCORE_SIZE = 0.7f;
    static constexpr float SCORE_TEXT_INTERVAL = 0.2f;
    static constexpr float RANK_INTERVAL = 0.7f;
    static constexpr float DefaultNamePosition_x = -110;

    std::array<Ref<GameObject>, 2> m_playerIcon; // by hero
    Ref<Label> m_nameUIText;
    float m_SafeAreaRatio = 1;

    // `index` is the row's place on the board, from the top. An unknown hero gets no icon.
    void SetRankInfo(int index, int rank, const std::string& name, std::string_view score,
                     std::string_view soulCount, int charIndex);
    void SetRank(int rank);
    void SetName(const std::string& nameStr);
    void SetScore(std::string_view scoreStr);
    void SetSoulCount(std::string_view soulStr);
    void HighlightScoreInfo(Color color);
    // Empties the row.
    void DestroyScoreInfo();

    // These do nothing until the row has been filled.
    void PositionPlayerIconUI();
    void PositionNameUI();
    void SafeAreaChanged(float newSafeAreaRatio);

private:
    using Glyphs = std::vector<Ref<SpriteRenderer>>;

    void Start() override;
    void Update() override { PositionNameUI(); }

    void Write(Glyphs& glyphs, std::string_view text, float rightX, float interval, float scale);
    static void Erase(Glyphs& glyphs);
    float RowY() const;

    Glyphs m_score;
    Glyphs m_soulCount;
    Glyphs m_rank;
    Ref<TextGenerator> m_textGenerator;
    int m_localIndex = -1;
};

} // namespace lf
