// vero-programmsymbol SVG OUTDIR NAME: renders the program icon into
// OUTDIR/SIZExSIZE/NAME.png for the sizes of the desktop's icon theme.
#include <QGuiApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Renders one SVG into square PNG icons at six sizes under OUTDIR/SIZExSIZE/apps. The platform is
// set before the application object exists, then the arguments are checked and the SVG is loaded
// once. Each size gets a fresh transparent image painted by that same renderer.
int main(int argc, char* argv[])
{
    // Offscreen is set only when unset, so an explicit choice is kept; it must precede
    // QGuiApplication.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "Aufruf: vero-programmsymbol SVG AUSGABE NAME\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "SVG nicht lesbar: %s\n", argv[1]);
        return 1;
    }
    for (int groesse : {16, 32, 48, 64, 128, 256}) {
        // For example, OUTDIR "out" and size 48 give "out/48x48/apps".
        const QString ordner = QStringLiteral("%1/%2x%2/apps").arg(QString::fromLocal8Bit(argv[2])).arg(groesse);
        QDir().mkpath(ordner);
        QImage bild(groesse, groesse, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialized pixels, so it must be cleared to transparent first.
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        // With no target rectangle, the SVG is scaled to fill the whole image.
        svg.render(&maler);
        maler.end();
        // The first failed write exits with 1, and files already written for smaller sizes remain.
        if (!bild.save(ordner + u'/' + QString::fromLocal8Bit(argv[3]) + QStringLiteral(".png")))
            return 1;
    }
    return 0;
}
