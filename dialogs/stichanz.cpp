#include "stichanz.h"

#include "Fenster.h"
#include "Kartenbilder.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <deque>
#include <vector>

namespace {
constexpr int KARTE_B = 92;
constexpr int KARTE_H = 136;
// The second card is laid a little to the right of and below the first, over its edge.
constexpr int VERSATZ_X = 84;
constexpr int VERSATZ_Y = 20;
constexpr int RAND = 12;
constexpr int BREITE = 224;  // 3375 twips less the frame
// Room between the two names, so that they do not read as one, and the most a
// name may take before it is cut.
constexpr int NAMEN_ABSTAND = 10;
constexpr int NAME_HOECHSTBREITE = 200;
// The face files are drawn for the table: its colour &H00295C29& lies around
// the rounded card. SAUM is how far into the card its edge was smoothed into it.
constexpr QRgb TISCHFARBE = 0xff295c29;
constexpr int SAUM = 6;

QFont Schrift()
{
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(8.25);
    return schrift;
}

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The share of the table colour in a pixel of the card's smoothed edge. The
// edge of a card is grey, white or black, so whatever tint the pixel has over
// its grey comes from the table: its share is that tint over the table's own.
double Tischanteil(QRgb farbe, QRgb tisch)
{
    const std::array<int, 3> c{qRed(farbe), qGreen(farbe), qBlue(farbe)};
    const std::array<int, 3> t{qRed(tisch), qGreen(tisch), qBlue(tisch)};
    // The two channels in which the table colour differs most from grey.
    int i = 0, j = 1, spanne = 0;
    for (int a = 0; a < 3; ++a)
        for (int b = 0; b < 3; ++b)
            if (t[a] - t[b] > spanne) {
                spanne = t[a] - t[b];
                i = a;
                j = b;
            }
    if (spanne < 16)
        return 0;
    return std::clamp(double(c[i] - c[j]) / spanne, 0.0, 1.0);
}

// The face files have no alpha channel: the table colour fills the corners
// outside the rounded card and is blended into its smoothed edge. On the
// dialog's grey both would show green, so the corners become transparent and
// the edge loses the table's share. Any other picture (with transparent
// corners already, or drawn for another background) is left as it is.
QPixmap EckenDurchsichtig(const QPixmap& bild)
{
    QImage b = bild.toImage().convertToFormat(QImage::Format_ARGB32);
    if (b.isNull() || b.pixel(0, 0) != TISCHFARBE)
        return bild;
    const QRgb tisch = TISCHFARBE;
    const int w = b.width(), h = b.height();
    // Steps from the plain table colour, -1 where the search did not reach.
    std::vector<int> schritte(static_cast<std::size_t>(w) * h, -1);
    auto index = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    std::deque<QPoint> offen;
    // The search starts from the picture's border: its plain corners and the
    // tinted pixels where the card's straight edges were smoothed.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (x != 0 && y != 0 && x != w - 1 && y != h - 1)
                continue;
            const QRgb farbe = b.pixel(x, y);
            if (farbe == tisch)
                schritte[index(x, y)] = 0;
            else if (Tischanteil(farbe, tisch) > 0)
                schritte[index(x, y)] = 1;
            else
                continue;
            offen.emplace_back(x, y);
        }
    }
    // The plain corners spread over the table colour, the tinted edge only
    // into a narrow seam; tinted pixels further in belong to the card's own
    // picture.
    while (!offen.empty()) {
        const QPoint p = offen.front();
        offen.pop_front();
        const int s = schritte[index(p.x(), p.y())];
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint q = p + d;
            if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || schritte[index(q.x(), q.y())] >= 0)
                continue;
            const QRgb farbe = b.pixel(q);
            if (s == 0 && farbe == tisch)
                schritte[index(q.x(), q.y())] = 0;
            else if (s < SAUM && Tischanteil(farbe, tisch) > 0)
                schritte[index(q.x(), q.y())] = s + 1;
            else
                continue;
            offen.push_back(q);
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int s = schritte[index(x, y)];
            if (s < 0)
                continue;
            const QRgb farbe = b.pixel(x, y);
            const double anteil = s == 0 ? 1.0 : Tischanteil(farbe, tisch);
            const double deckung = 1.0 - anteil;
            if (deckung * 255 < 1) {
                b.setPixel(x, y, qRgba(0, 0, 0, 0));
                continue;
            }
            // What the card's own colour was before the table was blended in.
            auto eigen = [&](int c, int t) { return std::clamp(qRound((c - anteil * t) / deckung), 0, 255); };
            b.setPixel(x, y, qRgba(eigen(qRed(farbe), qRed(tisch)), eigen(qGreen(farbe), qGreen(tisch)),
                                   eigen(qBlue(farbe), qBlue(tisch)), qRound(deckung * 255)));
        }
    }
    QPixmap ergebnis = QPixmap::fromImage(b);
    ergebnis.setDevicePixelRatio(bild.devicePixelRatio());
    return ergebnis;
}
}  // namespace

