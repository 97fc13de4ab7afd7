/*
 * Shows the player's statistics as a table of counts for each of the four strengths plus a total,
 * above a bar chart of the points of recent games. Fuellen copies the per-strength figures and the
 * total into one array and fills the table from the row list built by Zeilen, where a row without
 * a function is a group heading. It then hands the game history to Punkteverlauf. That chart draws
 * the human's points upwards and the computer's points downwards from a central zero line. Paint
 * and tooltip share the geometry helpers Flaeche, Beschriftet, Zeichenflaeche and Spaltenbreite,
 * so a hovered column is always the bar drawn there. Resetting replaces statistik_, calls the
 * change callback and fills everything again.
 */
#include "Statistikdialog.h"

#include "Fenster.h"
#include "Einstellungen.h"
#include "Texte.h"

#include <QApplication>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {
const QString TITEL = QStringLiteral("VERO-Tolvarin - Statistik");
const QString TEXT_ZURUECKSETZEN = QStringLiteral("&Zurücksetzen");
const QString TEXT_SCHLIESSEN = QStringLiteral("&Schließen");
const QString FRAGE_ZURUECKSETZEN = QStringLiteral("Möchtest Du die Statistik wirklich zurücksetzen?");
const QString TEXT_LEER = QStringLiteral("Noch keine Spiele");
const QString TEXT_VERLAUF = QStringLiteral("Punkte der letzten Spiele");
const QString TEXT_DU = QStringLiteral("Du");
const QString TEXT_GESAMT = QStringLiteral("Gesamt");
const QString KEIN_WERT = QStringLiteral("–");

constexpr int SPALTEN = 6;  // the labels, four strengths, all together
// The chart leaves room for at least this many games, so that a few bars do
// not fill it as broad blocks.
constexpr int MINDEST_SPALTEN = 20;

// Uses German grouping, so 12345 shows as "12.345".
QString Zahl(std::int64_t wert) { return QLocale(QLocale::German).toString(static_cast<qlonglong>(wert)); }

// A count of zero or less gives the dash instead of dividing by zero. Otherwise the result has one
// decimal with a German comma, e.g. 7 over 2 gives "3,5".
QString Schnitt(std::int64_t summe, std::int64_t anzahl)
{
    if (anzahl <= 0)
        return KEIN_WERT;
    return QLocale(QLocale::German).toString(static_cast<double>(summe) / static_cast<double>(anzahl), 'f', 1);
}

// Shows a dash until a best game has been recorded; after that the result is human first, e.g. "5
// : 3".
QString Ergebnis(const Staerkezahlen& z)
{
    if (!z.HatBestePartie())
        return KEIN_WERT;
    return Zahl(z.BestePartieMensch) + QStringLiteral(" : ") + Zahl(z.BestePartieComputer);
}

// A row of the table: its label and how a strength's figures show in it.
// An empty function marks the heading of a group.
struct Zeile {
    QString text;
    std::function<QString(const Staerkezahlen&)> wert;
};

