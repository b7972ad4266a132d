#pragma once

#include "engine/scene/Component.h"
#include "engine/services/StoreClient.h"

namespace lf {

// Achievements on a desktop store. It does nothing while the store's client is not initialised.
class SteamScript final : public Component {
public:
    explicit SteamScript(StoreClient& client = StoreClient::Current()) : m_client(client) {}

    // 0 is the first boss's normal form, 1 to 5 the awakened bosses, 6 a great haul of souls.
    void UnlockAchievment(int index);
    // Whether the store knows the achievement and it is still to be won.
    bool IsCheckAchivement(int index) const;

private:
    void Start() override;
    void OnDestroy() override;

    Routine StoreStatsSoon();

    StoreClient& m_client;
};

} // namespace lf