stichanz::stichanz(const Stichanzeige& daten, Kartenbilder& bilder, QWidget* parent) : FesterDialog(parent)
{
    setObjectName(QStringLiteral("stichanz"));
    setFont(Schrift());
    setWindowIcon(QApplication::windowIcon());
    setWindowTitle(Q(daten.titel));
    SystemmenueKuerzen(this, false);

    const int karten[3] = {0, daten.obereKarte, daten.untereKarte};
    const std::string namen[3] = {{}, daten.obererName, daten.untererName};
    for (int i = 1; i <= 2; ++i) {
        KartenPlatz_[i] = new QLabel(this);
        KartenPlatz_[i]->setObjectName(QStringLiteral("KartenPlatz%1").arg(i));
        KartenPlatz_[i]->setFixedSize(KARTE_B, KARTE_H);
        if (karten[i] >= 1 && karten[i] <= 32)
            KartenPlatz_[i]->setPixmap(EckenDurchsichtig(bilder.Gesicht(karten[i])));
        txt_name_[i] = new QLabel(this);
        txt_name_[i]->setObjectName(QStringLiteral("txt_name%1").arg(i));
        // The names carry the player's name from the settings.
        txt_name_[i]->setTextFormat(Qt::PlainText);
        txt_name_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        // One line each; a name too long even for the widened dialog is cut,
        // and its tooltip shows it whole.
        const QString name = Q(namen[i]);
        const QString gekuerzt = txt_name_[i]->fontMetrics().elidedText(name, Qt::ElideRight, NAME_HOECHSTBREITE);
        txt_name_[i]->setText(gekuerzt);
        if (gekuerzt != name)
            txt_name_[i]->setToolTip(name);
    }
    // The second card lies over the first.
    KartenPlatz_[2]->raise();

    txt_info_ = new QLabel(this);
    txt_info_->setObjectName(QStringLiteral("txt_info"));
    txt_info_->setTextFormat(Qt::PlainText);
    txt_info_->setText(Q(daten.info));

    ok_button_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_button_->setObjectName(QStringLiteral("ok_button"));
    ok_button_->setDefault(true);
    ok_button_->setFocus();
    connect(ok_button_, &QPushButton::clicked, this, &QDialog::accept);

    Anordnen();
    FormZentrieren(this, -200);
}

void stichanz::Anordnen()
{
    // Both names stand on one line, each centred over its own card. The cards
    // are closer than two long names are wide: then the names move apart by
    // the same step, the first to the left and the second to the right, so
    // that each stays over its own card.
    const QFontMetrics masse(font());
    int namenBreite[3] = {0, 0, 0};
    for (int i = 1; i <= 2; ++i)
        namenBreite[i] = masse.horizontalAdvance(txt_name_[i]->text());
    // Relative to the left edge of the first card.
    int namenLinks[3] = {0, (KARTE_B - namenBreite[1]) / 2, VERSATZ_X + (KARTE_B - namenBreite[2]) / 2};
    const int ueberlappung = namenLinks[1] + namenBreite[1] + NAMEN_ABSTAND - namenLinks[2];
    if (ueberlappung > 0) {
        namenLinks[1] -= (ueberlappung + 1) / 2;
        namenLinks[2] += ueberlappung / 2;
    }
    const int gruppeLinks = std::min(0, namenLinks[1]);
    const int gruppeBreite = std::max(VERSATZ_X + KARTE_B, namenLinks[2] + namenBreite[2]) - gruppeLinks;

    // The dialog grows when a long player's name widens the info text or the
    // names; the cards with their names stand in its middle.
    txt_info_->adjustSize();
    // Room for the caption too ("VERO-Tolvarin 16. Stich"): window managers draw it in
    // a bold sans of up to 11 pt beside the window icon and their buttons.
    QFont titelschrift = QApplication::font();
    titelschrift.setPointSizeF(11);
    titelschrift.setBold(true);
    const int titelBreite = QFontMetrics(titelschrift).horizontalAdvance(windowTitle()) + 2 * 48;
    const int breite = std::max({BREITE, txt_info_->width() + 2 * RAND, gruppeBreite + 2 * RAND, titelBreite});
    const int links1 = (breite - gruppeBreite) / 2 - gruppeLinks;
    const int links2 = links1 + VERSATZ_X;

    const int namenHoehe = masse.height();
    for (int i = 1; i <= 2; ++i)
        txt_name_[i]->setGeometry(links1 + namenLinks[i], RAND - 2, namenBreite[i], namenHoehe);

    const int oben1 = RAND - 2 + namenHoehe + 4;
    KartenPlatz_[1]->move(links1, oben1);
    KartenPlatz_[2]->move(links2, oben1 + VERSATZ_Y);

    txt_info_->move(qMin(links1, (breite - txt_info_->width()) / 2), KartenPlatz_[2]->geometry().bottom() + 1 + 10);

    const QSize knopf(qMax(75, ok_button_->sizeHint().width()), 23);
    ok_button_->setGeometry((breite - knopf.width()) / 2, txt_info_->geometry().bottom() + 1 + 12, knopf.width(), knopf.height());
    setFixedSize(breite, ok_button_->geometry().bottom() + 1 + RAND);
}

void stichanz::keyPressEvent(QKeyEvent* ereignis)
{
    // "&OK" is the cancel button as well: Escape presses it.
    if (ereignis->key() == Qt::Key_Escape && ereignis->modifiers() == Qt::NoModifier) {
        ok_button_->click();
        return;
    }
    FesterDialog::keyPressEvent(ereignis);
}
