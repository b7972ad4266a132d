#pragma once

#include "engine/scene/Component.h"

namespace lf {

// A development aid: a second after it starts, it writes the older wave list "stage.xml" of the store
// folder to the log, entry by entry. It reads only once; a file that is missing or unreadable is
// logged instead.
class Test2 final : public Component {
public:
    static constexpr int kReadFrame = 60;
    static constexpr const char* kFile = "stage.xml";

private:
    void Update() override;

    int waitCount = 0;
};

} // namespace lf
