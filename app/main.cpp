/*
 * Starts the game's window program. It sets the organisation and application names from
 * Einstellungsspeicher, the window icon and German texts for Qt's own dialogs. It then builds
 * Programm with the system's playback devices and hands control to Qt's event loop.
 */
#include "Einstellungsspeicher.h"
#include "Programm.h"
#include "Wiedergabegeraete.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QTimer>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(Einstellungsspeicher::Organisation));
    QApplication::setApplicationName(QString::fromLatin1(Einstellungsspeicher::Anwendung));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/vero-tolvarin.svg")));
    // Qt's own texts (standard buttons, context menus) in German.
    QTranslator qtDeutsch;
    // When no German qtbase catalogue is found at Qt's translation path, load fails and Qt's
    // built-in texts stay as they are.
    if (qtDeutsch.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                       QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtDeutsch);

    Programm programm(std::make_unique<SystemWiedergabegeraete>());
    // The zero-delay timer runs Starten only once app.exec() is running, so whatever it shows or
    // waits for already has a live event loop.
    QTimer::singleShot(0, &app, [&programm] { programm.Starten(); });
    return app.exec();
}
