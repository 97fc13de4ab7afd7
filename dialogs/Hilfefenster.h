#pragma once

#include <QUrl>
#include <QWidget>

#include <utility>

class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

// The program's help: the rules of the game as one page with a contents list
// beside it, back, forward and home, and a search field. A window of its own
// beside the table, not modal; the table keeps one and raises it again.
class Hilfefenster : public QWidget {
    Q_OBJECT

public:
    // The page shown, compiled into the program with its pictures.
    static constexpr const char* Seite = "qrc:/hilfe/spielregeln.html";

    explicit Hilfefenster(QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return browser_; }

    // Finds the text of the search field after the current match (or before
    // it), from the other end of the page when the page ends; says
    // "Nicht gefunden" when it is nowhere. True when found.
    bool Suchen(bool rueckwaerts = false);

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void InhaltAufbauen();
    // Marks in the contents the section at the top of the page.
    void AbschnittMarkieren();
    void SuchtextGeaendert();

    QTextBrowser* browser_ = nullptr;
    QTreeWidget* inhalt_ = nullptr;
    QToolButton* zurueck_ = nullptr;
    QToolButton* vor_ = nullptr;
    QLineEdit* suchfeld_ = nullptr;
    QLabel* suchhinweis_ = nullptr;
    // Where each section of the contents starts on the page, in page order.
    QList<std::pair<int, QTreeWidgetItem*>> abschnitte_;
};
