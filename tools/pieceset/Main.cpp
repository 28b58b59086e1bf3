// Draws Kortalo's built-in piece set and the program's pictures into the resources folder.

#include "BmpWriter.h"
#include "Emblem.h"
#include "Logo.h"
#include "PieceSheet.h"
#include "Preview.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <cstdio>

namespace {

bool Fail(const QString& message) {
    std::fprintf(stderr, "pieceset-generator: %s\n", qPrintable(message));
    return false;
}

bool WritePieceSet(const QDir& resources, const QString& previewFile) {
    const QString sheetFile = resources.filePath("SETQUORIN40.bmp");
    if (!WriteIndexedBmp(BuildPieceSheet(), sheetFile))
        return Fail("cannot write " + sheetFile);
    if (previewFile.isEmpty())
        return true;
    // The preview reads the written file back, so it shows exactly what the game will load.
    const QImage written(sheetFile);
    if (written.isNull())
        return Fail("cannot read back " + sheetFile);
    if (!RenderPreview(written).save(previewFile))
        return Fail("cannot write " + previewFile);
    return true;
}

bool WriteText(const QString& text, const QString& fileName) {
    QFile file(fileName);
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
    if (!pictures.mkpath("icons"))
        return Fail("cannot make " + pictures.filePath("icons"));
    bool written = WriteImage(RenderLogo(), pictures.filePath("logo.png")) &&
                   WriteText(EmblemSvg(), pictures.filePath("kortalo.svg"));
    for (int pixels : {16, 32, 48, 64, 128, 256})
        written =
            written && WriteImage(RenderEmblem(pixels),
                                  pictures.filePath(QString("icons/kortalo-%1.png").arg(pixels)));
    return written;
}

} // namespace

int main(int argc, char** argv) {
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
    if (parser.positionalArguments().size() != 1)
        parser.showHelp(2);

    const QDir resources(parser.positionalArguments().constFirst());
    const bool written = resources.exists() ? WritePieceSet(resources, parser.value(preview)) &&
                                                  WritePictures(resources)
                                            : Fail("no folder " + resources.path());
    return written ? 0 : 1;
}
