// Shows the splash panels that the checks have asked for, one at a time, once every check has reported.
#pragma once

#include <deque>
#include <map>
#include <set>
#include <vector>

#include "core/common/singleton.h"

namespace Systems {

class SplashScreenPanel;

enum class SplashScreenPanelType { None, VersionUpdate, Consent };

class SplashScreenPanelManager : public MonoSingleton<SplashScreenPanelManager> {
public:
    static inline Event<> OnPanelsConsumed;

    std::map<SplashScreenPanelType, Ref<SplashScreenPanel>> splashPanelDict;  // One check for each.
    std::vector<SplashScreenPanelType> orderedPanelList;

    void RequestPanel(SplashScreenPanelType type) { _activePanels.insert(type); }
    void OnPanelChecked();
    bool IsShowingPanel() const;

    void Awake() override;

private:
    void AddPanelsToQueue();
    void ShowNextPanel();

    size_t _panelCheckCount = 0;
    std::set<SplashScreenPanelType> _activePanels;
    std::deque<Ref<SplashScreenPanel>> _panelQueue;
};

}  // namespace Systems
