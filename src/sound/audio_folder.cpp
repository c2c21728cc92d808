/*
 * Builds the audio folder's path from the program's folder, in native separators.
 */
#include "sound/audio_folder.h"

#include <QDir>

namespace lumivorne {

QString FindAudioFolder(const QString& programFolder) {
    return QDir::toNativeSeparators(QDir(programFolder).filePath(QStringLiteral("audio")));
}

}  // namespace lumivorne
