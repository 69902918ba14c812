// What kind of build this is.
#pragma once

namespace Engine {

#ifdef STACKMOOR_DEBUG
inline constexpr bool kIsDebugBuild = true;
#else
inline constexpr bool kIsDebugBuild = false;
#endif

// Keys and buttons that cheat or measure. The driver switches them on in any build.
inline bool areDeveloperAidsOn = kIsDebugBuild;

}  // namespace Engine