// The order of this list is the order of the table rows. The computer's name is built into the
// labels of its two average rows, so the list is rebuilt on each fill.
std::vector<Zeile> Zeilen(const QString& computername)
{
    // Turns a pointer to a 64-bit counter of Staerkezahlen into a formatter for that field, so
    // each plain count row needs one entry. The averages below divide by Spiele(), the games, not
    // by the Partien.
    auto anzahl = [](std::int64_t Staerkezahlen::*feld) {
        return [feld](const Staerkezahlen& z) { return Zahl(z.*feld); };
    };
    return {
        {QStringLiteral("Partien"), {}},
        {QStringLiteral("Gespielt"), [](const Staerkezahlen& z) { return Zahl(z.Partien()); }},
        {QStringLiteral("Gewonnen"), anzahl(&Staerkezahlen::PartienGewonnen)},
        {QStringLiteral("Verloren"), anzahl(&Staerkezahlen::PartienVerloren)},
        {QStringLiteral("Unentschieden"), anzahl(&Staerkezahlen::PartienUnentschieden)},
        {QStringLiteral("Abgebrochen"), anzahl(&Staerkezahlen::PartienAbgebrochen)},
        {QStringLiteral("Bestes Ergebnis"), Ergebnis},
        {QStringLiteral("Spiele"), {}},
        {QStringLiteral("Gespielt"), [](const Staerkezahlen& z) { return Zahl(z.Spiele()); }},
        {QStringLiteral("Gewonnen"), anzahl(&Staerkezahlen::SpieleGewonnen)},
        {QStringLiteral("Verloren"), anzahl(&Staerkezahlen::SpieleVerloren)},
        {QStringLiteral("Unentschieden"), anzahl(&Staerkezahlen::SpieleUnentschieden)},
        {QStringLiteral("Schneider für Dich"), anzahl(&Staerkezahlen::SchneiderFuer)},
        {QStringLiteral("Schneider gegen Dich"), anzahl(&Staerkezahlen::SchneiderGegen)},
        {QStringLiteral("Schwarz für Dich"), anzahl(&Staerkezahlen::SchwarzFuer)},
        {QStringLiteral("Schwarz gegen Dich"), anzahl(&Staerkezahlen::SchwarzGegen)},
        {QStringLiteral("Längste Siegesserie"), anzahl(&Staerkezahlen::LaengsteSerie)},
        {QStringLiteral("Aktuelle Siegesserie"), anzahl(&Staerkezahlen::Serie)},
        {QStringLiteral("Durchschnitt je Spiel"), {}},
        {QStringLiteral("Augen – Du"), [](const Staerkezahlen& z) { return Schnitt(z.AugenMensch, z.Spiele()); }},
        {QStringLiteral("Augen – ") + computername,
         [](const Staerkezahlen& z) { return Schnitt(z.AugenComputer, z.Spiele()); }},
        {QStringLiteral("Punkte – Du"), [](const Staerkezahlen& z) { return Schnitt(z.PunkteMensch, z.Spiele()); }},
        {QStringLiteral("Punkte – ") + computername,
         [](const Staerkezahlen& z) { return Schnitt(z.PunkteComputer, z.Spiele()); }},
    };
}

// The top of the scale: the largest value rounded up to 1, 2, 2.5, 4, 5 or 10 times a power of ten,
// so that its half is a round number too.
int Skalenende(int groesster)
{
    // Any largest value of 2 or less, including an empty history's 0, gives a scale of 2.
    // Otherwise the loop tries 2, 4, 5 and 10 times 1, 10, 100 and so on. For example, 3 gives 4,
    // 10 gives 10, 11 gives 20, and 37 fails every step at 1 and gives 40 at 10.
    if (groesster <= 2)
        return 2;
    for (int zehner = 1;; zehner *= 10)
        for (int stufe : {2, 4, 5, 10})
            if (groesster <= stufe * zehner)
                return stufe * zehner;
}
}  // namespace

// ---------------------------------------------------------------------------
// The chart

// Blue and orange stay apart for every kind of colour vision.
const QColor Punkteverlauf::MenschFarbe = QColor(0x1f, 0x6f, 0xb5);
const QColor Punkteverlauf::ComputerFarbe = QColor(0xe0, 0x6a, 0x10);

