// Push messages: logs what arrives, and gives the device's token to the attribution service.
#pragma once

#include "core/common/singleton.h"
#include "platform/push/push_messages.h"

namespace Systems {

class MessageHandler : public MonoSingleton<MessageHandler> {
public:
    void OnInitializeFirebase();

    Task<> SubscribeFCM();
    void ToggleTokenOnInit();
    Task<> GetTokenAsync();
    Task<> EnableNotifications();
    Task<> DisableNotification();

    // The latest lines about the operations above.
    const std::string& LogText() const { return logText; }

protected:
    virtual void OnMessageReceived(const PushMessage& message);
    virtual void OnTokenReceived(const std::string& token);

private:
    Task<> RenewToken();
    void DebugLog(const std::string& line);
    void LogTaskCompletion(const AnyTask& task, const std::string& operation);

    std::string logText;
};

}  // namespace Systems
