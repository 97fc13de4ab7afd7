#include "Stellungsbau.h"

#include <QtTest>

class AusspielenTest : public QObject {
    Q_OBJECT

private slots:
    void leer() {}
};

QTEST_GUILESS_MAIN(AusspielenTest)
#include "tst_ausspielen.moc"
