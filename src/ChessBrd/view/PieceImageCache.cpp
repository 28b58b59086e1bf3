/*
 * Holds a few image sets ordered by use: Find moves its hit to the front, Keep inserts there and
 * drops from the back. The returned pointers lead into the vector, so they hold only until its
 * next change.
 */
#include "ChessBrd/view/PieceImageCache.h"

#include <algorithm>
#include <cstdlib>

namespace {

// In device pixels: a width of 50 at ratio 1.5 counts as 75.
int Distance(const TImageList& images, int devicePixels) {
    return std::abs(qRound(images.Width() * images.PixelRatio()) - devicePixels);
}

} // namespace

const TImageList* TPieceImageCache::Find(int size, qreal ratio) {
    const auto found = std::find_if(Entries.begin(), Entries.end(), [&](const TImageList& images) {
        return images.Width() == size && images.PixelRatio() == ratio;
    });
    if (found == Entries.end())
        return nullptr;
    std::rotate(Entries.begin(), found, found + 1);
    return &Entries.front();
}

// Leaves the order of use alone; on a tie the more recently used images win.
const TImageList* TPieceImageCache::Nearest(int devicePixels, qreal ratio) const {
    const TImageList* nearest = nullptr;
    for (const TImageList& images : Entries)
        if (images.PixelRatio() == ratio &&
            (!nearest || Distance(images, devicePixels) < Distance(*nearest, devicePixels)))
            nearest = &images;
    return nearest;
}

void TPieceImageCache::Keep(const TImageList& images) {
    Entries.insert(Entries.begin(), images);
    if (Entries.size() > SizesKept)
        Entries.pop_back();
}
