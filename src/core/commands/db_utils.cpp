/*
 * Writes stamped data to the database and logs how tasks end. UpdateData passes its settled write
 * to LogTaskCompletion and returns the verdict.
 */
#include "core/commands/db_utils.h"

#include "core/common/game_constants.h"
#include "engine/base/log.h"
#include "services/analytics/analytics_manager.h"

namespace Systems::DBUtils {

Task<bool> UpdateData(DatabaseReference databaseReference, std::string path, Json data,
                      std::string taskName) {
    data.Set(GameConstants::last_update_time, ServerTimestamp());
    co_return LogTaskCompletion(co_await databaseReference.Child(path).Set(data).Settled(), taskName);
}

bool LogTaskCompletion(const AnyTask& task, const std::string& operation) {
    // A cancelled task gives false as a fault does, but is not reported to analytics.
    if (task.IsCancelled()) Log::Error("{} canceled.", operation);
    if (task.Succeeded()) Log::Info("{} completed", operation);
    if (task.IsFaulted()) {
        const auto error = ErrorAs<DatabaseError>(task.Error());
        // Database errors carry a code, so code 3 gives "Error.3: "; for other errors the prefix
        // stays empty.
        const std::string prefix = error ? fmt::format("Error.{}: ", static_cast<int>(error->code)) : "";
        Log::Info("{} encountered an error.", operation);
        Log::Error("{}{}", prefix, task.ErrorText());
        AnalyticsManager::LogError(fmt::format("{0} encountered an error.Stack Trace: {1}, {2}", operation,
                                               prefix, task.ErrorText()));
    }
    return task.Succeeded();
}

}  // namespace Systems::DBUtils