Punkteverlauf::Punkteverlauf(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("picVerlauf"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // paintEvent fills its whole rectangle with the Base colour first, so Qt need not clear the
    // background.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Punkteverlauf::Setzen(const std::deque<Verlaufseintrag>& spiele, const QString& computername)
{
    // The history is stored in the widget and repainted; the caller's deque is not kept.
    spiele_ = spiele;
    computername_ = computername;
    update();
}

int Punkteverlauf::Skalenwert() const
{
    // Takes the largest of both players' points over all games, so both directions share one
    // scale.
    int groesster = 0;
    for (const Verlaufseintrag& e : spiele_)
        groesster = std::max({groesster, e.punkteMensch, e.punkteComputer});
    return Skalenende(groesster);
}

QRectF Punkteverlauf::Flaeche() const
{
    const QFontMetricsF m(font());
    // Room for the scale's numbers on the left, the legend above, the game numbers below.
    const double links = m.horizontalAdvance(Zahl(Skalenwert())) + 12;
    const double oben = m.height() + 10;
    const double unten = m.height() + 8;
    // Both sizes are clamped to zero, so a very small widget yields an empty area rather than a
    // negative one.
    return QRectF(links, oben, std::max(0.0, width() - links - 10), std::max(0.0, height() - oben - unten));
}

bool Punkteverlauf::Beschriftet() const
{
    const QFontMetricsF m(font());
    const QRectF f = Flaeche();
    // Labels are drawn only when the plot area is at least two text lines high and 60 wide;
    // otherwise the chart falls back to bars alone.
    return f.height() >= 2 * m.height() && f.width() >= 60;
}

QRectF Punkteverlauf::Zeichenflaeche() const
{
    // Without labels, the bars use the whole widget less a one-pixel border.
    return Beschriftet() ? Flaeche() : QRectF(rect()).adjusted(1, 1, -1, -1);
}

double Punkteverlauf::Spaltenbreite() const
{
    // With fewer than 20 games the columns still divide the width by 20. For example, 5 games in a
    // 400-wide area get 20-pixel columns and fill only the left quarter, while 40 games get
    // 10-pixel columns.
    const int spalten = std::max<int>(MINDEST_SPALTEN, static_cast<int>(spiele_.size()));
    return Zeichenflaeche().width() / spalten;
}

void Punkteverlauf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Base));
    const QColor text = palette().color(QPalette::Text);
    const QFontMetricsF m(font());

    // An empty history shows only the placeholder text, centred.
    if (spiele_.empty()) {
        p.setPen(palette().color(QPalette::PlaceholderText));
        p.drawText(rect(), Qt::AlignCenter, TEXT_LEER);
        return;
    }

    // Too small for labels: only the bars and the zero line.
    const bool beschriftet = Beschriftet();
    const QRectF zeichnung = Zeichenflaeche();
    // Stops when the area has no size, so later divisions and widths stay sensible.
    if (zeichnung.width() <= 0 || zeichnung.height() <= 0)
        return;
    const int skala = Skalenwert();
    // The zero line sits at the vertical centre, rounded and shifted half a pixel so a one-pixel
    // pen lands on one pixel row. Each half of the area spans the full scale.
    const double null = std::round(zeichnung.center().y()) + 0.5;
    const double halb = zeichnung.height() / 2;
    // Every point counts: a bar is at least one pixel high.
    auto hoehe = [&](int punkte) { return punkte > 0 ? std::max(1.0, halb * punkte / skala) : 0.0; };

    // 1. Grid lines at the top of the scale and at its half, both ways, each
    //    with its number where the numbers do not crowd each other.
    if (beschriftet) {
        std::vector<int> marken;
        // The top and the half of the scale each get a line and numbers only if their bar height
        // is at least one text line. This keeps the numbers above and below zero from overlapping;
        // with a scale of 2 the half is 1.
        for (int w : {skala, skala / 2})
            if (w > 0 && hoehe(w) >= m.height())
                marken.push_back(w);
        // Grid lines are drawn unsmoothed at rounded rows so the dots stay sharp.
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
        for (int w : marken)
            for (int richtung : {-1, 1}) {
                const double y = std::round(null + richtung * hoehe(w));
                p.drawLine(QPointF(zeichnung.left(), y), QPointF(zeichnung.right(), y));
            }
        // The scale: the human's points upwards, the computer's downwards, both counted from 0.
        p.setPen(text);
        // The numbers are right-aligned into the strip left of the plot area, 6 pixels from it.
        const double rechts = zeichnung.left() - 6;
        auto marke = [&](int w, double y) {
            p.drawText(QRectF(0, y - m.height() / 2, rechts, m.height()), Qt::AlignRight | Qt::AlignVCenter, Zahl(w));
        };
        marke(0, null);
        for (int w : marken) {
            marke(w, null - hoehe(w));
            marke(w, null + hoehe(w));
        }
    }

    // 2. One bar up and one down per game, the oldest on the left.
    const double spalte = Spaltenbreite();
    // A bar takes 70 percent of its column, at least one pixel, and (spalte - balken) / 2 centres
    // it in the column.
    const double balken = std::max(1.0, spalte * 0.7);
    p.setPen(Qt::NoPen);
    for (std::size_t i = 0; i < spiele_.size(); ++i) {
        const double x = zeichnung.left() + spalte * static_cast<double>(i) + (spalte - balken) / 2;
        const Verlaufseintrag& e = spiele_[i];
        // A side with zero points draws no bar at all, although hoehe would also give 0.
        if (e.punkteMensch > 0)
            p.fillRect(QRectF(x, null - hoehe(e.punkteMensch), balken, hoehe(e.punkteMensch)), MenschFarbe);
        if (e.punkteComputer > 0)
            p.fillRect(QRectF(x, null, balken, hoehe(e.punkteComputer)), ComputerFarbe);
    }

    // 3. The zero line over the feet of the bars.
    p.setPen(QPen(text, 1));
    // Drawn after the bars so it covers their feet.
    p.drawLine(QPointF(zeichnung.left(), null), QPointF(zeichnung.right(), null));
    // Without labels there is no room for game numbers or the legend.
    if (!beschriftet)
        return;

    // 4. The game numbers below: the first, every fifth, the last, where they fit.
    const int anzahl = static_cast<int>(spiele_.size());
    // Each game number gets a slot two digits wide plus 6 pixels; frei below holds the right edge
    // of the last number drawn.
    const double ziffer = m.horizontalAdvance(QStringLiteral("00")) + 6;
    double frei = 0;
    for (int n = 1; n <= anzahl; ++n) {
        // Only game 1, every multiple of 5 and the last game are candidates.
        if (n != 1 && n != anzahl && n % 5 != 0)
            continue;
        const double mitte = zeichnung.left() + spalte * (n - 0.5);
        // For example, with 22 games in narrow columns, 20 lies within five of the last game. If
        // its slot would reach the slot of 22, 20 is skipped so that 22 can be shown.
        const bool letzte = n == anzahl;
        // A number whose slot starts before the previous one ends is left out.
        if (mitte - ziffer / 2 < frei)
            continue;
        // The last number moves the one before it out if they would overlap.
        if (!letzte && n + 5 > anzahl && zeichnung.left() + spalte * (anzahl - 0.5) - ziffer < mitte + ziffer / 2)
            continue;
        p.drawText(QRectF(mitte - ziffer / 2, zeichnung.bottom() + 4, ziffer, m.height()), Qt::AlignCenter,
                   QString::number(n));
        frei = mitte + ziffer / 2;
    }

    // 5. The legend above the chart.
    const double kaestchen = std::round(m.height() * 0.7);
    // Each legend entry is a square, 5 pixels, the name, then 16 pixels before the next entry.
    double x = zeichnung.left();
    const double y = 4;
    for (const auto& [farbe, name] : {std::pair{MenschFarbe, TEXT_DU}, std::pair{ComputerFarbe, computername_}}) {
        p.fillRect(QRectF(x, y + (m.height() - kaestchen) / 2, kaestchen, kaestchen), farbe);
        x += kaestchen + 5;
        p.drawText(QPointF(x, y + m.ascent()), name);
        x += m.horizontalAdvance(name) + 16;
    }
    const QString titel = TEXT_VERLAUF;
    // The title is drawn, right-aligned, only if it fits after the legend within the plot's width.
    if (x + m.horizontalAdvance(titel) <= zeichnung.right())
        p.drawText(QRectF(x, y, zeichnung.right() - x, m.height()), Qt::AlignRight | Qt::AlignVCenter, titel);
}

