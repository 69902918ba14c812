// Whether the backend can be reached, as its connection watch last reported.
#pragma once

#include "core/common/singleton.h"

namespace Systems {

enum class ConnectionState { Online, Offline };

class ConnectionStateManager : public MonoSingleton<ConnectionStateManager> {
public:
    static inline ConnectionState connectionState = ConnectionState::Offline;
    static inline Event<ConnectionState> OnConnectionStateChanged;  // On every report, changed or not.

    static bool IsOnline() { return connectionState == ConnectionState::Online; }

    void Awake() override;
    static void OnConnectionChanged(bool isConnected);
};

}  // namespace Systems
