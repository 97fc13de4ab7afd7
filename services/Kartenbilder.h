#pragma once

#include <QCache>
#include <QImage>
#include <QPixmap>
#include <QString>

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class QObject;
class Kartenbild;
struct Bild;
struct Tischzustand;

// Every picture of a card: the faces of the chosen deck, the eight built-in
// backs, the empty place and the trump symbols. A card is drawn
// for the size and device pixel ratio it is shown at, once, and kept: at the
// design size on an ordinary screen from the deck's face file, at every
// other size from the deck's vector faces, so that cards stay crisp.
class Kartenbilder {
public:
    static constexpr const char* DateiFranzoesisch = "KARTVEROGF.BMP";
    static constexpr const char* DateiDeutsch = "KARTVEROGD.BMP";
    // The vector faces beside the face files. XSkat's French faces are
    // bitmaps that turn coarse when enlarged, so the French vector faces are
    // the international pattern, the usual picture of French-suited Skat cards.
    static constexpr const char* VektorFranzoesisch = "KARTVEROGF.svgz";
    static constexpr const char* VektorDeutsch = "KARTVEROGD.svgz";
    // The card of the design, in layout units.
    static constexpr int Breite = 92;
    static constexpr int Hoehe = 136;
    // The deck number of a further deck (setting "Kartendeck"), beside 1 and 2.
    static constexpr int Zusatzdeck = 3;

    Kartenbilder();
    ~Kartenbilder();

    // Finds both face files (working directory first, then the system
    // directory) and chooses the deck of Kartensatz, switching to the other
    // deck when the chosen one is missing. A file whose header does not
    // promise a whole strip, or that is shorter than its header says, counts
    // as missing. A further deck named by Kartendeck is used instead when its
    // vector faces are found. Gives false when neither deck was found; the caller
    // then reports it. The pictures themselves are read when a card is first drawn.
    bool Laden(Tischzustand& t, const QString& arbeitsverzeichnis, const QString& systemverzeichnis);

    QString Kartendatei[4];  // index 1 French, 2 German; empty when not found
    QString Vektordatei[4];  // the vector faces of each deck, 3 a further deck; empty when not found
    bool KartensatzVorhanden[4] = {false, false, false, false};
    // The deck chosen by the last Laden.
    int Satz() const { return satz_; }

    // What a view shows of a face, back or empty place of the loaded deck.
    Kartenbild Motiv(const ::Bild& motiv) const;

    // The picture of a card of deck satz for a view of groesse logical pixels
    // at device pixel ratio faktor: a pixmap of groesse x faktor pixels that
    // carries that ratio. Drawn on the first request, then taken from a
    // cache; Zeichnungen counts the pictures drawn.
    QPixmap Karte(const ::Bild& motiv, int satz, QSize groesse, qreal faktor) const;
    bool Vorraetig(const ::Bild& motiv, int satz, QSize groesse, qreal faktor) const;
    int Zeichnungen() const { return zeichnungen_; }

    // Draws pictures ahead on a thread of their own and puts them into the
    // cache, so that a card shown for the first time at a size (a back of
    // the Dondorf deck takes a third of a second at 4K) need not be drawn
    // while cards fly. A new request replaces what is still waiting.
    void Vorzeichnen(const std::vector<::Bild>& motive, int satz, QSize groesse, qreal faktor) const;
    // Waits until everything asked ahead is drawn and in the cache (tests).
    void VorzeichnenAbwarten() const;

    // At the design size for the screen (dialogs): the face of card 1..32
    // from the loaded deck, or a plain face drawn by the program without any
    // face file, so that the game stays playable; a back 1..8; the empty place.
    QPixmap Gesicht(int karte) const;
    QPixmap Ruecken(int rueckseite) const;
    QPixmap Leer() const;
    QPixmap Trumpfsymbol(int i, int groesse = 32) const;  // 1..10
    bool StreifenGeladen() const;

    // The picture of an SVG or PNG resource at its logical size, sharp for the screen.
    static QPixmap Bild(const QString& pfad, QSize groesse);
    static QPixmap Bild(const QString& pfad, QSize groesse, qreal faktor);

private:
    struct Quellen;
    static bool Lesbar(const QString& pfad);
    std::unique_ptr<Quellen> NeueQuellen() const;
    void Vorzeichner() const;

    int satz_ = 1;
    bool vierfarbig_ = false;  // the further deck is the French one in four colours
    // What the window system's thread draws from: the decks' files, read when first needed.
    std::unique_ptr<Quellen> quellen_;
    mutable QCache<quint64, QPixmap> cache_;
    mutable int zeichnungen_ = 0;

    // The drawing ahead: waiting pictures, one thread while there are any.
    struct Vorhaben {
        quint64 schluessel;
        int art;
        int nummer;
        int satz;
        QSize groesse;
        QSize pixel;
        qreal faktor;
    };
    mutable std::mutex vorhabenSperre_;
    mutable std::deque<Vorhaben> vorhaben_;
    mutable std::thread vorzeichner_;
    mutable bool vorzeichnerLaeuft_ = false;
    mutable std::atomic<bool> abbrechen_{false};
    // Receives the drawn pictures on the window system's thread; gone with this object.
    std::unique_ptr<QObject> empfaenger_;
};
