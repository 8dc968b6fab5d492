#include "app/ui/toolbar_icons.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "app/toolbar_buttons.h"

namespace quillane {

namespace {

// The bundled drawings draw with currentColor and one accent colour, which
// reads on light and dark backgrounds; disabled, both become the ink.
constexpr const char* kAccent = "#2f80ed";

QPixmap Render(const QByteArray& svg, const QColor& ink, bool disabled, int size) {
    QByteArray coloured = svg;
    coloured.replace("currentColor", ink.name().toLatin1());
    if (disabled) coloured.replace(kAccent, ink.name().toLatin1());
    QSvgRenderer renderer(coloured);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    return pixmap;
}

}  // namespace

QIcon ToolbarIcon(const ToolbarButton& button, const QPalette& palette) {
    if (!button.themeIcon.empty()) {
        const QString name = QString::fromLatin1(button.themeIcon.data(), static_cast<qsizetype>(button.themeIcon.size()));
        if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
    }
    if (button.icon.empty()) return {};
    QFile file(QStringLiteral(":/toolbar/%1.svg")
                   .arg(QString::fromLatin1(button.icon.data(), static_cast<qsizetype>(button.icon.size()))));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray svg = file.readAll();
    QIcon icon;
    // The sizes a toolbar asks for, and twice them for high-density screens.
    for (int size : {16, 20, 24, 32, 40, 48}) {
        icon.addPixmap(Render(svg, palette.color(QPalette::Active, QPalette::ButtonText), false, size), QIcon::Normal);
        icon.addPixmap(Render(svg, palette.color(QPalette::Disabled, QPalette::ButtonText), true, size),
                       QIcon::Disabled);
    }
    return icon;
}

}  // namespace quillane
