// What every caller of the database shares.
#pragma once

#include <string>

#include "core/common/systems.h"
#include "platform/database/reference.h"

namespace Systems::DBUtils {

// Replaces the node at the path by the data and the server's time of the write.
Task<bool> UpdateData(DatabaseReference databaseReference, std::string path, Json data, std::string taskName);

// Logs how the task ended and reports an error; true if it succeeded.
//     if (!DBUtils::LogTaskCompletion(co_await node.Remove().Settled(), "RemoveTeam")) ...
bool LogTaskCompletion(const AnyTask& task, const std::string& operation);

}  // namespace Systems::DBUtils
