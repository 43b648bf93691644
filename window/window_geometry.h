#pragma once

#include <vector>

class Window;

// A width and a height, in whatever unit the caller works in.
struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// A rectangle by its top-left corner and its size, in whatever integer unit
// the caller works in (twips, pixels); it covers left <= x < left + width.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

// The margin a window keeps right of and below its controls, in twips.
inline constexpr int kClientMarginTwips = 120;

// The least client area, in twips, that holds every control placed on the
// window itself (frames whether shown or not, where they are now) with the
// margin right and below.
Size ClientSize(const Window& window);

// The client area of a window whose designed outer size is `outer` inside a
// frame that takes `frame` of it (both borders together, and the title bar):
// the outer size less the frame, never smaller than `least`. One unit for all three.
Size ClientSizeInFrame(Size outer, Size frame, Size least);

// Where a window whose outer rectangle (frame included) is `window` must go to
// lie whole on one of `workAreas`: unchanged when it already lies whole on one
// (or there are none); else moved onto the area nearest to its centre (the
// distance from its centre to the area, 0 inside; the first of equally near
// areas), as little as it takes. A window larger than that area keeps its
// top-left corner, and so its title bar, on it. The size never changes.
Rect PlaceOnWorkAreas(const Rect& window, const std::vector<Rect>& workAreas);
