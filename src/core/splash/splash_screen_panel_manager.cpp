/*
 * Collects the checks' requests, then shows the wanted panels in turn. Each closing panel raises
 * OnPanelClosed, which brings up the next. When none is left, OnPanelsConsumed is raised.
 */
#include "core/splash/splash_screen_panel_manager.h"

#include <algorithm>

#include "core/splash/splash_screen_panels.h"

namespace Systems {

void SplashScreenPanelManager::OnPanelChecked() {
    // The equality holds for a single report, so the queue is built once.
    if (++_panelCheckCount == splashPanelDict.size()) AddPanelsToQueue();
}

bool SplashScreenPanelManager::IsShowingPanel() const {
    return std::ranges::any_of(splashPanelDict,
                               [](const auto& entry) { return entry.second->object.IsActive(); });
}

void SplashScreenPanelManager::Awake() {
    SplashScreenPanel::OnPanelClosed.Subscribe(*this, &SplashScreenPanelManager::ShowNextPanel);
}

void SplashScreenPanelManager::AddPanelsToQueue() {
    for (const SplashScreenPanelType type : orderedPanelList) {
        if (_activePanels.contains(type)) _panelQueue.push_back(splashPanelDict.at(type));
    }
    ShowNextPanel();
}

void SplashScreenPanelManager::ShowNextPanel() {
    // This also covers the case where no panel was requested.
    if (_panelQueue.empty()) return OnPanelsConsumed();
    const Ref<SplashScreenPanel> panel = _panelQueue.front();
    _panelQueue.pop_front();
    panel->Activate();
}

}  // namespace Systems
