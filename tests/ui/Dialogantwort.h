#pragma once

// Answers whatever modal dialog is open as a player would: the trump dialog
// with the suggestion and OK, every other dialog or box with its default button.

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <functional>
#include <QPushButton>
#include <QTest>

inline void DialogBeantworten()
{
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog)
        return;
    if (auto* vorschlag = dialog->findChild<QWidget*>(QStringLiteral("imgKnopf0"))) {
        QTest::mouseClick(vorschlag, Qt::LeftButton);
        if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")); ok && ok->isEnabled())
            ok->click();
        return;
    }
    for (QPushButton* knopf : dialog->findChildren<QPushButton*>())
        if (knopf->isDefault() && knopf->isVisible() && knopf->isEnabled()) {
            knopf->click();
            return;
        }
}

// Runs a modal dialog, starting aktion from its event loop. A dialog still
// open after five seconds is closed by force and reported through haengt.
inline int Ausfuehren(QDialog& dlg, const std::function<void()>& aktion, bool& haengt)
{
    haengt = false;
    QTimer::singleShot(0, &dlg, aktion);
    QTimer::singleShot(5000, &dlg, [&] {
        haengt = true;
        dlg.done(-1);
    });
    return dlg.exec();
}
