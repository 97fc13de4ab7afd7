// The yardstick for the game's start-up time, memory and idle CPU: one QMainWindow of the
// game's size (1000 x 750), a menu bar with one menu and a green central widget, nothing else.
// With VERO_NACH_ERSTEM_BILD_BEENDEN set it quits right after the central widget's first paint
// event, exactly as the game quits after its first painted table.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace {

// Watches the central widget and ends the program after its first paint when asked to.
class ErstesBild : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Paint && !gemeldet_) {
            gemeldet_ = true;
            if (qEnvironmentVariableIsSet("VERO_NACH_ERSTEM_BILD_BEENDEN"))
                QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    bool gemeldet_ = false;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);

    QMainWindow fenster;
    fenster.setWindowTitle(QStringLiteral("Minimalfenster"));
    QMenu* menue = fenster.menuBar()->addMenu(QStringLiteral("&Spiel"));
    menue->addAction(QStringLiteral("&Beenden"), &fenster, &QMainWindow::close);

    auto* tisch = new QWidget(&fenster);
    tisch->setAutoFillBackground(true);
    QPalette palette = tisch->palette();
    palette.setColor(QPalette::Window, QColor(0x29, 0x5C, 0x29)); // the game's table green
    tisch->setPalette(palette);
    fenster.setCentralWidget(tisch);

    ErstesBild beobachter;
    tisch->installEventFilter(&beobachter);

    fenster.resize(1000, 750);
    fenster.show();
    return app.exec();
}
