#pragma once

#include "platform/Bitmap.h"

#include <QImage>
#include <array>
#include <memory>

class TImageList;

// The board's piece images, cut from the host's piece set or the built-in one at the control's
// device pixel ratio; they are the squares' size when the board fits its control.
class TPieceImages {
public:
    TPieceImages();
    ~TPieceImages();

    // What the images are cut for: the host's set (or none, for the built-in one), whether the
    // pieces follow the squares, the squares' size and the device pixel ratio.
    void Build(const TBitmap& customSet, bool fitToWidget, int squareSize, qreal ratio);
    bool OutOfDate(const TBitmap& customSet, bool fitToWidget, int squareSize, qreal ratio) const;

    int Size() const { return FSize; }
    const TImageList& List() const { return *Images; }
    int IndexOf(char piece) const;
    QImage MaskedImage(char piece) const;

    static bool IsValidPieceSet(const TBitmap* bitmap);
    static bool HasImage(const TBitmap* bitmap);

private:
    int SizeWanted(const TBitmap& customSet, bool fitToWidget, int squareSize) const;
    TBitmap BuiltInSetFor(int devicePixels, bool fitToWidget) const;

    TBitmap BuiltInSet;
    std::unique_ptr<TImageList> Images;
    int FSize = 40;
    std::array<std::array<int, 6>, 2> Index{};
};
