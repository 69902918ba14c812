#include "bake/steps.h"

#include "bake/files/files.h"
#include "bake/levels/levels.h"
#include "bake/maps/maps.h"
#include "bake/models/models.h"
#include "bake/pages/pages.h"
#include "bake/rigs/rigs.h"
#include "bake/sound/sound.h"
#include "bake/svg/svg.h"

namespace Bake {

void RunSteps(Bakery& bakery) {
    BakeFiles(bakery);
    BakeMaps(bakery);  // First, because a map's ground is the longest job of all.
    BakeModels(bakery);
    BakeSounds(bakery);
    BakeDrawings(bakery);
    BakeAreaPictures(bakery);
    BakeRigs(bakery);
    BakeLevels(bakery);
    PackPages(bakery);
    bakery.Finish();
}

}  // namespace Bake
