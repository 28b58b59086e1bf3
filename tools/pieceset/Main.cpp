// Draws Kortalo's built-in piece set and the program's pictures into the resources folder.

#include "BmpWriter.h"
#include "ChessBrd/view/PieceRenderer.h"
#include "Emblem.h"
#include "IndexedSheet.h"
#include "Logo.h"
#include "Preview.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

// The result is false in every case, so a caller can report and fail in one expression, as in
// "return Fail(...)" or "saved || Fail(...)".
bool Fail(const QString& message) {
    std::fprintf(stderr, "pieceset-generator: %s\n", qPrintable(message));
    return false;
}

// The set at ratio 1 and the sharper sets of the same drawings for the ratios desktops use
// (1.25, 1.5, 2 and 3), each named after its cell size.
constexpr int SheetCellSizes[] = {CellPixels, 50, 60, 80, 120};

// Writing and reading back both take the name from here, so they meet at the same file; 50 gives
// SETQUORIN50.bmp.
QString SheetFile(const QDir& resources, int cellPixels) {
    return resources.filePath(QString("SETQUORIN%1.bmp").arg(cellPixels));
}

// Stops at the first sheet that cannot be written; the sheets before it stay on disk.
bool WritePieceSheets(const QDir& resources) {
    for (int cellPixels : SheetCellSizes)
        if (!WriteIndexedBmp(BuildPieceSheet(cellPixels), SheetFile(resources, cellPixels)))
            return Fail("cannot write " + SheetFile(resources, cellPixels));
    return true;
}

// The preview reads the written file back, so it shows exactly what the game will load.
bool WritePreview(const QDir& resources, const QString& previewFile) {
    // The sheets must be written before this runs. QImage reports a missing or undecodable file as
    // a null image, not as an error.
    const QImage written(SheetFile(resources, CellPixels));
    if (written.isNull())
        return Fail("cannot read back " + SheetFile(resources, CellPixels));
    if (!RenderPreview(written).save(previewFile))
        return Fail("cannot write " + previewFile);
    return true;
}

// The && keeps the order: no preview is tried unless every sheet was written. An empty name means
// that no preview was asked for, which counts as success.
bool WritePieceSet(const QDir& resources, const QString& previewFile) {
    return WritePieceSheets(resources) &&
           (previewFile.isEmpty() || WritePreview(resources, previewFile));
}

bool WriteText(const QString& text, const QString& fileName) {
    QFile file(fileName);
    // The count is compared in UTF-8 bytes, not characters, so a partial write is also a failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(text.toUtf8()) != text.toUtf8().size())
        return Fail("cannot write " + fileName);
    return true;
}

bool WriteImage(const QImage& image, const QString& fileName) {
    return image.save(fileName) || Fail("cannot write " + fileName);
}

bool WritePictures(const QDir& resources) {
    const QDir pictures(resources.filePath("app"));
    // mkpath also makes the missing parent "app" and succeeds when the folders already exist.
    if (!pictures.mkpath("icons"))
        return Fail("cannot make " + pictures.filePath("icons"));
    // The name's @2x tells the toolkit that the second logo has two pixels to a pixel.
    bool written = WriteImage(RenderLogo(1), pictures.filePath("logo.png")) &&
                   WriteImage(RenderLogo(2), pictures.filePath("logo@2x.png")) &&
                   WriteText(EmblemSvg(), pictures.filePath("kortalo.svg"));
    // After a failure the && skips the drawing and saving of the remaining sizes, so one message
    // is printed.
    for (int pixels : {16, 32, 48, 64, 128, 256})
        written =
            written && WriteImage(RenderEmblem(pixels),
                                  pictures.filePath(QString("icons/kortalo-%1.png").arg(pixels)));
    return written;
}

} // namespace

int main(int argc, char** argv) {
    // Qt reads this variable while the application object is built, so it must be set before that.
    // With "offscreen" no display is needed; a platform chosen by the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription("Draws the built-in piece set and the program's pictures.");
    parser.addHelpOption();
    parser.addPositionalArgument("resources", "The repository's resources folder.");
    const QCommandLineOption preview("preview", "Also write a preview of the pieces to <png>.",
                                     "png");
    parser.addOption(preview);
    parser.process(application);
    // showHelp ends the program with code 2, so below this point there is exactly one argument.
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QDir resources(parser.positionalArguments().constFirst());
    // The resources folder must already exist; only the folders below it are made. The pictures
    // are drawn only after the piece set succeeds.
    const bool written = resources.exists() ? WritePieceSet(resources, parser.value(preview)) &&
                                                  WritePictures(resources)
                                            : Fail("no folder " + resources.path());
    return written ? 0 : 1;
}
