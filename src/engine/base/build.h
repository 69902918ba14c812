// What kind of build this is.
#pragma once

namespace Engine {

#ifdef STACKMOOR_DEBUG
inline constexpr bool kIsDebugBuild = true;
#else
inline constexpr bool kIsDebugBuild = false;
#endif

}  // namespace Engine
