// Rows of tabs. A Tabber has a page for each tab; a SinglePageTabber refreshes one page with the tab's index.
#pragma once

#include <utility>
#include <vector>

#include "core/common/systems.h"
#include "engine/text/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Systems {

class ITabberPage {
public:
    virtual void Setup() = 0;
    virtual bool OnPageActivated(int pageIndex) = 0;  // False refuses the tab.

protected:
    ~ITabberPage() = default;
};

class TabPage : public Component, public ITabberPage {};

struct TabButtonContainer {
    Ref<Text> text;
    Ref<Button> button;
    Ref<Image> image;
};

class Tabber : public Component {
public:
    std::vector<std::pair<TabButtonContainer, Ref<TabPage>>> buttonToPanels;
    std::vector<Sprite> defaultSprites;  // One for each tab.
    std::vector<Sprite> selectedSprites;
    Ref<TabPage> initialPage;

    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    // False when the page refuses; the one that was showing stays.
    bool SetActivePage(int index);
    bool SetActiveInitialPage() { return SetActivePage(_initialPageIndex); }

private:
    void ShowSelected(int index);

    int _currPanelIndex = -1;
    int _initialPageIndex = 0;
    bool _isInitialized = false;
};

class SinglePageTabber : public Component {
public:
    Ref<Object> tabPage;  // It carries an ITabberPage.
    std::vector<TabButtonContainer> buttonContainers;
    Sprite defaultSprite;
    Sprite selectedSprite;
    TextStyle matDefaultText;
    TextStyle matSelectedText;
    int currPanelIndex = 0;  // Kept from one opening to the next.

    void Initialize() { _isInitialized = true; }
    bool IsInitialized() const { return _isInitialized; }

    bool OnOpened();
    bool Refresh(int index);

private:
    bool _isInitialized = false;
};

}  // namespace Systems
