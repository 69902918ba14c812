// What the app finds out while the splash shows. The first two each ask for their panel, or not, and report.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "core/common/systems.h"
#include "engine/object/component.h"

namespace Systems {

namespace ConsentChecker {
inline constexpr char kPolicyKey[] = "policy";  // A preference, there once the terms have been accepted.
void CheckConsent();
}  // namespace ConsentChecker

class AppVersionChecker {
public:
    // The numbers between the dots, without trailing zeros, so that they compare as versions do.
    using Version = std::vector<int64_t>;

    static inline Version currentVersion;
    static inline Version latestVersion;

    static void CheckLatestAppVersion(std::string_view latestVersionFromConfig);
    static Version ParseVersion(std::string_view text);  // An unreadable text is version 0.
};

class DeviceInfo : public Component {
public:
    static constexpr int lowRAMThreshold = 3000;  // Megabytes.
    static inline bool IsLowRAMDevice = false;

    void Awake() override;
};

}  // namespace Systems
