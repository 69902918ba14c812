/*
 * Gathers the account, analytics, push and backend services as components of a single child object
 * named "Services".
 */
#include "services/setup/services_layout.h"

#include "services/account/auth_manager.h"
#include "services/account/facebook_auth.h"
#include "services/account/location_data_manager.h"
#include "services/account/login_state_manager.h"
#include "services/analytics/adjust_handler.h"
#include "services/analytics/analytics_manager.h"
#include "services/push/message_handler.h"
#include "services/setup/firebase_manager.h"

namespace Systems {

void AddServices(Object& systems) {
    Object& services = systems.AddChild("Services");
    services.Add<AnalyticsManager>();
    services.Add<AdjustHandler>();
    services.Add<GameAnalyticsInit>();
    // Once its dependency check succeeds, this one calls AuthManager::Instance() and
    // MessageHandler::Instance(), so both have to be added here along with it.
    services.Add<FirebaseManager>();
    services.Add<AuthManager>();
    services.Add<MessageHandler>();
    services.Add<FacebookAuth>();
    services.Add<LoginStateManager>();
    services.Add<LocationDataManager>();
}

}  // namespace Systems
