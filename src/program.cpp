#include "program.h"

#include <QApplication>
#include <optional>

#include "core/run_tables.h"
#include "host/display_guard.h"
#include "host/qt_host.h"
#include "sound/silent_audio.h"
#include "ui/main_window.h"

namespace lumivorne {

int RunProgram(int argc, char** argv, const std::function<void(MainWindow&)>& afterShow) {
    std::optional<DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Lumivorne"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));

    RunTables tables;
    QtHost host;
    SilentAudio audio;
    MainWindow window(host, audio, tables);
    window.show();
    if (afterShow) afterShow(window);
    return QApplication::exec();
}

}  // namespace lumivorne
