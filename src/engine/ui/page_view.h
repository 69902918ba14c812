// Full-size pages side by side that the player swipes through. It always comes to rest on one.
#pragma once

#include "engine/ui/scroll_view.h"

namespace Engine {

class PageView final : public ScrollView {
public:
    explicit PageView(int startingPage = 0);

    // Raised on a page view's first frame.
    static inline Event<> OnSetupCompleted;
    // With the new page and the one before, once the view is within a tenth of its width of the new one.
    Event<int, int> onPageCentred;

    Object& AddPage(std::string name);
    int PageCount() const { return content->Children().size(); }
    int StartingPage() const { return _startingPage; }
    int CentredPage() const;  // The one nearest to the middle right now.
    void GoToPage(int page);

    void Start() override { OnSetupCompleted(); }
    void LateUpdate() override;

    bool InterceptPress() override { return false; }
    void OnEndDrag(const Touch& touch) override;
    bool OnWheel(Vec2) override { return false; }

    Component* CloneOnto(Object& copy) const override { return &copy.Add<PageView>(*this); }

private:
    void Measure() override;

    int _startingPage;
    int _targetPage;
    int _reportedPage;
};

}  // namespace Engine
