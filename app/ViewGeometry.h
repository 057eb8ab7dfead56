#pragma once

#include "AfxTypes.h"

// Where the image's top-left corner goes: centred on each axis on which it fits (an odd margin
// leaves the extra pixel on the right or at the bottom), else at the scroll position.
inline CPoint ImageDestination(CSize client, CSize image, CPoint scroll) {
    const int marginX = client.cx > image.cx ? client.cx - image.cx : 0;
    const int marginY = client.cy > image.cy ? client.cy - image.cy : 0;
    return {marginX / 2 - scroll.x, marginY / 2 - scroll.y};
}
