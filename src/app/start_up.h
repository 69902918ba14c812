// What is set up before the first scene. Within each template, components wake in the order they are listed.
#pragma once

namespace Systems {

// The templates that features ask for by address.
void AddAddressableTemplates();

// "InitialSystems": the record and the content, which everything else reads as it wakes.
namespace InitialBootstrapper {
void Execute();
inline void ReStart() {
    Execute();
}
}  // namespace InitialBootstrapper

// "Systems": every other manager that outlasts scene changes.
namespace Bootstrapper {
void Execute();
inline void ReStart() {
    Execute();
}
}  // namespace Bootstrapper

// "BeforeSplash": work that is done once, and goes with the splash scene.
namespace BeforeSplashScripts {
void Execute();
}

}  // namespace Systems
