#pragma once

// The toolkit's small value types, as the board and the windows expect them.

#include <QColor>
#include <QObject>
#include <QPen>
#include <cstdint>
#include <functional>

using TObject = QObject;

// The plain notification: who it comes from, nothing else.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// A colour as 0x00BBGGRR, the layout stored settings use.
using TColor = std::uint32_t;

constexpr TColor RGB(int red, int green, int blue) {
    return TColor(red & 255) | (TColor(green & 255) << 8) | (TColor(blue & 255) << 16);
}

inline constexpr TColor clBlack = RGB(0, 0, 0);
inline constexpr TColor clWhite = RGB(255, 255, 255);
inline constexpr TColor clGray = RGB(128, 128, 128);
inline constexpr TColor clSilver = RGB(192, 192, 192);
inline constexpr TColor clRed = RGB(255, 0, 0);
inline constexpr TColor clGreen = RGB(0, 128, 0);

inline QColor ToQColor(TColor color) {
    return QColor(color & 255, (color >> 8) & 255, (color >> 16) & 255);
}

using TPen = QPen;

enum TThreadPriority { tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical };

using TCursor = Qt::CursorShape;
inline constexpr TCursor crDefault = Qt::ArrowCursor;
inline constexpr TCursor crDrag = Qt::DragMoveCursor;
inline constexpr TCursor crNoDrop = Qt::ForbiddenCursor;
inline constexpr TCursor crSizeNWSE = Qt::SizeFDiagCursor;
inline constexpr TCursor crSizeNS = Qt::SizeVerCursor;
inline constexpr TCursor crSizeWE = Qt::SizeHorCursor;

enum TDragMode { dmManual, dmAutomatic };
