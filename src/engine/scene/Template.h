#pragma once

#include "engine/base/Math.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace lf {

class GameObject;

// The steps that furnish a template's root. A recipe made while a census is open is noted in it.
class TemplateRecipe : public std::function<void(GameObject& root)> {
public:
    TemplateRecipe() = default;
    TemplateRecipe(std::nullptr_t) {}

    template <class Steps>
    requires(!std::same_as<std::remove_cvref_t<Steps>, TemplateRecipe> &&
             std::is_invocable_v<std::remove_cvref_t<Steps>&, GameObject&>) TemplateRecipe(Steps&& steps)
        : function(std::forward<Steps>(steps))
    {
        NoteInCensus();
    }

private:
    void NoteInCensus() const;
};

// A recipe for an object that is made while a scene runs. `build` furnishes each new root, so every
// copy's inner references point into that copy.
struct Template {
    std::string name;
    Vec3 position;
    TemplateRecipe build;

    explicit operator bool() const { return build != nullptr; }
};

// Notes every template recipe that is made while it is open, so that a content check can make each
// object a scene could make, whether or not play reaches it. One census is open at a time.
class TemplateCensus {
public:
    TemplateCensus();
    ~TemplateCensus();
    TemplateCensus(const TemplateCensus&) = delete;
    TemplateCensus& operator=(const TemplateCensus&) = delete;

    // The recipes noted since the last call.
    std::vector<TemplateRecipe> TakeNoted() { return std::exchange(m_noted, {}); }

private:
    friend class TemplateRecipe;

    std::vector<TemplateRecipe> m_noted;
};

} // namespace lf
