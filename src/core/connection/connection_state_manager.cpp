/*
 * Turns Firebase's connection reports into a state, Offline until the first report arrives.
 */
#include "core/connection/connection_state_manager.h"

#include "services/setup/firebase_manager.h"

namespace Systems {

void ConnectionStateManager::Awake() {
    connectionState = ConnectionState::Offline;
    FirebaseManager::OnConnectionChanged.Subscribe(*this, OnConnectionChanged);
}

void ConnectionStateManager::OnConnectionChanged(bool isConnected) {
    // Stored before the event is raised, so listeners that read the state see the new one.
    connectionState = isConnected ? ConnectionState::Online : ConnectionState::Offline;
    OnConnectionStateChanged(connectionState);
}

}  // namespace Systems
