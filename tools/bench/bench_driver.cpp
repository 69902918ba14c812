/*
 * Starts the driver without the intro and runs it to the menu; it is never deleted, so nothing is
 * torn down at exit.
 */
#include "bench/bench_driver.h"

#include "core/scenes/scene_ids.h"

namespace Systems {

Drive::Driver& BenchDriver() {
    static Drive::Driver& driver = []() -> Drive::Driver& {
        Drive::Driver& started = *new Drive::Driver;
        started.Start({.skipIntro = true});
        started.UntilScene(kMenuScene.name);
        return started;
    }();
    return driver;
}

}  // namespace Systems