bool Punkteverlauf::event(QEvent* ereignis)
{
    // Only tooltip requests are handled here; every other event goes to QWidget.
    if (ereignis->type() != QEvent::ToolTip)
        return QWidget::event(ereignis);
    const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    const QRectF f = Zeichenflaeche();
    const double spalte = Spaltenbreite();
    // The column under the mouse uses the same geometry as painting, and floor makes points left
    // of the area negative. For example, with 10-pixel columns an offset of 35 is column 3, shown
    // as "Spiel 4".
    const int i = spalte > 0 ? static_cast<int>(std::floor((hilfe->pos().x() - f.left()) / spalte)) : -1;
    // Outside the games, including the empty columns when there are fewer than 20 games, any
    // tooltip is hidden and the event is ignored but still reported as handled.
    if (i < 0 || i >= static_cast<int>(spiele_.size())) {
        QToolTip::hideText();
        ereignis->ignore();
        return true;
    }
    const Verlaufseintrag& e = spiele_[static_cast<std::size_t>(i)];
    QString text = QStringLiteral("Spiel %1 von %2 (%3)")
                       .arg(i + 1)
                       .arg(spiele_.size())
                       .arg(QString::fromUtf8(Staerkename(e.staerke)));
    // A date is added only when one is stored and it parses as an ISO date; it is shown as day,
    // month, year.
    if (!e.datum.empty()) {
        const QDate datum = QDate::fromString(QString::fromStdString(e.datum), Qt::ISODate);
        if (datum.isValid())
            text += QStringLiteral(", ") + datum.toString(QStringLiteral("dd.MM.yyyy"));
    }
    text += QStringLiteral("\nDu: %1 Punkte, %2: %3 Punkte").arg(e.punkteMensch).arg(computername_).arg(e.punkteComputer);
    QToolTip::showText(hilfe->globalPos(), text, this);
    return true;
}

