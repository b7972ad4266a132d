#pragma once

#include "patterns/SEPatternBase.h"

namespace lf {

// The fourth stage's mid-boss: a green whirl and a purple one, each of which turns into swords all at
// once, then a red spiral that halts and scatters. A stop does not end it.
class SEAttack4SMidBoss final : public SEPatternBase {
public:
    void StartPattern() override;

private:
    Routine ProcessPattern();
    Routine Pattenr1();
    Routine Pattenr2();
    void FireGreenWhirl(int framesLeft);
    void FirePurpleWhirl(int framesLeft);
    void FireSpiral();
};

} // namespace lf
