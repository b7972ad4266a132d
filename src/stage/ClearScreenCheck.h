#pragma once

namespace lf {

// Looks once a second whether the last enemy has gone. One that is still flying off counts as present.
class ClearScreenCheck {
public:
    static constexpr int kPeriod = 60;

    // Call it once a frame; only every `kPeriod`th call can answer true.
    bool Poll();

private:
    int checkClearScreenFrame = 0;
};

} // namespace lf
