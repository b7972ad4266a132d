#pragma once

#include "core/Ring.h"
#include "engine/scene/Template.h"
#include "frontend/ranking/SScoreInfo.h"
#include "scoring/digits/DigitRow.h"

namespace lf {

class HighScore;
class ScoreDeadEnemy;
class ScoreItemNum;
class ScoreManager;
class SoulCountUI;

// The run's score, and the only place where points are added: a coin is worth the soul count, a kill ten
// times that. It keeps the best-score display in step and owns the score pop-ups.
class ScoreUI final : public Component {
public:
    static constexpr int soulScoreNumCount = 300;
    static constexpr int deadEnemyScoreCount = 5;

    Template scoreItemScore;
    Template deadEnemyScore;

    // With `isSpawn` a coin has been collected, and `num` is not used; without, `num` is simply added.
    void AddScore(int num, bool isSpawn, bool isCoopHero);
    void SpawnDeadEenemyScore(Vec3 pos);
    std::uint64_t GetScore() const { return score; }
    // A continue: the score and the souls start again, the best stays.
    void InitScore();

    // The doors open: takes up the carried score and the mode's best, and asks the leaderboard for a better.
    void SetScoreUI();
    void updateHighScore(bool value, const std::vector<SScoreInfo>& rankInfo);
    // Stores the score, the best and the stage's souls for the next scene.
    void SaveHighScore();

    void SetHighScore();
    std::uint64_t GetHighScore() const;
    void InitScoreItemCount();
    void TurnOnScores();
    void TurnOnScoreDisplay() { m_digits.SetVisibleFrom(0, true); }

    // `SaveHighScore`, `SetScoreUI` and the redraw leave nothing for these to do.
    void SaveScore() {}
    void SetScore() {}
    void CheckHighScore() {}

    // These only draw; a number above the best takes the best with it.
    void SetNumber(std::uint64_t num);
    void SetNum(int state, std::uint64_t num) { m_digits.WriteUnitsFirst(state, num); }

private:
    void Awake() override;
    void Start() override;

    void Gain(std::uint64_t points);

    DigitRow m_digits;
    Ref<SoulCountUI> spiritGem;
    Ref<HighScore> highScore;
    Ref<ScoreManager> scoreManager;
    Ref<GameObject> player;
    Ref<GameObject> coopHero;
    Ring<Ref<ScoreItemNum>> soulScoreNumList;
    Ring<Ref<ScoreDeadEnemy>> deadEnemyScoreNumList;
    bool m_checkAchievement = true;
    std::uint64_t score = 0;
};

} // namespace lf
