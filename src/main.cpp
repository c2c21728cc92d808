#include <QApplication>
#include <QFile>
#include <cstdio>
#include <cstdlib>

#include "core/run_tables.h"
#include "host/qt_host.h"
#include "sound/audio_folder.h"
#include "sound/sdl_game_audio.h"
#include "ui/main_window.h"

namespace {

// Without a display Qt would abort with a long message; one clear line says it better.
bool HasDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') return true;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!HasDisplay()) {
        std::fputs("Lumivorne needs a graphical desktop: no display was found (DISPLAY is not set).\n", stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lumivorne"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));

    lumivorne::RunTables tables;
    lumivorne::QtHost host;
    lumivorne::SdlGameAudio audio(QFile::encodeName(lumivorne::FindAudioFolder(QCoreApplication::applicationDirPath())).toStdString());
    lumivorne::MainWindow window(host, audio, tables);
    window.show();
    return QApplication::exec();
}
