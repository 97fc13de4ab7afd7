#include "EinstellungenLaden.h"
#include "Einstellungsspeicher.h"
#include "TischFenster.h"
#include "Tischzustand.h"
#include "Wiedergabegeraete.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QString::fromLatin1(Einstellungsspeicher::Organisation));
    QApplication::setApplicationName(QString::fromLatin1(Einstellungsspeicher::Anwendung));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/bilder/vero-tolvarin.svg")));

    Tischzustand tisch;
    Einstellungsspeicher speicher;
    EinstellungenLaden(tisch, speicher, SystemWiedergabegeraete());

    TischFenster fenster(tisch);
    fenster.show();
    return app.exec();
}
