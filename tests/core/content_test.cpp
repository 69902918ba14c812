/*
 * Runs the content classes against a small catalogue written to the data folder, with server
 * replies injected into the HTTP client. The fixture tests subscribe through Note, which appends a
 * name to heard when an event fires, then let frames run with Settle and compare what was heard.
 * The downloader and the instantiator are built on the fixture's loader, so what one step loads or
 * releases affects the next. The cache test stands outside the fixture and works with the cache
 * file and the clock.
 */
#include <gmock/gmock.h>

#include "core/connection/connection_state_manager.h"
#include "core/content/addressable_initializer.h"
#include "core/content/asset_downloader.h"
#include "core/content/asset_instantiator.h"
#include "core/content/asset_location_cache_manager.h"
#include "core/content/load_manager.h"
#include "engine/content/catalogue.h"
#include "engine/object/frame.h"
#include "platform/analytics/journal.h"
#include "platform/device/clock.h"
#include "platform/device/settings.h"
#include "platform/online/online.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/files.h"
#include "services/setup/firebase_manager.h"

namespace Systems {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A small catalogue: one default that came with the game, and a farm whose story is still on the server.
class Content : public testing::Test {
protected:
    void SetUp() override {
        const std::vector<Asset> assets = {{.address = "config/lives", .file = "here", .size = 1},
                                           {.address = "farm/story", .file = "far", .size = 4}};
        WriteFileAtomically(DataFolder::File(Catalogue::kFileName), ToJson(assets).Dump());
        // One byte, as the catalogue entry's size of 1 says.
        WriteFileAtomically(DataFolder::File("here"), "5");
        Catalogue::Open(DataFolder::Path());
        Settings::Override("content.url", "https://content.example");
        for (const char* address : {"farm", "town"})
            Addressables::AddTemplate(address, {address, [](Object&) {}});
    }

    // One helper serves events of any signature, because the callback takes none of their
    // arguments.
    template <class... Args>
    void Note(Event<Args...>& event, std::string name) {
        event.Subscribe(App(), [this, name] { heard.push_back(name); });
    }

    // Emptying the list while returning it means that an expectation sees just the events since
    // the previous one.
    std::vector<std::string> Settle() {
        Frame::RunFor(0.3f);
        return std::exchange(heard, {});
    }

    // The URL part joins the host set in SetUp to the file name of farm/story, so the reply is for
    // that file.
    static void ServerAnswers(int status, std::string body) {
        Online::Client().network.Inject({.urlPart = "content.example/far", .response = {status, body}});
    }

