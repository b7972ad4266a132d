#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace lf {

// The components that take one kind of per-frame step, in creation order. Only live ones are listed,
// so inactive objects cost nothing.
class StepList {
public:
    enum class Kind { Update, LateUpdate };

    explicit StepList(Kind kind) : m_kind(kind) {}

    // The component takes part from the next `Run` on, until it is disabled or deactivated.
    void Add(Component& component);
    void Run();

private:
    struct Entry {
        Ref<Component> component;
        std::uint64_t creationOrder;
        std::uint32_t term;
    };

    bool WantsStep(const Component& component) const;
    bool IsCurrent(const Entry& entry) const;
    void AdmitNewcomers();

    Kind m_kind;
    std::vector<Entry> m_entries;
    std::vector<Entry> m_newcomers;
    std::vector<Entry> m_merged; // only kept for its storage
};

} // namespace lf
