// Commands that play for a long time.
#include "drive/campaign.h"
#include "drive/commands.h"
#include "drive/monkey.h"

namespace Drive {

// The number is read before play begins, so leaving it out fails the command at once.
Json CampaignCommand(Driver& driver, Arguments arguments) {
    const CampaignResult played = PlayCampaign(driver, arguments.Number());
    return Json::Object({{"won", played.won}, {"lost", played.lost}, {"built", played.built}});
}

Json MonkeyCommand(Driver& driver, Arguments arguments) {
    RunMonkey(driver, arguments.Number());
    return {};
}

}  // namespace Drive
