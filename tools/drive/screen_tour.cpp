#include "drive/screen_tour.h"

#include <map>
#include <set>

#include "core/panels/base_canvas.h"
#include "core/panels/base_panel.h"
#include "core/panels/ui_manager.h"
#include "core/record/player_data_state.h"
#include "core/scenes/scene_ids.h"
#include "drive/campaign.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/object/scenes.h"
#include "engine/ui/screen_items.h"
#include "level/state/game_manager.h"
#include "platform/content/addressables.h"

namespace Drive {
namespace {

constexpr float kSettleSeconds = 0.8f;  // A popup's punch, and its counters counting.
constexpr float kLongestLevel = 900;    // Game seconds, for a level left to run out.
constexpr const char* kPopupLayer = "Popups";
constexpr const char* kPageBar = "NavBar";

bool IsHiddenPopup(const Object& object) {
    if (object.IsActiveSelf()) return false;
    if (UIManager* manager = UIManager::Instance(); manager && manager->popupPanel.Get() == &object)
        return false;
    if ((object.Parent() && object.Parent()->name == kPopupLayer) || object.Get<BasePanel>()) return true;
    // The kit's frames stop the taps that are meant for what is behind them.
    return std::ranges::any_of(object.Children(), [](const Object* child) { return child->Get<Blocker>(); });
}

void CollectHiddenPopups(Object& object, std::vector<Ref<Object>>& found) {
    for (Object* child : object.Children()) {
        if (IsHiddenPopup(*child)) found.push_back(*child);
        CollectHiddenPopups(*child, found);
    }
}

// The words on screen that are not counts or times, which is what changes when a tutorial moves on.
std::set<std::string> Words(const Driver& driver) {
    std::set<std::string> words;
    for (const std::string& text : driver.Texts()) {
        if (!text.empty() && std::ranges::none_of(text, [](char c) { return c >= '0' && c <= '9'; }))
            words.insert(text);
    }
    return words;
}

class Tour {
public:
    Tour(Driver& driver, std::filesystem::path folder) : _driver(driver), _folder(std::move(folder)) {
        std::filesystem::create_directories(_folder);
        _driver.afterEachStep = [this] { Watch(); };
    }
    ~Tour() { _driver.afterEachStep = nullptr; }

    std::vector<TourShot> Run() {
        Shoot(Scenes::CurrentName());
        if (kMenuScene.IsCurrent()) ShootPages();
        ShootHiddenPopups();
        if (GameManager::Instance()) ShootPanelTemplates();
        _isWatching = true;
        if (GameManager::Instance()) {
            PlayOut();
        } else if (!kMenuScene.IsCurrent()) {
            _followsWords = true;
            PlayCampaign(_driver, Player().level + 1);
        }
        return std::move(_shots);
    }

private:
    void Shoot(const std::string& name) {
        _driver.Wait(kSettleSeconds);
        TakeShot(name);
    }

    void TakeShot(const std::string& name) {
        std::string file = ReplaceAll(name, "/", "-");
        if (const int seen = _names[file]++; seen > 0) file += fmt::format("-{}", seen + 1);
        _driver.Shot(_folder / (file + ".png"));
        _shots.push_back({file, Log::TakeFaults()});
    }

    void ShootPages() {
        std::vector<std::string> pages;
        for (const ScreenItem& control : _driver.TappableControls()) {
            const Object* parent = control.object->Parent();
            if (parent && parent->name == kPageBar) pages.push_back(control.object->name);
        }
        for (const std::string& page : pages) {
            _driver.Tap(page);
            Shoot("page-" + page);
        }
        if (!pages.empty()) _driver.Tap(pages[pages.size() / 2]);
    }

    void ShootHiddenPopups() {
        std::vector<Ref<Object>> popups;
        CollectHiddenPopups(Scenes::Current(), popups);
        for (const Ref<Object>& popup : popups) {
            if (popup) ShowHidden(*popup);
        }
    }

    // With any hidden parents, through the UI manager when it is one of its popups.
    void ShowHidden(Object& popup) {
        std::vector<Ref<Object>> opened;
        for (Object* at = &popup; at; at = at->Parent()) {
            if (!at->IsActiveSelf()) opened.push_back(*at);
        }
        UIManager* manager = UIManager::Instance();
        const bool isManaged = manager && popup.Parent()->name == kPopupLayer;
        for (auto at = opened.rbegin(); at != opened.rend(); ++at) {
            if (isManaged && at->Get() == &popup) {
                manager->GetPopup(popup);
            } else {
                (*at)->SetActive(true);
            }
        }
        const std::string name = popup.name;
        Shoot(name);
        if (isManaged && UIManager::Instance()) UIManager::Instance()->ExitPopUpView();
        for (const Ref<Object>& at : opened) {
            if (at) at->SetActive(false);
        }
        _driver.Wait(kSettleSeconds);
    }

    // The templates that hold a panel, in front of the level as the game opens them.
    void ShootPanelTemplates() {
        for (const std::string& address : Addressables::TemplateAddresses()) {
            const auto made = Addressables::Instantiate(address, BaseCanvas::Instance()->object);
            _driver.Until([&] { return !made.IsRunning(); }, address);
            const Ref<Object> panel = made.Succeeded() ? made.Result() : nullptr;
            if (!panel) continue;
            if (panel->GetInChildren<BasePanel>(Hidden::Include)) Shoot("template-" + address);
            if (panel) Destroy(panel.Get());
            _driver.Step();
        }
        Log::TakeFaults();  // A template built outside its feature's flow may miss what that flow sets.
    }

    // Runs the level out, and then wins it, through whatever comes between.
    void PlayOut() {
        const int level = Player().level;
        _driver.Until([] { return GameManager::state != GameState::Run; }, "the end of the time",
                      kLongestLevel);
        PlayCampaign(_driver, level + 1);
    }

    // Every panel the first time it is shown, and in a tutorial every new set of words, once they settle. The
    // game waits meanwhile, since this runs inside a step of whatever plays.
    void Watch() {
        if (!_isWatching || std::exchange(_isBusy, true)) return;
        std::vector<Ref<Object>> shown;
        for (const Ref<BasePanel>& panel : BasePanel::ActivePanels) {
            if (panel && panel->object.IsActive() && _seen.insert(panel->object.name).second) {
                shown.push_back(panel->object);
            }
        }
        const bool hasNewWords = _followsWords && !kMenuScene.IsCurrent() && !_driver.IsLoading() &&
                                 std::exchange(_words, Words(_driver)) != _words;
        if (!shown.empty() || hasNewWords) _driver.Wait(kSettleSeconds);
        for (const Ref<Object>& panel : shown) {
            if (panel && panel->IsActive() && !_driver.IsLoading()) {
                TakeShot(Scenes::CurrentName() + "-" + panel->name);
            }
        }
        if (hasNewWords && shown.empty() && Words(_driver) == _words)
            TakeShot(Scenes::CurrentName() + "-step");
        _isBusy = false;
    }

    Driver& _driver;
    std::filesystem::path _folder;
    std::vector<TourShot> _shots;
    std::map<std::string, int> _names;
    std::set<std::string> _seen;
    bool _isWatching = false;
    bool _isBusy = false;
    bool _followsWords = false;
    std::set<std::string> _words;
};

}  // namespace

std::vector<TourShot> TourScreens(Driver& driver, const std::filesystem::path& folder) {
    return Tour(driver, folder).Run();
}

}  // namespace Drive
