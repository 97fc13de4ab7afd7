#include "Klangspieler.h"

#include "System.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>

namespace {
// No sound of the game is longer; a waiting call never blocks beyond it.
constexpr int LAENGSTER_KLANG_MS = 4000;
}

Klangspieler::Klangspieler(QObject* parent) : QObject(parent) {}

QString Klangspieler::Datei(const QString& name)
{
    const QString datei = name + QStringLiteral(".wav");
    const QString nebenan = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("Stimmen/") + datei);
    if (QFileInfo(nebenan).isFile())
        return nebenan;
    const QString installiert = QString::fromStdString(SystemVerzeichnis()) + QStringLiteral("Stimmen/") + datei;
    if (QFileInfo(installiert).isFile())
        return installiert;
    return {};
}

void Klangspieler::Abspielen(const QString& name, bool warten)
{
    const QString datei = Datei(name);
    if (datei.isEmpty())
        return;
    // One sound at a time: the next one replaces it.
    delete effekt_;
    effekt_ = new QSoundEffect(this);
    effekt_->setSource(QUrl::fromLocalFile(datei));
    effekt_->play();
    if (!warten)
        return;
    QEventLoop schleife;
    connect(effekt_, &QSoundEffect::playingChanged, &schleife, [&] {
        if (!effekt_->isPlaying())
            schleife.quit();
    });
    connect(effekt_, &QSoundEffect::statusChanged, &schleife, [&] {
        if (effekt_->status() == QSoundEffect::Error)
            schleife.quit();
    });
    QTimer::singleShot(LAENGSTER_KLANG_MS, &schleife, &QEventLoop::quit);
    if (effekt_->status() != QSoundEffect::Error)
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
}
