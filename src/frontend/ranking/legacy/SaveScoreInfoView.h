#pragma once

#include "engine/scene/Component.h"

#include <array>
#include <string>

namespace lf {

class DirectionObject;
class ScoreManager;
class SpriteRenderer;
class TextGenerator;

// The run above the name-entry grid: its score and soul total in glyphs and, when the score would make
// the mode's top ten, its place, the mode and the hero. Needs a `ScoreManager` on its object.
class SaveScoreInfoView final : public Component {
public:
    static constexpr float SCORE_SIZE = 0.7f;
    static constexpr float SCORE_TEXT_INTERVAL = 0.2f;
    // As many as the in-game score has digits.
    static constexpr int GLYPH_SLOT_NUM = 14;

    std::array<Ref<GameObject>, 10> m_rankPic; // places 1 to 10
    std::array<Ref<GameObject>, 2> m_heroPic;
    std::array<Ref<GameObject>, 5> m_modePic;
    Ref<TextGenerator> m_textGenerator;
    Ref<DirectionObject> m_fadeOut;

    void SetScoreInfo();

    int Rank() const { return m_rank; }
    const std::array<Ref<SpriteRenderer>, GLYPH_SLOT_NUM>& ScoreGlyphs() const { return m_scorePic; }
    const std::array<Ref<SpriteRenderer>, GLYPH_SLOT_NUM>& SoulGlyphs() const { return m_soulPic; }

private:
    void Start() override;

    Routine ShowScoreInfoCoroutine();
    // Right-aligned on `right`, one glyph a slot.
    void ShowNumber(const std::string& text, Vec2 right,
                    std::array<Ref<SpriteRenderer>, GLYPH_SLOT_NUM>& slots);

    Ref<ScoreManager> m_scoreManager;
    std::array<Ref<SpriteRenderer>, GLYPH_SLOT_NUM> m_scorePic;
    std::array<Ref<SpriteRenderer>, GLYPH_SLOT_NUM> m_soulPic;
    std::string m_scoreStr;
    std::string m_soulStr;
    int m_rank = 0;
    int m_mode = 0;
    int m_heroIndex = 0;
};

} // namespace lf