// ---------------------------------------------------------------------------
// The dialog

Statistikdialog::Statistikdialog(Statistik& statistik, const QString& computername, std::function<void()> geaendert,
                                 QWidget* parent)
    : QDialog(parent), statistik_(statistik), computername_(computername), geaendert_(std::move(geaendert))
{
    setObjectName(QStringLiteral("Statistikdialog"));
    setWindowTitle(TITEL);
    setWindowIcon(QApplication::windowIcon());
    setSizeGripEnabled(true);

    tabZahlen_ = new QTableWidget(this);
    tabZahlen_->setObjectName(QStringLiteral("tabZahlen"));
    tabZahlen_->setColumnCount(SPALTEN);
    // The first header is empty, over the row labels, followed by the strength names for 0 to 3
    // and then Gesamt, matching the array order in Fuellen.
    QStringList koepfe{QString()};
    for (int s = 0; s < 4; ++s)
        koepfe << QString::fromUtf8(Staerkename(s));
    koepfe << TEXT_GESAMT;
    tabZahlen_->setHorizontalHeaderLabels(koepfe);
    tabZahlen_->verticalHeader()->hide();
    tabZahlen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tabZahlen_->setSelectionMode(QAbstractItemView::NoSelection);
    tabZahlen_->setFocusPolicy(Qt::NoFocus);
    tabZahlen_->setShowGrid(false);
    tabZahlen_->setWordWrap(false);
    // The value columns share the width, while the label column takes the width of its texts.
    tabZahlen_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    tabZahlen_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    tabZahlen_->horizontalHeader()->setHighlightSections(false);
    tabZahlen_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Every row is fixed at one text line plus 6 pixels.
    tabZahlen_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    // With AdjustToContents the table's size hint covers all its rows, which the layout below
    // relies on.
    tabZahlen_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tabZahlen_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);

    picVerlauf_ = new Punkteverlauf(this);

    cmdZuruecksetzen_ = new QPushButton(TEXT_ZURUECKSETZEN, this);
    cmdZuruecksetzen_->setObjectName(QStringLiteral("cmdZuruecksetzen"));
    // The reset button is not auto-default, so Enter presses Schließen instead.
    cmdZuruecksetzen_->setAutoDefault(false);
    cmdSchliessen_ = new QPushButton(TEXT_SCHLIESSEN, this);
    cmdSchliessen_->setObjectName(QStringLiteral("cmdSchliessen"));
    cmdSchliessen_->setDefault(true);
    connect(cmdZuruecksetzen_, &QPushButton::clicked, this, &Statistikdialog::cmdZuruecksetzen_Click);
    connect(cmdSchliessen_, &QPushButton::clicked, this, &QDialog::accept);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(cmdZuruecksetzen_);
    knoepfe->addStretch(1);
    knoepfe->addWidget(cmdSchliessen_);
    auto* spalte = new QVBoxLayout(this);
    // The table keeps the height of all its rows while there is room; the
    // chart takes whatever the dialog gives beyond that.
    spalte->addWidget(tabZahlen_, 0);
    spalte->addWidget(picVerlauf_, 1);
    spalte->addLayout(knoepfe);

    // The table is filled before sizing because the label column's width depends on the row texts.
    Fuellen();
    // Narrower than this the strengths' names and the results would be cut.
    tabZahlen_->resizeColumnToContents(0);
    // A value column must hold the name of EINSTEIGER and a result as wide as "999 : 999", with 20
    // pixels to spare.
    const int zahlspalte = std::max(fontMetrics().horizontalAdvance(QString::fromUtf8(Staerkename(EINSTEIGER))),
                                    fontMetrics().horizontalAdvance(QStringLiteral("999 : 999"))) + 20;
    tabZahlen_->horizontalHeader()->setMinimumSectionSize(zahlspalte);
    // The table's minimum width is the label column, five value columns, the frame on both sides
    // and room for a vertical scroll bar.
    tabZahlen_->setMinimumWidth(tabZahlen_->columnWidth(0) + (SPALTEN - 1) * zahlspalte + 2 * tabZahlen_->frameWidth() +
                                style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    cmdSchliessen_->setFocus();
    // The whole table above a chart of its natural height, as far as the screen allows.
    QSize groesse = sizeHint().expandedTo(QSize(640, 0));
    if (const QScreen* bildschirm = parent ? parent->screen() : QGuiApplication::primaryScreen())
        groesse = groesse.boundedTo(bildschirm->availableGeometry().size() - QSize(40, 80));
    resize(groesse);
    FormZentrieren(this, 0);
}

