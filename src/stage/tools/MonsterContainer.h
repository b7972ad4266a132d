#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lf {

// One record of the small test document that tried out the XML records of the editors.
struct TestCode {
    std::string Name; // the attribute "name"
    int Health = 0;

    bool operator==(const TestCode&) const = default;
};

// The test document: <MonsterCollection><Monsters><Monster name="..."><Health>..</Health></Monster>...
struct MonsterContainer {
    std::vector<TestCode> Monsters;

    // Throws if the document, or a value in it, cannot be read.
    static MonsterContainer FromXml(std::string_view document);
    std::string ToXml() const;
};

} // namespace lf
