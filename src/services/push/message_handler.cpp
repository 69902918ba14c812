/*
 * Connects the push service to the log and to attribution. Once the handlers are subscribed, an
 * arriving message is written to the log and an arriving token is passed on to Attribution. The
 * remaining operations are coroutines that manage the topic, the permission and the token; some of
 * them also record their outcome in logText, which keeps a bounded run of recent lines.
 */
#include "services/push/message_handler.h"

#include "engine/base/log.h"
#include "platform/analytics/analytics.h"
#include "platform/online/online.h"

namespace Systems {
namespace {

constexpr char topic[] = "TestTopic";
constexpr size_t kMaxLogSize = 16382;

PushMessages& Client() {
    return Online::Client().pushMessages;
}

}  // namespace

void MessageHandler::OnInitializeFirebase() {
    Client().OnMessageReceived.Subscribe(*this, &MessageHandler::OnMessageReceived);
    Client().OnTokenReceived.Subscribe(*this, &MessageHandler::OnTokenReceived);
}

void MessageHandler::OnMessageReceived(const PushMessage& message) {
    Log::Info("Received a new message");
    // The notification is optional, as a message may carry data alone; its channel is optional in
    // turn and is checked before it is read.
    if (const auto& notification = message.notification) {
        Log::Info("title: {}", notification->title);
        Log::Info("body: {}", notification->body);
        if (notification->androidChannelId)
            Log::Info("android channel_id: {}", *notification->androidChannelId);
    }
    if (!message.from.empty()) Log::Info("from: {}", message.from);
    if (!message.link.empty()) Log::Info("link: {}", message.link);
    if (!message.data.empty()) Log::Info("data:");
    for (const auto& [key, value] : message.data) Log::Info("  {}: {}", key, value);
}

void MessageHandler::OnTokenReceived(const std::string& token) {
    Log::Info("Received Registration Token: ");  // The token itself is a secret.
    Attribution::SetPushToken(token);
}

void MessageHandler::DebugLog(const std::string& line) {
    Log::Info("{}", line);
    // Whole lines are dropped from the front until the text fits. The newline added here is
    // essential: without one, find returns npos, npos + 1 wraps to 0, nothing is erased and the
    // loop never ends. A single line above the limit is removed as well, leaving the text empty.
    logText += line + "\n";
    while (logText.size() > kMaxLogSize) logText.erase(0, logText.find('\n') + 1);
}

void MessageHandler::LogTaskCompletion(const AnyTask& task, const std::string& operation) {
    DebugLog(operation + (task.Succeeded()   ? " completed"
                          : task.IsFaulted() ? " encountred an error."
                                             : " canceled."));
    if (task.IsFaulted()) {
        // The name is added only if the error is a PushError; any other error is logged by its
        // text alone.
        const auto error = ErrorAs<PushError>(task.Error());
        DebugLog((error ? fmt::format("Error.{0}: ", error->name) : "") + task.ErrorText());
    }
}

Task<> MessageHandler::SubscribeFCM() {
    // Settled() hands over the finished task, so a failure is logged and the permission is still
    // requested.
    LogTaskCompletion(co_await Client().Subscribe(topic).Settled(), "SubscribeAsync");
    DebugLog("Firebase Messaging Initialized");
    LogTaskCompletion(co_await Client().RequestPermission().Settled(), "RequestPermissionAsync");
}

void MessageHandler::ToggleTokenOnInit() {
    Client().registersOnStart = !Client().registersOnStart;
    DebugLog(fmt::format("Set TokenRegistrationOnInitEnabled to {}",
                         Client().registersOnStart ? "True" : "False"));
}

Task<> MessageHandler::GetTokenAsync() {
    // The request is started before the line is logged and awaited after it.
    const Task<std::string> token = Client().GetToken();
    DebugLog("GetTokenAsync ");
    LogTaskCompletion(co_await token.Settled(), "GetTokenAsync");
}

Task<> MessageHandler::RenewToken() {
    co_await Client().DeleteToken();
    Log::Info("FirebaseManager - Deleted Token");
    co_await Client().GetToken();
    Log::Info("FirebaseManager - Got New Token");
}

Task<> MessageHandler::EnableNotifications() {
    // The handlers come first, so that a token announced during the renewal reaches
    // OnTokenReceived. The topic is joined last, under the new token.
    OnInitializeFirebase();
    co_await RenewToken();
    co_await Client().Subscribe(topic);
    Log::Info("FirebaseManager - Subscribed To Topic - {}", topic);
}

Task<> MessageHandler::DisableNotification() {
    co_await RenewToken();
    co_await Client().Unsubscribe(topic);
    Log::Info("FirebaseManager - UnSubscribed To Topic - {}", topic);
}

}  // namespace Systems
