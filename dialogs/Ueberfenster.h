#pragma once

#include <QDialog>
#include <QStringList>

class QTextBrowser;

// The about box: the program's name, the version of the build and its licence,
// and the credits and licences of the card pictures, fonts and sounds, read
// from their own metadata (see services/Herkunft.h).
class Ueberfenster : public QDialog {
    Q_OBJECT

public:
    // kartenherkunft: the origin files of the decks, in the order they are
    // listed; klangherkunft: the origin file beside the sounds.
    Ueberfenster(const QStringList& kartenherkunft, const QString& klangherkunft, QWidget* parent = nullptr);

private:
    QString Mitwirkende(const QStringList& kartenherkunft, const QString& klangherkunft);
    void LinkGeklickt(const QUrl& ziel);
    // Shows a licence text in a window of its own.
    void TextZeigen(const QString& titel, const QString& text);

    QTextBrowser* mitwirkende_ = nullptr;
    // The licence texts the credits link to, by their number in the link.
    QStringList lizenztexte_;
    QStringList lizenztitel_;
};
