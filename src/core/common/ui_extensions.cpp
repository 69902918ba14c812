/*
 * Sizes images to their sprites and works out where a scroll view or column must stand to show a
 * given spot; the gliding variants compute their target first and then share one easing routine.
 */
#include "core/common/ui_extensions.h"

namespace Systems {

void ImageExtensions::FitSprite(Image& image, Sprite sprite) {
    const Vec2 box = image.object.Size();
    // Taking the longer side as a square keeps repeated calls stable: a 200 by 100 image given a
    // 50 by 100 sprite becomes 100 by 200, and the next call again starts from 200.
    FitSprite(image, sprite, Vec2(std::max(box.x, box.y)));
}

void ImageExtensions::FitSprite(Image& image, Sprite sprite, Vec2 size) {
    image.sprite = sprite;
    // Without a sprite the image keeps its size.
    if (!sprite) return;
    const Vec2 natural = sprite.Size();
    image.object.SetSize(size * natural / std::max(natural.x, natural.y));
}

void ImageExtensions::SetAlpha(Image& image, float alpha) {
    image.color.a = Clamp01(alpha);
}

namespace ScrollRectExtensions {

float CalculateFocusedScrollPosition(const ScrollView& scroll, Vec2 focusPoint) {
    const int axis = static_cast<int>(scroll.axis);
    const float scale = scroll.content->LocalScale()[axis];
    const float viewport = scroll.object.Size()[axis];
    const float range = scroll.content->Size()[axis] * scale - viewport;
    // Half the viewport is taken off to centre the point: with content 1000, viewport 200 and
    // scale 1, point 500 gives 400 / 800 = 0.5. Content that fits has no range to divide by, so
    // the position stays.
    return range > 0 ? Clamp01((focusPoint[axis] * scale - viewport / 2) / range)
                     : scroll.NormalizedPosition();
}

float CalculateFocusedScrollPosition(ScrollView& scroll, const Object& item) {
    return scroll.PositionOf(item);
}

void FocusAtPoint(ScrollView& scroll, Vec2 focusPoint) {
    scroll.SetNormalizedPosition(CalculateFocusedScrollPosition(scroll, focusPoint));
}

void FocusOnItem(ScrollView& scroll, const Object& item) {
    scroll.FocusOn(item);
}

Routine LerpToScrollPositionCoroutine(ScrollView& scroll, float target, float speed) {
    const float start = scroll.NormalizedPosition();
    // Unscaled time keeps the glide moving while the game's time is stopped. The speed must be
    // above zero or the loop never ends.
    for (float t = 0; (t += speed * Time::UnscaledDeltaTime()) < 1;) {
        // Fast at first, then slowing: at t = 0.5 three quarters of the way is done.
        scroll.SetNormalizedPosition(Lerp(start, target, 1 - (1 - t) * (1 - t)));
        co_await NextFrame();
    }
    // The loop stops short of the end, so this lands exactly on the target.
    scroll.SetNormalizedPosition(target);
}

Routine FocusAtPointCoroutine(ScrollView& scroll, Vec2 focusPoint, float speed) {
    return LerpToScrollPositionCoroutine(scroll, CalculateFocusedScrollPosition(scroll, focusPoint), speed);
}

Routine FocusOnItemCoroutine(ScrollView& scroll, const Object& item, float speed) {
    return LerpToScrollPositionCoroutine(scroll, CalculateFocusedScrollPosition(scroll, item), speed);
}

}  // namespace ScrollRectExtensions

float VerticalLayoutGroupExtensions::GetItemPosition(const Column& layout, int index) {
    // Needs at least one child, whatever the index. With padding 10, height 100 and spacing 20,
    // index 2 gives 10 + 240 + 50 = 300.
    const float height = layout.object.Children().at(0)->Size().y;
    return layout.GetLine().padding.top + (height + layout.GetLine().spacing) * index + height / 2;
}

}  // namespace Systems
