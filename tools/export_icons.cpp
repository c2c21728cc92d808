// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the window icon as the desktop's icon theme wants it: hicolor PNGs at every usual
// size and a scalable SVG, all from the drawing code the window itself uses.
//
//   lumivorne_export_icons OUTPUT_FOLDER ICON_NAME
// writes OUTPUT_FOLDER/hicolor/<n>x<n>/apps/ICON_NAME.png and .../scalable/apps/ICON_NAME.svg.

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdio>

#include "ui/art/artwork.h"

namespace {

bool WritePng(const QDir& hicolor, const QString& name, int size) {
    const QString folder = QStringLiteral("%1x%1/apps").arg(size);
    return hicolor.mkpath(folder) &&
           lumivorne::art::WindowIconImage(size).save(hicolor.filePath(folder + QLatin1Char('/') + name + QStringLiteral(".png")));
}

bool WriteSvg(const QDir& hicolor, const QString& name) {
    // Painted on the largest grid, where the cluster has all its balls.
    constexpr int kSide = 256;
    if (!hicolor.mkpath(QStringLiteral("scalable/apps"))) return false;
    QSvgGenerator svg;
    svg.setFileName(hicolor.filePath(QStringLiteral("scalable/apps/") + name + QStringLiteral(".svg")));
    svg.setSize(QSize(kSide, kSide));
    svg.setViewBox(QRect(0, 0, kSide, kSide));
    svg.setTitle(QStringLiteral("Lumivorne"));
    svg.setDescription(QStringLiteral("A cluster of shiny gem balls"));
    QPainter painter;
    if (!painter.begin(&svg)) return false;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    lumivorne::art::PaintWindowIcon(painter, kSide);
    return painter.end();
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: lumivorne_export_icons OUTPUT_FOLDER ICON_NAME\n", stderr);
        return 2;
    }
    const QDir hicolor(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("hicolor")));
    const QString name = QString::fromLocal8Bit(argv[2]);
    bool written = WriteSvg(hicolor, name);
    for (const int size : lumivorne::art::kWindowIconSizes) written = WritePng(hicolor, name, size) && written;
    if (!written) {
        std::fprintf(stderr, "lumivorne_export_icons: could not write the icons into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
