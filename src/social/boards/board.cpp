/*
 * Holds the rules that boards share: following one query at a time, turning a retrieval window
 * into dates, deciding whether an entry may be written, and telling the player of a refused write.
 * Refusals pass from SayIfRefused to SayRefusal, which waits until a toast can be shown.
 */
#include "social/boards/board.h"

#include "core/connection/connection_state_manager.h"
#include "core/panels/generic_flying_text.h"
#include "engine/base/log.h"
#include "platform/device/clock.h"
#include "services/account/auth_utils.h"

namespace Systems {
namespace {

constexpr char kRefusedEntry[] = "The server refused this board entry.";

// A level has no toast, so a refusal of its win's entry is told in the menu that follows.
Task<> SayRefusal() {
    static bool isWaiting = false;
    // Several refusals during one wait end in a single toast. The flag is cleared before showing,
    // so a later refusal is told again.
    if (std::exchange(isWaiting, true)) co_return;
    while (!GenericFlyingText::Instance()) co_await NextFrame();
    isWaiting = false;
    GenericFlyingText::Show(kRefusedEntry);
}

}  // namespace

void FirebaseQueryHandler::Subscribe(const DatabaseReference& board, std::string orderBy, int count,
                                     Query::ValueHandler onValue) {
    // Dropping the old listener first keeps a previous board from still calling its handler.
    Unsubscribe();
    const auto logError = [](const DatabaseError& error) { Log::Error("{}", error.what()); };
    // Firebase sorts ascending, so the last count entries are the highest, and they arrive lowest
    // first.
    _listener =
        board.OrderByChild(std::move(orderBy)).LimitToLast(count).Listen(*this, std::move(onValue), logError);
}

DateTime QueryParameters::GetEndDate() const {
    return EndTimeInternal > 0 ? DateTime().AddSeconds(EndTimeInternal) : Clock::UtcNow();
}

DateTime QueryParameters::GetStartDate() const {
    return IntervalInternal > 0 ? GetEndDate().AddSeconds(-IntervalInternal) : DateTime::MinValue();
}

void QueryParameters::UpdateRetrievalParams(int count, int64_t endTime, int64_t interval) {
    scoresToRetrieveInternal = std::clamp(count, 0, kMostScores);
    EndTimeInternal = std::max<int64_t>(endTime, 0);
    interval = std::max<int64_t>(interval, 0);
    // The window may not begin before the year 1: an end of 100 with an interval of 500 is cut to
    // 100. An end of 0 means now and leaves the interval whole.
    IntervalInternal = endTime != 0 && endTime < interval ? endTime : interval;
}

void SayIfRefused(const Task<>& write) {
    try {
        // Result rethrows what made the write fail. Only a denied permission is told to the
        // player; other failures pass silently.
        write.Result();
    } catch (const DatabaseError& error) {
        if (error.code == DatabaseError::PermissionDenied) SayRefusal();
    } catch (const std::exception&) {
    }
}

bool CanWriteToBoards() {
    return AuthUtils::CheckValidUser() && AuthUtils::CheckValidAuth() && ConnectionStateManager::IsOnline();
}

}  // namespace Systems
