#include <QApplication>
#include <optional>

#include "core/run_tables.h"
#include "host/display_guard.h"
#include "host/qt_host.h"
#include "sound/silent_audio.h"
#include "ui/main_window.h"

int main(int argc, char** argv) {
    std::optional<lumivorne::DisplayGuard> guard(std::in_place);
    QApplication app(argc, argv);
    guard.reset();
    QApplication::setApplicationName(QStringLiteral("Lumivorne"));
    QApplication::setApplicationVersion(QStringLiteral("1.0.1"));

    lumivorne::RunTables tables;
    lumivorne::QtHost host;
    lumivorne::SilentAudio audio;
    lumivorne::MainWindow window(host, audio, tables);
    window.show();
    return QApplication::exec();
}
