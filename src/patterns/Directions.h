#pragma once

namespace lf {

// `count` directions, `spacing` degrees apart, to walk with a range `for`.
class Fan {
public:
    struct Iterator {
        int left, dir, spacing;

        constexpr int operator*() const { return dir; }
        constexpr void operator++()
        {
            --left;
            dir += spacing;
        }
        constexpr bool operator==(const Iterator& other) const { return left == other.left; }
    };

    constexpr Fan(int count, int spacing, int first = 0) : m_first{count > 0 ? count : 0, first, spacing} {}

    constexpr Iterator begin() const { return m_first; }
    constexpr Iterator end() const { return {}; }

private:
    Iterator m_first;
};

// `count` directions around the circle. The spacing is cut to whole degrees, so a count that does not
// divide 360 leaves a wider gap after the last spoke: a way through for the player who spots it.
constexpr Fan Spokes(int count, int first = 0)
{
    return Fan(count, count > 0 ? 360 / count : 0, first);
}

// Swings a direction to and fro. It turns round once it has passed `low` or `high`, not on them.
struct Sweep {
    int step = 1;
    int low = 0;
    int high = 0;
    bool isReverse = false;

    constexpr void Advance(int& dir)
    {
        dir += isReverse ? -step : step;
        if (isReverse ? dir < low : dir > high)
            isReverse = !isReverse;
    }
};

} // namespace lf
