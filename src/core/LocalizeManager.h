#pragma once

#include "engine/scene/Component.h"

#include <map>
#include <string>

namespace lf {

// Turns text keys into the chosen language. The table is shared by the whole process: the first manager
// to start loads it, and it changes only by `SetLocalizeData`.
class LocalizeManager final : public Component {
public:
    // Loads the table of the stored language; if there is no such table, the present one stays.
    static void SetLocalizeData();
    // A key that the table lacks is logged as an error and stands for itself.
    static std::string GetExplain(std::string_view IndexString);

    // Replaces the table with comma-separated rows of key and text. Of a repeated key the first counts.
    static void LoadTable(std::string_view csv);
    // Empties the table, as in a new process.
    static void Reset();

private:
    void Start() override;

    // Key to text in the present language, for the whole process.
    static inline std::map<std::string, std::string, std::less<>> m_localDic;
};

} // namespace lf
