#pragma once

#include "platform/Bitmap.h"

#include <QImage>
#include <array>
#include <functional>
#include <memory>

class QTimer;
class TImageList;
class TPieceImageCache;

// The board's piece images, cut from the host's piece set or the built-in one at the control's
// device pixel ratio; they are the squares' size when the board fits its control. The images
// of the last few sizes are kept, so that a size shown before is shown again at once.
class TPieceImages {
public:
    TPieceImages();
    ~TPieceImages();

    // What the images are cut for: the host's set (or none, for the built-in one), whether the
    // pieces follow the squares, the squares' size and the device pixel ratio. When a stand-in
    // may show and the squares' size changed by a step of a drag, the images kept for the
    // nearest size, scaled, stand in until the size has rested for a moment; then the exact
    // images are cut and OnExactImages is called.
    void Build(const TBitmap& customSet, bool fitToWidget, int squareSize, qreal ratio,
               bool mayStandIn = false);
    bool OutOfDate(const TBitmap& customSet, bool fitToWidget, int squareSize, qreal ratio) const;
    bool ShowsStandIn() const;
    // How long the size stays the same before the exact images replace a stand-in.
    void SetRestDelay(int milliseconds);

    int Size() const { return FSize; }
    const TImageList& List() const { return *Images; }
    int IndexOf(char piece) const;
    QImage MaskedImage(char piece) const;

    static bool IsValidPieceSet(const TBitmap* bitmap);
    static bool HasImage(const TBitmap* bitmap);

    std::function<void()> OnExactImages;

private:
    struct TRequest {
        TBitmap CustomSet;
        bool FitToWidget = false;
        int Size = 0;
        qreal Ratio = 1;
    };

    void ForgetImagesOfAnotherSource(const TBitmap& customSet, bool fitToWidget);
    void Cut(const TRequest& request);
    void CutWhenResting();
    bool IsAStepOfADrag(int size, qreal ratio) const;
    int SizeWanted(const TBitmap& customSet, bool fitToWidget, int squareSize) const;
    TBitmap BuiltInSetFor(int devicePixels, bool fitToWidget) const;

    TBitmap BuiltInSet;
    std::unique_ptr<TImageList> Images;
    std::unique_ptr<TPieceImageCache> Kept;
    std::unique_ptr<QTimer> RestTimer;
    TRequest Resting;
    qint64 KeptSource = -1;
    bool KeptFitToWidget = false;
    int FSize = 40;
    std::array<std::array<int, 6>, 2> Index{};
};
