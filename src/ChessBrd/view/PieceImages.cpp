#include "ChessBrd/view/PieceImages.h"

#include "ChessBrd/view/PieceImageCache.h"
#include "ChessBrd/view/PieceRenderer.h"
#include "ChessBrd/view/PieceSheet.h"
#include "platform/ImageList.h"

#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

// A window's size changes many times a second while the user drags its edge; a pause longer
// than a few of those steps means the size is the one wanted.
constexpr int RestMilliseconds = 120;

// The built-in set is drawn at 40 pixels a square and, from the same drawings, at the device
// pixel ratios desktops use: 1.25, 1.5, 2 and 3.
constexpr std::array BuiltInCellSizes{40, 50, 60, 80, 120};

// The smallest drawing with at least `pixels` to a cell, so that a ratio between two is scaled
// down, never up; the largest above them all.
int BuiltInCellSizeFor(int pixels) {
    for (int size : BuiltInCellSizes)
        if (size >= pixels)
            return size;
    return BuiltInCellSizes.back();
}

// Large cells need fewer samples of each pixel to place the silhouette's edge, and drawing
// them stays quick enough for a window that is being resized.
int SupersamplingFor(int devicePixels) {
    return std::clamp(480 / devicePixels, 2, SheetSupersampling);
}

} // namespace

TPieceImages::TPieceImages()
    : Images(std::make_unique<TImageList>(40, 40)), Kept(std::make_unique<TPieceImageCache>()),
      RestTimer(std::make_unique<QTimer>()) {
    BuiltInSet.LoadFromResource("SETQUORIN40");
    RestTimer->setSingleShot(true);
    RestTimer->setInterval(RestMilliseconds);
    QObject::connect(RestTimer.get(), &QTimer::timeout, [this] { CutWhenResting(); });
}

TPieceImages::~TPieceImages() = default;

// Scaling the twelve images kept for a near size takes a small fraction of cutting them from a
// drawing, which is what lets a window's board follow a drag of its edge.
void TPieceImages::Build(const TBitmap& customSet, bool fitToWidget, int squareSize, qreal ratio,
                         bool mayStandIn) {
    ForgetImagesOfAnotherSource(customSet, fitToWidget);
    const bool aStep =
        mayStandIn && IsAStepOfADrag(SizeWanted(customSet, fitToWidget, squareSize), ratio);
    FSize = SizeWanted(customSet, fitToWidget, squareSize);
    RestTimer->stop();
    if (const TImageList* kept = Kept->Find(FSize, ratio)) {
        *Images = *kept;
        return;
    }
    const TRequest request{customSet, fitToWidget, FSize, ratio};
    const TImageList* nearest = aStep ? Kept->Nearest(qRound(FSize * ratio), ratio) : nullptr;
    if (!nearest) {
        Cut(request);
        return;
    }
    *Images = nearest->Scaled(FSize, FSize, ratio);
    Resting = request;
    RestTimer->start();
}

// A drag of a window's edge changes the squares by a few pixels at a time; a jump, such as
// maximising, or a new ratio is worth the wait for the exact images.
bool TPieceImages::IsAStepOfADrag(int size, qreal ratio) const {
    return Images->PixelRatio() == ratio && 4 * std::abs(size - FSize) <= size;
}

bool TPieceImages::ShowsStandIn() const {
    return RestTimer->isActive();
}

void TPieceImages::SetRestDelay(int milliseconds) {
    RestTimer->setInterval(milliseconds);
}

// Images cut from one set, for pieces that follow the squares or not, are no use for another.
void TPieceImages::ForgetImagesOfAnotherSource(const TBitmap& customSet, bool fitToWidget) {
    const qint64 source = IsValidPieceSet(&customSet) ? customSet.Image().cacheKey() : 0;
    if (source == KeptSource && fitToWidget == KeptFitToWidget)
        return;
    Kept->Clear();
    KeptSource = source;
    KeptFitToWidget = fitToWidget;
}

void TPieceImages::CutWhenResting() {
    Cut(Resting);
    if (OnExactImages)
        OnExactImages();
}

// The sheet drawn for exactly the device size is used as it is. Otherwise pieces that follow
// the squares are drawn from their shapes at that size, so that they are as sharp as the
// sheets at any size; pieces of the set's own size take the next larger sheet, scaled down.
TBitmap TPieceImages::BuiltInSetFor(int devicePixels, bool fitToWidget) const {
    const int edge = BuiltInSet.Height() / 4;
    const int cellSize = BuiltInCellSizeFor(devicePixels);
    if (fitToWidget && cellSize != devicePixels)
        return TBitmap(DrawPieceSheet(devicePixels, SupersamplingFor(devicePixels)));
    TBitmap sheet;
    if (cellSize == edge || !sheet.LoadFromResource(QString("SETQUORIN%1").arg(cellSize)))
        return BuiltInSet;
    return sheet;
}

// The set is a grid of six columns (pawn, knight, bishop, rook, queen, king) by four rows:
// White pictures, their masks, Black pictures, their masks. The images are kept at the
// control's device pixel ratio, scaled smoothly from the set's cells when these are not that
// size.
void TPieceImages::Cut(const TRequest& request) {
    const bool custom = IsValidPieceSet(&request.CustomSet);
    const TBitmap source =
        custom ? request.CustomSet
               : BuiltInSetFor(qRound(request.Size * request.Ratio), request.FitToWidget);
    Images->SetSize(request.Size, request.Size, request.Ratio);
    const int edge = source.Height() / 4;
    const QRect cell(0, 0, edge, edge);
    TBitmap picture(edge, edge);
    TBitmap mask(edge, edge);
    for (int color = 0; color < 2; ++color)
        for (int piece = 0; piece < 6; ++piece) {
            picture.CopyRect(cell, source, cell.translated(piece * edge, 2 * color * edge));
            mask.CopyRect(cell, source, cell.translated(piece * edge, (2 * color + 1) * edge));
            Index[color][piece] = Images->Add(picture.Image(), mask.Image());
        }
    Kept->Keep(*Images);
}

// The pieces are cut again for a screen of another device pixel ratio, and for squares of
// another size when they follow the squares.
bool TPieceImages::OutOfDate(const TBitmap& customSet, bool fitToWidget, int squareSize,
                             qreal ratio) const {
    return Images->PixelRatio() != ratio || FSize != SizeWanted(customSet, fitToWidget, squareSize);
}

int TPieceImages::SizeWanted(const TBitmap& customSet, bool fitToWidget, int squareSize) const {
    if (fitToWidget)
        return squareSize;
    return (IsValidPieceSet(&customSet) ? customSet : BuiltInSet).Height() / 4;
}

bool TPieceImages::HasImage(const TBitmap* bitmap) {
    return bitmap && bitmap->Width() > 0 && bitmap->Height() > 0;
}

bool TPieceImages::IsValidPieceSet(const TBitmap* bitmap) {
    return HasImage(bitmap) && 2 * bitmap->Width() == 3 * bitmap->Height();
}

int TPieceImages::IndexOf(char piece) const {
    constexpr std::string_view letters = "PNBRQKpnbrqk";
    const std::size_t k = letters.find(piece);
    if (k == std::string_view::npos)
        return -1;
    return Index[k / 6][k % 6];
}

QImage TPieceImages::MaskedImage(char piece) const {
    return Images->MaskedImage(IndexOf(piece));
}
