#include "Stellungsbau.h"

#include <QtTest>

class TrumpfausspielenFehlkarteTest : public QObject {
    Q_OBJECT

private slots:
    void leer() {}
};

QTEST_GUILESS_MAIN(TrumpfausspielenFehlkarteTest)
#include "tst_trumpfausspielen_fehlkarte.moc"
