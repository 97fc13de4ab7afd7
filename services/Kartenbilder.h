#pragma once

#include <QPixmap>
#include <QString>

struct Tischzustand;

// Every picture of a card: the faces of the chosen deck from its face file,
// the eight built-in backs, the empty place, the packs and the trump symbols.
class Kartenbilder {
public:
    static constexpr const char* DateiFranzoesisch = "KARTVEROGF.BMP";
    static constexpr const char* DateiDeutsch = "KARTVEROGD.BMP";

    // Finds both face files (working directory first, then the system
    // directory) and loads the one of Kartensatz, switching to the other deck
    // when the chosen one is missing. A file that exists but cannot be read
    // counts as missing. Gives false when neither deck was found; the caller
    // then reports it.
    bool Laden(Tischzustand& t, const QString& arbeitsverzeichnis, const QString& systemverzeichnis);

    QString Kartendatei[3];           // index 1 French, 2 German; empty when not found
    bool KartensatzVorhanden[3] = {false, false, false};

    // The face of card 1..32 from the loaded strip; without a strip a plain
    // face drawn by the program, so that the game stays playable.
    QPixmap Gesicht(int karte) const;
    QPixmap Ruecken(int rueckseite) const;  // 1..8
    QPixmap Leer() const;
    QPixmap Pack(int pack) const;           // 1 the full pack, 2 the smaller one
    QPixmap Trumpfsymbol(int i) const;      // 1..10
    bool StreifenGeladen() const { return !streifen_.isNull(); }

    // The picture of an SVG or PNG resource at its logical size, sharp for the screen.
    static QPixmap Bild(const QString& pfad, QSize groesse);

private:
    static bool Lesbar(const QString& pfad);
    QImage streifen_;
    qreal streifenFaktor_ = 1;
};
