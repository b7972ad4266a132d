#pragma once

#include <span>
#include <string_view>

namespace lf {
class Component;
class GameObject;
} // namespace lf

namespace lf::playtest {

// One attack pattern of the game, known by its class name, so that a run can watch it alone.
struct Attack {
    std::string_view name;
    // It fires the first stage's bullets, which only the first stage's pools hold.
    bool isFirstStage = false;
    Component& (*add)(GameObject&) = nullptr;
    // As its owners in the game start it.
    void (*start)(Component&) = nullptr;
};

// Every attack class of the game, in order of name within each family.
std::span<const Attack> Attacks();
// Null for a name that is none of them.
const Attack* FindAttack(std::string_view name);

} // namespace lf::playtest
