#pragma once

#include "Statistik.h"

#include <QDialog>
#include <QWidget>

#include <deque>
#include <functional>

class QPushButton;
class QTableWidget;

// The points of the last games as bars around a zero line: the human's
// points upwards, the computer's downwards, the oldest game on the left. It
// scales with its size; a tooltip names a bar's game.
class Punkteverlauf : public QWidget {
    Q_OBJECT

public:
    explicit Punkteverlauf(QWidget* parent = nullptr);

    void Setzen(const std::deque<Verlaufseintrag>& spiele, const QString& computername);

    static const QColor MenschFarbe;
    static const QColor ComputerFarbe;

    QSize sizeHint() const override { return {520, 200}; }
    QSize minimumSizeHint() const override { return {160, 90}; }

    // Where the bars are drawn: below the legend and right of the scale, or
    // the whole widget when it is too small for labels.
    QRectF Zeichenflaeche() const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    // The drawing area with room for the labels, and whether that room is there.
    QRectF Flaeche() const;
    bool Beschriftet() const;
    // The width of one game.
    double Spaltenbreite() const;
    int Skalenwert() const;

    std::deque<Verlaufseintrag> spiele_;
    QString computername_;
};

// "Statistik": the figures against each strength and in all, the chart of the
// last games, "Zurücksetzen" after a question, and "Schließen".
class Statistikdialog : public QDialog {
    Q_OBJECT

public:
    // geaendert stores the statistics after they were reset.
    Statistikdialog(Statistik& statistik, const QString& computername, std::function<void()> geaendert,
                    QWidget* parent = nullptr);

private:
    void Fuellen();
    void cmdZuruecksetzen_Click();

    Statistik& statistik_;
    QString computername_;
    std::function<void()> geaendert_;
    QTableWidget* tabZahlen_ = nullptr;
    Punkteverlauf* picVerlauf_ = nullptr;
    QPushButton* cmdZuruecksetzen_ = nullptr;
    QPushButton* cmdSchliessen_ = nullptr;
};
