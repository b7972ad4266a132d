#pragma once

// Builders of the number displays. Each furnishes `object` with its component and its digit children.

#include "scenes/Stagecraft.h"

namespace lf {

class NewNumbers;
class NumberRender;

struct DigitStyle {
    float pitch = 0.3f; // from digit to digit; a digit stands about 1.3 times as tall
    Color color = Palette::Bone;
    Sorting sorting{SortingLayer::Hud, 10};
    // Drawn for digits 0.9 apart. With one, a right-aligned counter groups its digits in threes.
    std::string_view comma;
    // Ringed in ink, to be read over a busy field: the kills' strip, or below a pitch of 0.2 the souls'
    // finer one. Both are meant to be seen at about two thirds of the pitch that lays them out.
    bool outlined = false;
};

enum class DigitAlign { Left, Centre, Right };

// Scales `object` to give the pitch. Digits are centred on their places; see `NewNumbers` for those.
NewNumbers& AddNewNumbers(GameObject& object, DigitAlign align, const DigitStyle& style);

// A pop-up's number, with the units one pitch right of the origin. `object` keeps its scale.
NumberRender& AddNumberRender(GameObject& object, const DigitStyle& style);

// Only the 14 children of a padded score, all zero, with the units on the origin.
void AddScoreDigits(GameObject& object, const DigitStyle& style);

} // namespace lf
