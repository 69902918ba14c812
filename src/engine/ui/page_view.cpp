/*
 * Lays pages side by side by anchors and moves between them by flicks, slow drags or calls.
 * GoToPage sets the target and starts the glide, and LateUpdate raises the event once the view is
 * near that target. The reported page trails the target until then.
 */
#include "engine/ui/page_view.h"

namespace Engine {
namespace {

constexpr float kFlickSpeed = 500;
constexpr float kCentredWithin = 0.1f;

}  // namespace

PageView::PageView(int startingPage)
    : ScrollView(Axis::Horizontal),
      _startingPage(startingPage),
      _targetPage(startingPage),
      _reportedPage(startingPage) {}

// All is done by anchors, so the pages follow any change of the view's size.
Object& PageView::AddPage(std::string name) {
    Object& added = content->AddChild(std::move(name));
    const float count = PageCount();
    // The content is as many views wide as there are pages. A new page changes every page's
    // fraction, so all are anchored again.
    content->SetAnchors({0, 0}, {count, 1});
    for (float index = 0; Object * page : content->Children()) {
        page->SetAnchors({index / count, 0}, {(index + 1) / count, 1});
        ++index;
    }
    Measure();
    return added;
}

int PageView::CentredPage() const {
    // With nothing to scroll, the position says nothing about the page.
    if (_motion.range <= 0) return _targetPage;
    return RoundToInt(NormalizedPosition() * (PageCount() - 1));
}

void PageView::GoToPage(int page) {
    // Taking the minimum first makes an empty view give 0, not -1.
    _targetPage = std::max(0, std::min(page, PageCount() - 1));
    _motion.GlideTo(_targetPage * _motion.viewSize);
}

void PageView::LateUpdate() {
    ScrollView::LateUpdate();
    if (_motion.IsHeld() || _targetPage == _reportedPage) return;
    const float distance = std::abs(_motion.offset - _targetPage * _motion.viewSize);
    if (distance > kCentredWithin * _motion.viewSize) return;
    // The reported page is updated before the handlers run, so one that calls GoToPage starts from
    // the new state.
    onPageCentred(_targetPage, std::exchange(_reportedPage, _targetPage));
}

void PageView::OnEndDrag(const Touch& touch) {
    ScrollView::OnEndDrag(touch);
    const float velocity = _motion.Velocity();
    if (std::abs(velocity) < kFlickSpeed) return GoToPage(CentredPage());
    const float pages = _motion.offset / _motion.viewSize;
    // At 1.3 pages a forward flick goes to 2 and a backward one to 1. GoToPage clamps the result
    // at the ends.
    GoToPage(velocity > 0 ? std::floor(pages) + 1 : std::ceil(pages) - 1);
}

void PageView::Measure() {
    const float oldRange = _motion.range;
    ScrollView::Measure();
    // Page offsets scale with the view, so a new range puts the target page back in place. An
    // unchanged range leaves a running glide alone.
    if (_motion.range != oldRange) JumpTo(_targetPage * _motion.viewSize);
}

}  // namespace Engine
