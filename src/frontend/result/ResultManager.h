#pragma once

#include "engine/scene/Component.h"

#include <array>

namespace lf {

class BgmSoundPlayer;
class DirectionObject;
class NewNumbers;
class ResultCloud;
class ResultLife;
class ResultReward;

// Directs the result screen. On a fixed timetable it multiplies the stage's souls by the lives left and
// by the difficulty, and counts that bonus into the score; then it ends the run, offers the reward, or
// goes straight on to the next stage. Its object also carries a `CameraShake`.
class ResultManager final : public Component {
public:
    enum Step {
        RESULT_BACK,
        RESULT_TEXT_RESULT,
        RESULT_CHARACTER_PIC,
        RESULT_LINE,
        RESULT_TEXT_TOTAL,
        RESULT_SOUL,
        RESULT_SOUL_SCORE,
        RESULT_LIFE_SCORE,
        RESULT_TOTAL_SCORE,
        RESULT_CLOUD,
        RESULT_HIDE,
        RESULT_REWARD,
        RESULT_DIFFICULT_SCORE_SHOW,
        RESULT_DIFFICULT_SCORE,
        RESULT_GAME_OVER,
        RESULT_GO_NEXT_STAGE,
    };

    Ref<DirectionObject> m_blackBack, m_picZivuvir, m_picGirl, m_line, m_textResult, m_testTotal;
    std::array<Ref<DirectionObject>, 4> m_difficultScorePic; // from easy to extreme
    Ref<DirectionObject> m_gameOverPic, m_fadeOut;
    Ref<GameObject> m_soul;
    Ref<NewNumbers> m_soulScore, m_totalScore, m_difficultScore;
    Ref<ResultLife> m_resultLife;
    Ref<ResultCloud> m_resultCloud;
    Ref<ResultReward> m_resultReward;
    Ref<BgmSoundPlayer> m_bgm;

    // Performs the step once `time` seconds have passed.
    void SetResultDirection(Step index, float time) { StartRoutine(StartDirection(index, time)); }

private:
    static constexpr float m_startTime = 2.3f;

    void Start() override;

    void ReadRun();
    Step ClosingStep() const;
    Routine StartDirection(Step index, float time);
    void Perform(Step index);
    void FadeHeroes(bool isShow, float speed);
    void FadeDifficulty(bool isShow, float speed);
    void HideResult();

    Routine ProcessTotalScore();
    Routine ProcessGameOver();
    Routine ProcessGoNextStageMode();
    void RestockForNextStage() const;

    int m_heroIndex = 0;
    int m_difficult = 0;
    int m_gameMode = 0;
    bool m_gameOver = false;
    int m_soulScoreNum = 0;
    std::uint64_t m_nowScoreNum = 0;
    std::uint64_t m_lifeScoreNum = 0; // first lives times souls, then the whole bonus
};

} // namespace lf
