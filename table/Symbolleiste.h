#pragma once

#include <QPixmap>
#include <QWidget>

class SymbolKnopf;

// The strip of the seven symbol buttons imgSymbol(0..6) in the status bar,
// with the separator lines and the hand-drawn flat, raised and pressed looks.
// A button starts its command directly when released on it.
class Symbolleiste : public QWidget {
    Q_OBJECT

public:
    static constexpr int Anzahl = 7;

    explicit Symbolleiste(QWidget* parent);

    // Button i shows its active (true) or grey picture and takes mouse input when enabled.
    void SetzeSymbol(int i, bool aktivesBild, bool aktiv);
    void SetzeTooltip(int i, const QString& text);
    // Draws button i in state z (0 flat, 1 raised, 2 pressed); unless einzeln,
    // first every other button that is not flat is drawn flat.
    void KnopfZeichnen(int i, int z, bool einzeln);
    int KnopfZustand(int i) const { return zustand_[i]; }
    SymbolKnopf* Knopf(int i) const { return knoepfe_[i]; }
    bool AktivesBild(int i) const;

signals:
    void Befehl(int knopf);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;

private:
    friend class SymbolKnopf;
    void MausBewegt(int i, QPoint p, bool gedrueckt);
    void MausGedrueckt(int i, QPoint p);
    void MausLosgelassen(int i, QPoint p);

    SymbolKnopf* knoepfe_[Anzahl] = {};
    int zustand_[Anzahl] = {};
};

// One symbol button: 32 x 32 pixels, its picture and the frame of its state.
class SymbolKnopf : public QWidget {
    Q_OBJECT

public:
    SymbolKnopf(int index, Symbolleiste* leiste);
    // The SVG resources of the active picture and of the grey one; without a
    // grey one it is made from the active picture. Both are drawn when the
    // button is first painted, not before the table's first paint.
    void SetzeBilder(const QString& aktiv, const QString& grau);
    void ZeigeAktivesBild(bool aktiv);
    bool AktivesBild() const { return aktivesBild_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    int index_;
    Symbolleiste* leiste_;
    QString aktivQuelle_, grauQuelle_;
    QPixmap aktiv_, grau_;
    bool aktivesBild_ = true;
};

// A picture of an SVG resource at the widget's size, drawn when first painted
// (for the logo of the status bar, which is hidden at the first paint).
class Bildfeld : public QWidget {
public:
    Bildfeld(const QString& quelle, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QString quelle_;
    QPixmap bild_;
};
