#pragma once

#include "platform/ImageList.h"

#include <QtGlobal>
#include <vector>

// The piece images cut for the sizes a board has shown lately, so that going back to one of
// them, as a window does between its normal and maximised size, shows its pieces at once.
class TPieceImageCache {
public:
    // The images of that size at that device pixel ratio, or null when none are kept; found
    // images count as the most recently used.
    const TImageList* Find(int size, qreal ratio);
    // The kept images at that ratio whose cells are nearest to `devicePixels`, or null when
    // none are kept at that ratio.
    const TImageList* Nearest(int devicePixels, qreal ratio) const;
    // Keeps the images, letting go of the least recently used beyond the sizes kept.
    void Keep(const TImageList& images);
    void Clear() { Entries.clear(); }

    // Enough for a window's normal and maximised sizes and one more.
    static constexpr std::size_t SizesKept = 3;

private:
    std::vector<TImageList> Entries; // the most recently used first
};
