#include <QApplication>
#include <QTimer>
#include <QFile>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "build_info.h"
#include "core/run_tables.h"
#include "host/display_guard.h"
#include "host/qt_host.h"
#include "sound/audio_folder.h"
#include "sound/sdl_game_audio.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    std::optional<lumivorne::DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Lumivorne"));
    QApplication::setApplicationVersion(QString::fromLatin1(lumivorne::build::kVersion));

    lumivorne::RunTables tables;
    lumivorne::QtHost host;
    lumivorne::SdlGameAudio audio(QFile::encodeName(lumivorne::FindAudioFolder(QCoreApplication::applicationDirPath())).toStdString());
    lumivorne::MainWindow window(host, audio, tables);
    window.show();
    // LUMIVORNE_REPORT_STARTUP=1: one line once the window is up, so a test can see that an
    // installed game starts and finds its audio.
    if (qEnvironmentVariableIntValue("LUMIVORNE_REPORT_STARTUP") == 1) {
        QTimer::singleShot(0, &window, [] {
            std::printf("lumivorne: audio folder %s\n", qPrintable(lumivorne::FindAudioFolder(QCoreApplication::applicationDirPath())));
            std::fflush(stdout);
        });
    }
    return QApplication::exec();
}