void Statistikdialog::Fuellen()
{
    const std::vector<Zeile> zeilen = Zeilen(computername_);
    // Five slots: the four strengths copied in order, then the total in the last slot.
    std::array<Staerkezahlen, SPALTEN - 1> zahlen;
    std::copy(statistik_.Staerke.begin(), statistik_.Staerke.end(), zahlen.begin());
    zahlen.back() = statistik_.Gesamt();

    // Spans from an earlier fill are removed, so a refill after a reset starts from a plain grid.
    tabZahlen_->clearSpans();
    tabZahlen_->setRowCount(static_cast<int>(zeilen.size()));
    QFont fett = font();
    fett.setBold(true);
    const QColor kopfgrund = palette().color(QPalette::AlternateBase);
    for (int r = 0; r < static_cast<int>(zeilen.size()); ++r) {
        const Zeile& zeile = zeilen[static_cast<std::size_t>(r)];
        auto* name = new QTableWidgetItem(zeile.text);
        tabZahlen_->setItem(r, 0, name);
        // A row without a value function becomes a bold heading across all six columns, on the
        // alternate background colour.
        if (!zeile.wert) {
            // The heading of a group across the whole row.
            name->setFont(fett);
            name->setBackground(kopfgrund);
            tabZahlen_->setSpan(r, 0, 1, SPALTEN);
            continue;
        }
        // Data rows are indented by two spaces under their heading.
        name->setText(QStringLiteral("  ") + zeile.text);
        for (int s = 0; s < SPALTEN - 1; ++s) {
            auto* wert = new QTableWidgetItem(zeile.wert(zahlen[static_cast<std::size_t>(s)]));
            wert->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // Column index SPALTEN - 2 is the total, which is shown in bold.
            if (s == SPALTEN - 2)
                wert->setFont(fett);
            tabZahlen_->setItem(r, s + 1, wert);
        }
    }
    // The chart is refilled from the same statistics so the table and the chart always agree.
    picVerlauf_->Setzen(statistik_.Verlauf, computername_);
}

void Statistikdialog::cmdZuruecksetzen_Click()
{
    // When FrageStellen returns false, nothing is reset.
    if (!FrageStellen(this, FRAGE_ZURUECKSETZEN, QString(), true))
        return;
    // The statistics are replaced by a default-constructed Statistik.
    statistik_ = Statistik{};
    // The callback may be empty; when set, it tells the owner that the statistics changed.
    if (geaendert_)
        geaendert_();
    // The table and chart are rebuilt so they show the cleared figures at once.
    Fuellen();
}
