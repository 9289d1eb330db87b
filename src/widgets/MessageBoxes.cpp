/*
 * Routes every message box through one set of functions so that a handler installed with
 * setHandler can answer a box in place of the user, and refuseFromNowOn can stop any further box.
 * Each function checks these two in the same order, refusal before handler, and otherwise runs a
 * modal LeastSizeBox, whose size never drops below a least size that includes the width the title
 * needs.
 */
#include "widgets/MessageBoxes.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>

namespace {

// A function-local static, so the handler exists on first use whatever order globals are set up
// in.
MessageBoxes::Handler &handlerRef()
{
    static MessageBoxes::Handler handler;
    return handler;
}

bool refused = false;

// The width a window manager needs to show the title whole: the text in a
// bold title font, and room for the window icon and three buttons beside it.
int titleRoom(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Eight line heights stand for the icon and the three buttons. For example, a 200-pixel title
    // at a 16-pixel line height gives 328.
    return metrics.horizontalAdvance(title) + 8 * metrics.height();
}

// A box of at least a given size, and wide enough for its title.
class LeastSizeBox : public QMessageBox
{
public:
    LeastSizeBox(QMessageBox::Icon icon, const QString &title, const QString &text,
                 QMessageBox::StandardButtons buttons, const QSize &least = QSize())
        : QMessageBox(icon, title, text, buttons)
        , least(least.expandedTo(QSize(titleRoom(title), 0)))
    {
        setMinimumSize(this->least);
    }

protected:
    // QMessageBox refits itself when shown and at every layout request.
    bool event(QEvent *event) override
    {
        // The base class runs first, so its own refit happens and is then corrected.
        const bool result = QMessageBox::event(event);
        if (event->type() == QEvent::Show || event->type() == QEvent::LayoutRequest) {
            // The maximum is raised first, so a maximum below `least` cannot cap the minimum and
            // resize calls that follow.
            setMaximumSize(maximumSize().expandedTo(least));
            setMinimumSize(least);
            resize(size().expandedTo(least));
        }
        return result;
    }

private:
    QSize least;
};

} // namespace

namespace MessageBoxes {

QMessageBox::StandardButton showAtLeast(QMessageBox::Icon icon, const QString &title,
                                        const QString &text, const QSize &minimum)
{
    // Refusal is checked before the handler, so a test handler is not called either once the
    // session has ended.
    if (refused)
        return QMessageBox::NoButton;
    if (handlerRef())
        return handlerRef()(icon, title, text, QMessageBox::Ok);
    LeastSizeBox box(icon, title, text, QMessageBox::Ok, minimum);
    // exec() returns the pressed standard button as an int, hence the cast.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton show(QMessageBox::Icon icon, const QString &title, const QString &text,
                                 QMessageBox::StandardButtons buttons)
{
    if (refused)
        return QMessageBox::NoButton;
    if (handlerRef())
        return handlerRef()(icon, title, text, buttons);
    LeastSizeBox box(icon, title, text, buttons);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton showPlain(QMessageBox::Icon icon, const QString &title,
                                      const QString &text, const QString &details)
{
    if (refused)
        return QMessageBox::NoButton;
    if (handlerRef())
        return handlerRef()(icon, title, text, QMessageBox::Ok);
    LeastSizeBox box(icon, title, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.setDetailedText(details);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QMessageBox::StandardButton ask(QMessageBox::Icon icon, const QString &title, const QString &text,
                                QMessageBox::StandardButtons buttons,
                                QMessageBox::StandardButton defaultButton)
{
    if (refused)
        return QMessageBox::NoButton;
    if (handlerRef())
        return handlerRef()(icon, title, text, buttons);
    LeastSizeBox box(icon, title, text, buttons);
    box.setDefaultButton(defaultButton);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

void setHandler(Handler handler)
{
    // Moving in an empty std::function makes the checks above false, so the real boxes return.
    handlerRef() = std::move(handler);
}

void refuseFromNowOn()
{
    refused = true;
}

} // namespace MessageBoxes
