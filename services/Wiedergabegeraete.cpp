/*
 * Answers whether Qt lists at least one audio output device here.
 */
#include "Wiedergabegeraete.h"

#include <QAudioDevice>
#include <QMediaDevices>

bool SystemWiedergabegeraete::WaveGeraetVorhanden() const
{
    return !QMediaDevices::audioOutputs().isEmpty();
}
