// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_folder.h"

#include <QDir>
#include <QFileInfo>

#include "install_layout.h"

namespace lumivorne {

QString FindAudioFolder(const QString& programFolder) {
    const QDir program(programFolder);
    const QString beside = program.filePath(QStringLiteral("audio"));
    const QString installed = QDir::cleanPath(program.filePath(QString::fromUtf8(kInstalledAudioFromProgram)));
    // Beside the program wins, so a build folder plays its own freshly built audio.
    const bool useInstalled = !QFileInfo(beside).isDir() && QFileInfo(installed).isDir();
    return QDir::toNativeSeparators(useInstalled ? installed : beside);
}

}  // namespace lumivorne
