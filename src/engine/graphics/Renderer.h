#pragma once

#include "engine/graphics/Material.h"
#include "engine/scene/Component.h"
#include "engine/scene/LiveSet.h"

namespace lf {

class Painter;

// A component that is seen while it is enabled. Within a camera, renderers are drawn by sorting layer,
// then by order, then from far to near, then oldest first.
class Renderer : public Component {
public:
    Material material;
    int sortingOrder = 0;

    // A sorting layer is named by its rank, a whole number such as "16"; "Default" is "0".
    void SetSortingLayer(std::string_view name);
    int SortingLayer() const { return m_sortingLayer; }

    Renderer& SortAs(std::string_view layerName, int order = 0)
    {
        SetSortingLayer(layerName);
        sortingOrder = order;
        return *this;
    }

    // The painter's model is this object's space. Drawing never changes the game.
    virtual void Draw(Painter& painter) const = 0;

protected:
    // An override must call these.
    void OnEnable() override { m_live.Join(*this); }
    void OnDisable() override { m_live.Leave(); }

private:
    LiveSet<Renderer> m_live;
    int m_sortingLayer = 0;
};

} // namespace lf
