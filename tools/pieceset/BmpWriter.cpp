/*
 * Builds a whole 8-bit Windows bitmap in memory, first the headers, then the palette, then the
 * pixel rows, and writes it to disk in one go. The three parts must be appended in that order and
 * at the sizes the headers announce, because the pixel offset and the file size are computed
 * beforehand.
 */
#include "BmpWriter.h"

#include <QByteArray>
#include <QSaveFile>

namespace {

constexpr int FileHeaderBytes = 14;
constexpr int InfoHeaderBytes = 40;
constexpr int PaletteEntries = 256;
constexpr int PaletteBytes = PaletteEntries * 4;
// 72 dots per 0.0254 m is 2834.6, rounded up.
constexpr quint32 PixelsPerMetreAt72Dpi = 2835;

// Low byte first, as the format requires on any machine: 0x0428 is stored as 28 04.
void AppendU16(QByteArray& bytes, quint16 value) {
    bytes.append(char(value & 0xff));
    bytes.append(char(value >> 8));
}

void AppendU32(QByteArray& bytes, quint32 value) {
    AppendU16(bytes, quint16(value & 0xffff));
    AppendU16(bytes, quint16(value >> 16));
}

// Rows take one byte per pixel, rounded up to a multiple of 4: width 5 gives 8, width 40 stays 40.
int PaddedRowBytes(int width) {
    return (width + 3) / 4 * 4;
}

void AppendHeaders(QByteArray& bytes, int width, int height) {
    const quint32 pixelBytes = quint32(PaddedRowBytes(width) * height);
    // 14 + 40 + 1024 = 1078 bytes come before the pixels.
    const quint32 pixelOffset = FileHeaderBytes + InfoHeaderBytes + PaletteBytes;
    bytes.append("BM");
    AppendU32(bytes, pixelOffset + pixelBytes);
    AppendU32(bytes, 0);
    AppendU32(bytes, pixelOffset);
    AppendU32(bytes, InfoHeaderBytes);
    AppendU32(bytes, quint32(width));
    AppendU32(bytes, quint32(height)); // positive: rows stored bottom-up
    AppendU16(bytes, 1);               // planes
    AppendU16(bytes, 8);               // bits per pixel
    AppendU32(bytes, 0);               // no compression
    AppendU32(bytes, pixelBytes);
    AppendU32(bytes, PixelsPerMetreAt72Dpi);
    AppendU32(bytes, PixelsPerMetreAt72Dpi);
    AppendU32(bytes, PaletteEntries); // colours used
    AppendU32(bytes, 0);              // all colours important
}

// Entries are stored as blue, green, red and a zero byte. Colours the image lacks are filled with
// black, since the header promises 256.
void AppendPalette(QByteArray& bytes, const QList<QRgb>& colours) {
    for (int i = 0; i < PaletteEntries; ++i) {
        const QRgb colour = i < colours.size() ? colours[i] : qRgb(0, 0, 0);
        bytes.append(char(qBlue(colour)));
        bytes.append(char(qGreen(colour)));
        bytes.append(char(qRed(colour)));
        bytes.append(char(0));
    }
}

void AppendPixels(QByteArray& bytes, const QImage& image) {
    const QByteArray padding(PaddedRowBytes(image.width()) - image.width(), char(0));
    for (int y = image.height() - 1; y >= 0; --y) {
        // Only width bytes are taken from each scan line; the file's own padding follows.
        bytes.append(reinterpret_cast<const char*>(image.constScanLine(y)), image.width());
        bytes.append(padding);
    }
}

} // namespace

bool WriteIndexedBmp(const QImage& image, const QString& fileName) {
    if (image.format() != QImage::Format_Indexed8 || image.colorCount() > PaletteEntries)
        return false;
    QByteArray bytes;
    AppendHeaders(bytes, image.width(), image.height());
    AppendPalette(bytes, image.colorTable());
    AppendPixels(bytes, image);
    // QSaveFile puts the data in place only at commit, so a failed write leaves an existing file
    // as it was.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}
