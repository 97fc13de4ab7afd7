#include "Stellungsbau.h"

#include <QtTest>

class StechenAbgebenTest : public QObject {
    Q_OBJECT

private slots:
    void leer() {}
};

QTEST_GUILESS_MAIN(StechenAbgebenTest)
#include "tst_stechen_abgeben.moc"
