// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "audio_folder.h"
#include "build_info.h"
#include "core/run_tables.h"
#include "host/display_guard.h"
#include "host/qt_host.h"
#include "pad/sdl_pads.h"
#include "sdl_sound.h"
#include "ui/main_window.h"
#include "ui/translations.h"

namespace lumivorne {

int RunProgram(int argc, char** argv, const std::function<void(MainWindow&)>& afterShow) {
    std::optional<DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Lumivorne"));
    QApplication::setApplicationVersion(QString::fromLatin1(build::kVersion));
    // The launcher's name: a Wayland desktop finds the game's icon and launcher by it.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lumivorne.Lumivorne"));

    // The player's language as the environment gives it (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    const GameTranslation translation(QLocale().uiLanguages(),
                                      TranslationFolders(QCoreApplication::applicationDirPath()));

    RunTables tables;
    QtHost host;
    SdlPads pads(host);
    const QString audioFolder = FindAudioFolder(QCoreApplication::applicationDirPath());
    SdlSound sound(QFile::encodeName(audioFolder).toStdString());
    MainWindow window(host, sound.Controls(), tables);
    pads.onKey = [&window](PadKey key) { window.PadKeyDown(key); };
    window.show();
    // LUMIVORNE_REPORT_STARTUP=1: two lines once the window is up, so a test can see that an
    // installed game starts and finds its audio and its translation.
    if (qEnvironmentVariableIntValue("LUMIVORNE_REPORT_STARTUP") == 1) {
        const QString language = translation.Language().isEmpty() ? QStringLiteral("en") : translation.Language();
        QTimer::singleShot(0, &window, [audioFolder, language] {
            std::printf("lumivorne: audio folder %s\nlumivorne: language %s\n", qPrintable(audioFolder),
                        qPrintable(language));
            std::fflush(stdout);
        });
    }
    if (afterShow) afterShow(window);
    const int status = QApplication::exec();
    if (sound.Output().StillOpening()) {
        // A sound server that never answered holds the sound's opener inside its library, and
        // SDL's start with it: ending SDL's parts would wait for it forever, and the library's
        // state may not be torn down under it. Nothing is left to save, so the process ends here.
        std::fflush(nullptr);
        std::_Exit(status);
    }
    return status;
}

}  // namespace lumivorne
