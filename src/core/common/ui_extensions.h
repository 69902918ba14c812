// Small helpers on images, scroll views and columns.
#pragma once

#include "core/common/systems.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_view.h"

namespace Systems {

namespace ImageExtensions {

// Shows the sprite in its own shape, its longer side as long as the box's: the image's present box, or this
// one.
void FitSprite(Image& image, Sprite sprite);
void FitSprite(Image& image, Sprite sprite, Vec2 size);
void SetAlpha(Image& image, float alpha);

}  // namespace ImageExtensions

// Bringing something to the middle of a scroll view. A point is measured from the content's lower left
// corner.
namespace ScrollRectExtensions {

float CalculateFocusedScrollPosition(const ScrollView& scroll, Vec2 focusPoint);
float CalculateFocusedScrollPosition(ScrollView& scroll, const Object& item);
void FocusAtPoint(ScrollView& scroll, Vec2 focusPoint);
void FocusOnItem(ScrollView& scroll, const Object& item);

// These glide there in 1 / speed seconds.
Routine LerpToScrollPositionCoroutine(ScrollView& scroll, float target, float speed);
Routine FocusAtPointCoroutine(ScrollView& scroll, Vec2 focusPoint, float speed);
Routine FocusOnItemCoroutine(ScrollView& scroll, const Object& item, float speed);

}  // namespace ScrollRectExtensions

namespace VerticalLayoutGroupExtensions {

// How far below the column's top the middle of a member lies, if all are as tall as the first.
float GetItemPosition(const Column& layout, int index);

}  // namespace VerticalLayoutGroupExtensions
}  // namespace Systems