    AssetLoader<Template> loader;
    std::vector<std::string> heard;
};

TEST_F(Content, LoadersShareWhatIsLoadedAndReportFailures) {
    Note(loader.OnAssetLoadSuccessful, "loaded");
    Note(loader.OnAssetLoadFailed, "failed");
    Note(loader.OnMultipleAssetLoadFailed, "group failed");
    loader.LoadAsset("town");
    loader.LoadAsset("nowhere");
    // Loads of assets not yet loaded report in a later frame, not inside the call.
    EXPECT_THAT(heard, testing::IsEmpty());
    // The two loads are independent, so the test accepts either order.
    EXPECT_THAT(Settle(), testing::UnorderedElementsAre("loaded", "failed"));

    const AssetLoader<Template> another;
    loader.LoadAsset("town");
    // Town is loaded by now, so success is heard without running a frame.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("loaded"));

    loader.UnloadAllAssets(true);
    ServerAnswers(404, "");
    loader.LoadMultipleAssets({"farm", "town"});
    EXPECT_THAT(Settle(), ElementsAre("group failed"));
    // This loader never asked for anything, yet it sees town: loaded templates are shared. The
    // failed group still leaves town loaded, while farm is absent because its file got a 404.
    EXPECT_TRUE(another.TryGetLoadedAsset("town") && !another.TryGetLoadedAsset("farm"));
}

TEST_F(Content, ADownloadIsAuthorisedCheckedReportedAndKept) {
    Scenes::Current().Add<AddressableInitializer>().prod_accessToken = "token";
    FirebaseManager::IsFirebaseAppInitialized = true;
    ConnectionStateManager::OnConnectionChanged(true);
    AssetDownloader downloader(loader);
    Note(downloader.OnPreDownloadAsset, "starting");
    Note(downloader.OnAssetDownloadSuccessful, "done");
    Note(downloader.OnAssetDownloadFailed, "failed");

    // Two bytes where the catalogue promises four, so the download fails in spite of status 200.
    ServerAnswers(200, "on");
    downloader.PreloadAsset("farm");
    EXPECT_THAT(Settle(), ElementsAre("starting", "failed"));
    EXPECT_THAT(ToJson(Journal::Take()).Dump(), HasSubstr("The download is incomplete"));
    // Four bytes, the size in the catalogue.
    ServerAnswers(200, "once");
    downloader.PreloadAsset("farm");
    EXPECT_THAT(Settle(), ElementsAre("starting", "done"));
    // The file is already kept, so success comes without the "starting" event.
    downloader.PreloadAsset("farm");
    EXPECT_THAT(Settle(), ElementsAre("done"));
    EXPECT_EQ(Catalogue::Read("farm/story"), "once");

    HttpRequest request;
    Addressables::webRequestOverride(request);
    EXPECT_EQ(request.authorization, "Basic OnRva2Vu");
}

// While no template is loaded the result carries an instance; once the loader holds the template
// it carries the source instead.
TEST_F(Content, TheInstantiatorMakesAnInstanceUnlessTheTemplateIsLoaded) {
    AssetInstantiator instantiator(loader);
    InitializedAsset last;
    instantiator.OnAssetInitSuccessful.Subscribe(App(), [&](InitializedAsset asset, bool) { last = asset; });
    Note(instantiator.OnAssetInitFailed, "failed");
    instantiator.InitializeAsset("nowhere", Scenes::Current());
    instantiator.InitializeAsset("town", Scenes::Current());
    EXPECT_THAT(Settle(), ElementsAre("failed"));
    EXPECT_EQ(last.instance->name, "town(Clone)");

    instantiator.ReleaseAfterInstantiate("town");
    loader.LoadAsset("town");
    Settle();
    // The released instance has been destroyed during Settle, and the reference kept in last reads
    // as false.
    EXPECT_FALSE(last.instance);
    instantiator.InitializeAsset("town", Scenes::Current());
    // No frames run in between: with the template loaded, the result arrives within the call.
    EXPECT_TRUE(last.source);
    instantiator.ReleaseAfterInstantiate("town");
    // Releasing also drops the template from the loader when no separate instance was made.
    EXPECT_FALSE(loader.AssetExists("town"));
}

TEST_F(Content, TheRemoteDefaultsAreTheTextsUnderTheirLabel) {
    const auto defaults = Scenes::Current().Add<LoadManager>().GetRemoteConfigAddressables();
    Settle();
    // The label "config/" is cut from the key and the value is the text of the file. The farm's
    // story has another label and stays out.
    EXPECT_THAT(defaults.Result(), ElementsAre(testing::Pair("lives", "5")));
}

TEST(AssetLocationCache, LastsAWeekFromItsLastSaveAndSurvivesDamage) {
    // A new manager on a new object each time, so locations have to pass from one to the next
    // through the file. The explicit return type keeps the reference; plain deduction would try to
    // copy the component.
    const auto wake = []() -> auto& {
        return Scenes::Current().AddChild("Cache").Add<AssetLocationCacheManager>();
    };
    WriteFileAtomically(DataFolder::File(AssetLocationCacheManager::cacheFileName), "{broken");
    wake().CacheResourceLocation("farm", {"farm", "first"});
    wake().CacheResourceLocation("farm", {"farm", "second"});
    Clock::Advance(TimeSpan::FromDays(6.9));
    // A location that is already cached is not replaced by a later one for the same key.
    EXPECT_EQ(wake().TryGetCachedResourceLocation("farm").value().internalId, "first");
    // 6.9 + 0.2 = 7.1 days, just past the week. The successful read at 6.9 days did not extend it.
    Clock::Advance(TimeSpan::FromDays(0.2));
    EXPECT_FALSE(wake().TryGetCachedResourceLocation("farm"));
}

}  // namespace
}  // namespace Systems
