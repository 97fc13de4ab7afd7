#include "Stellungsbau.h"

#include <QtTest>

class BedienenTest : public QObject {
    Q_OBJECT

private slots:
    void leer() {}
};

QTEST_GUILESS_MAIN(BedienenTest)
#include "tst_bedienen.moc"
