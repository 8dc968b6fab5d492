/*
 * Centres a window, at its present size, on the primary screen's available area. Without a primary
 * screen the window stays where it is.
 */
#include "platform/qt/screen_centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>

namespace quillane {

void CentreOnScreen(QWidget& window) {
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window.setGeometry(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), screen->availableGeometry()));
}

}  // namespace quillane
