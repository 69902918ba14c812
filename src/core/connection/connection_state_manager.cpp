#include "core/connection/connection_state_manager.h"

namespace Systems {

void ConnectionStateManager::Awake() {
    connectionState = ConnectionState::Offline;
    // PENDING(FirebaseManager): FirebaseManager::OnConnectionChanged.Subscribe(*this, OnConnectionChanged)
}

void ConnectionStateManager::OnConnectionChanged(bool isConnected) {
    connectionState = isConnected ? ConnectionState::Online : ConnectionState::Offline;
    OnConnectionStateChanged(connectionState);
}

}  // namespace Systems
