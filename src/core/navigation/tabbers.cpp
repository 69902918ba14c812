/*
 * Switches tabs in two ways: a Tabber shows one page object per tab, while a SinglePageTabber
 * passes the tab's index to a single page. Both ask the page first and change the look of the tabs
 * only when it accepts, so a refusal leaves the selection as it was. Initialize must come before a
 * page can be chosen; until then the calls log a message and return false.
 */
#include "core/navigation/tabbers.h"

#include "core/common/collections.h"
#include "core/panels/ui_manager.h"
#include "engine/base/log.h"

namespace Systems {
namespace {

bool Check(bool holds, std::string_view complaint) {
    if (!holds) Log::Write(Log::Level::Info, complaint);
    return holds;
}

bool CheckInitialized(bool isInitialized) {
    return Check(isInitialized, "You forgot to Initialize the tabber!");
}

void SetUpButton(Button& button, Component& tabber, std::function<void()> choose) {
    // OnOpened comes through here at each opening, so without the clearing a tap would run several
    // handlers. It also drops feedback that a panel subscribed earlier, which is why the handler
    // gives its own.
    button.onClick.Clear();
    button.onClick.Subscribe(tabber, [choose] {
        choose();
        UIManager::ClickFeedback();
    });
    button.SetInteractable(true);
}

}  // namespace

void Tabber::Initialize() {
    for (int i = 0; i < std::ssize(buttonToPanels); ++i) {
        const auto& [tab, page] = buttonToPanels[i];
        if (page.Get() == initialPage.Get()) _initialPageIndex = i;
        page->Setup();
        SetUpButton(*tab.button, *this, [this, i] { SetActivePage(i); });
        page->object.SetActive(false);
    }
    // Set before the initial page is chosen, because SetActivePage refuses until then. If
    // initialPage matches no entry, the index stays 0 and the first tab opens.
    _isInitialized = true;
    SetActiveInitialPage();
}

bool Tabber::SetActivePage(int index) {
    if (!CheckInitialized(_isInitialized)) return false;
    if (!Check(HasIndex(buttonToPanels, index), "Specified index is larger than page count")) return false;

    TabPage& page = *buttonToPanels[index].second;
    // The page is already active when it is asked. ShowSelected has not run yet, so a refusal
    // needs only this page hidden again.
    page.object.SetActive(true);
    if (!page.OnPageActivated(index)) {
        page.object.SetActive(false);
        return false;
    }
    ShowSelected(index);
    _currPanelIndex = index;
    return true;
}

void Tabber::ShowSelected(int index) {
    for (int i = 0; i < std::ssize(buttonToPanels); ++i) {
        buttonToPanels[i].first.image->sprite = (i == index ? selectedSprites : defaultSprites).at(i);
    }
    buttonToPanels[index].first.button->SetInteractable(false);
    // The index still names the previous tab here, or -1 before the first choice. Going from tab 0
    // to tab 2 makes button 0 tappable again and hides page 0.
    if (_currPanelIndex < 0) return;
    const auto& [tabBefore, pageBefore] = buttonToPanels[_currPanelIndex];
    tabBefore.button->SetInteractable(true);
    if (_currPanelIndex != index) pageBefore->object.SetActive(false);
}

bool SinglePageTabber::OnOpened() {
    if (!Refresh(currPanelIndex)) return false;
    for (int i = 0; i < std::ssize(buttonContainers); ++i) {
        SetUpButton(*buttonContainers[i].button, *this, [this, i] { Refresh(i); });
    }
    return true;
}

bool SinglePageTabber::Refresh(int index) {
    if (!CheckInitialized(_isInitialized)) return false;
    ITabberPage* page = tabPage->Get<ITabberPage>();
    // The page refreshes itself before the tabs change, and a refusal keeps currPanelIndex for the
    // next opening.
    if (!page || !page->OnPageActivated(index)) return false;

    const bool isTab =
        Check(HasIndex(buttonContainers, index), "Button Index is greater than buttons list count");
    for (int i = 0; i < std::ssize(buttonContainers); ++i) {
        const TabButtonContainer& tab = buttonContainers[i];
        tab.text->SetStyle(i == index ? matSelectedText : matDefaultText);
        tab.image->sprite = i == index ? selectedSprite : defaultSprite;
        if (isTab) tab.button->SetInteractable(i != index);
    }
    currPanelIndex = index;
    return true;
}

}  // namespace Systems
